#pragma once
// Frames of a game taken from its windows, set side by side and joined into an
// animated GIF by the art generator's encoder: the README's picture of a real game.
#include <QImage>
#include <QString>

#include <vector>

class QWidget;

class GameFilm {
public:
    // Films nothing when `path` is empty.
    explicit GameFilm(QString path);
    ~GameFilm();
    GameFilm(const GameFilm&) = delete;
    GameFilm& operator=(const GameFilm&) = delete;

    // One frame: the visible windows of `windows`, left to right.
    void Shoot(const std::vector<QWidget*>& windows);

private:
    void Write() const;

    QString path_;
    std::vector<QImage> frames_;
};
