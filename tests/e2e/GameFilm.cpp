/*
 * Records frames of several windows side by side and writes them as one animated GIF when the film
 * is destroyed. Shoot grabs the visible windows and lays them out left to right with a gap on a
 * dark gray canvas. Every later frame keeps the size of the first one. Write turns each frame into
 * an 8-bit indexed image with its own palette and hands them to the art generator's encoder.
 */
#include "GameFilm.h"

#include "tools/artgen/GifEncoder.h"

#include <QFile>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

// Pixels left between neighbouring windows in a frame.
constexpr int kGap = 8;
// Frame delay in hundredths of a second: 120 gives 1.2 s per frame.
constexpr int kDelayCs = 120;

} // namespace

GameFilm::GameFilm(QString path) : path_(std::move(path)) {}

GameFilm::~GameFilm()
{
    // No file is written when filming is off or no frame was taken.
    if (!path_.isEmpty() && !frames_.empty())
        Write();
}

void GameFilm::Shoot(const std::vector<QWidget*>& windows)
{
    if (path_.isEmpty())
        return;
    std::vector<QPixmap> shots;
    for (QWidget* w : windows)
        if (w && w->isVisible())
            shots.push_back(w->grab());
    // Each shot adds its width plus a gap, so two 590-pixel windows give a width of 590 + 8 + 590
    // + 8 = 1196, and the height is that of the taller shot.
    QSize size(0, 0);
    for (const QPixmap& shot : shots)
        size = QSize(size.width() + shot.width() + kGap, std::max(size.height(), shot.height()));
    // Every frame has the first frame's size.
    if (!frames_.empty())
        size = frames_.front().size();
    // Nothing visible on the first shot means no frame at all.
    if (size.isEmpty())
        return;
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(Qt::darkGray);
    QPainter painter(&frame);
    int x = 0;
    for (const QPixmap& shot : shots) {
        painter.drawPixmap(x, 0, shot);
        x += shot.width() + kGap;
    }
    frames_.push_back(frame);
}

void GameFilm::Write() const
{
    artgen::GifImage gif;
    gif.width = frames_.front().width();
    gif.height = frames_.front().height();
    gif.loopCount = 0;
    for (const QImage& frame : frames_) {
        // Reduces each frame to at most 256 colours without error diffusion, so every frame
        // carries its own local palette.
        const QImage indexed = frame.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
        artgen::GifFrame f;
        f.width = gif.width;
        f.height = gif.height;
        f.delayCs = kDelayCs;
        for (QRgb c : indexed.colorTable())
            f.localPalette.push_back({static_cast<uint8_t>(qRed(c)), static_cast<uint8_t>(qGreen(c)),
                                      static_cast<uint8_t>(qBlue(c))});
        // Copied row by row because Qt pads each scan line to a 4-byte boundary, so the pixels are
        // not contiguous.
        for (int y = 0; y < indexed.height(); ++y)
            f.indices.insert(f.indices.end(), indexed.constScanLine(y), indexed.constScanLine(y) + indexed.width());
        gif.frames.push_back(std::move(f));
    }
    const std::vector<uint8_t> bytes = artgen::EncodeGif(gif);
    QFile file(path_);
    // If the file cannot be opened, nothing is written and no error is reported.
    if (file.open(QIODevice::WriteOnly))
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}
