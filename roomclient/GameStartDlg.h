#pragma once
// The notice and question around a game. Start mode: a modeless notice that counts
// four seconds down when a game is about to start, then ends as OK and deletes
// itself. New-bout mode: a modal question after a bout, whether to go on, with after
// how many bouts to ask again. Result 1 goes on, 2 stops; closing it any other way
// than OK is a stop.
#include <QDialog>

#include <cstdint>

class CMyStatic;
class QComboBox;

class CGameStartDlg : public QDialog {
    Q_OBJECT
public:
    enum Mode : uint8_t { kStart = 1, kNewBout = 2 };
    enum Result : uint8_t { kContinue = 1, kStop = 2 };

    // `over` is the window the dialog is centred on (the game dialog, or the main
    // window when there is none); null centres it on the screen.
    explicit CGameStartDlg(const QWidget* over = nullptr);

    // Accepts only 1 and 2.
    void SetMode(uint8_t mode);
    // Start mode: shows the notice, which then lives on its own.
    void Create();
    // New-bout mode: runs the question modally.
    int DoModal();

    uint8_t GetResult() const { return result_; }
    uint8_t GetRemindAfter() const { return remindAfter_; }

    void accept() override;  // OK, Enter and the end of the countdown
    void reject() override;  // "我不玩了" and Esc

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnInitDialog();
    void OnTimer();

    uint8_t mode_ = kStart;
    uint8_t result_ = kContinue;
    uint8_t remindAfter_ = 0;
    uint8_t countdown_ = 0;
    const QWidget* over_;
    CMyStatic* message_ = nullptr;
    QComboBox* remind_ = nullptr;
    QWidget* ok_ = nullptr;
    QWidget* cancel_ = nullptr;
    QWidget* remindLabel_ = nullptr;
};
