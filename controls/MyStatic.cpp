#include "controls/MyStatic.h"

#include "platform/Fonts.h"
#include "platform/Text.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

const QColor CMyStatic::kDefaultColour(0, 63, 0);

CMyStatic::CMyStatic(QWidget* parent) : QWidget(parent)
{
    // Like a static without the notify style, it takes no clicks: what lies under a
    // label that grew over it still gets them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CMyStatic::SetText(const QString& text)
{
    text_ = text;
    Grow();
}

void CMyStatic::SetFontHeight(uint8_t height)
{
    fontHeight_ = height;
    Grow();
}

void CMyStatic::SetFaceName(const QString& face)
{
    face_ = face;
    Grow();
}

void CMyStatic::SetAlign(uint8_t align)
{
    align_ = align;
    Grow();
}

void CMyStatic::Grow()
{
    place_ = Place();
    const QFontMetrics metrics(Font());
    const QSize need(TextLeft() + metrics.horizontalAdvance(text_), metrics.height());
    resize(place_.expandedTo(need));
    grown_ = size();
}

QFont CMyStatic::Font() const
{
    QFont font(platform::FontFamily(face_));
    // Height 0 asks for the face's default size.
    if (fontHeight_ > 0)
        font.setPixelSize(fontHeight_);
    font.setWeight(QFont::Normal);
    return font;
}

int CMyStatic::TextLeft() const
{
    const int width = Place().width();
    const int estimate = fontHeight_ / 2 * platform::GbkLength(text_);
    if (estimate >= width)
        return 0;
    switch (align_) {
    case kCentre:
        return (width - estimate) / 2;
    case kRight:
        return width - estimate;
    default:
        return 0;
    }
}

void CMyStatic::paintEvent(QPaintEvent*)
{
    if (text_.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(Font());
    painter.setPen(colour_);
    const int x = TextLeft();
    painter.drawText(QRect(x, 0, width() - x, height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text_);
}
