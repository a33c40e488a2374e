// The text label: where its text starts for each alignment, and what it paints over
// its dialog's background.
#include "controls/MyStatic.h"

#include <QFontMetrics>
#include <QPalette>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(MyStaticAlign, TextStartsByTheEstimatedWidth)
{
    // The expected values follow bytes times half the height in whole pixels: 4 x 6 = 24, so
    // centred starts at (100 - 24) / 2 = 38 and right at 100 - 24 = 76. At height 13, 6.5 becomes
    // 6 and the result is the same. Eleven letters give 66, wider than 60, which puts the text at
    // 0, as does the unknown alignment 3.
    struct Case {
        const char* name;
        QString text;
        uint8_t height;
        uint8_t align;
        int width;
        int left;
    };
    // "abcd" at height 12 is estimated 24 pixels wide.
    const Case cases[] = {
        {"left", QStringLiteral("abcd"), 12, 0, 100, 0},
        {"centred", QStringLiteral("abcd"), 12, 1, 100, 38},
        {"right", QStringLiteral("abcd"), 12, 2, 100, 76},
        {"bytes, not characters", QStringLiteral("比分"), 12, 2, 100, 76},
        {"half the height is whole pixels first", QStringLiteral("abcd"), 13, 2, 100, 76},
        {"estimate reaching the width", QStringLiteral("abcd"), 12, 2, 24, 0},
        {"estimate beyond the width", QStringLiteral("abcdefghijk"), 12, 1, 60, 0},
        {"unknown alignment", QStringLiteral("abcd"), 12, 3, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMyStatic label;
        label.resize(c.width, 20);
        label.SetText(c.text);
        label.SetFontHeight(c.height);
        label.SetAlign(c.align);
        EXPECT_EQ(label.TextLeft(), c.left);
    }
}

// A 36-pixel font in a 30 x 13 place: the label grows to hold the whole text but keeps its
// position.
TEST(MyStaticGrow, LettersLargerThanThePlaceAreNotClipped)
{
    QWidget dialog;
    auto* label = new CMyStatic(&dialog);
    label->setGeometry(10, 10, 30, 13);
    label->SetFontHeight(36);
    label->SetText(QStringLiteral("MASTERNAME"));
    const QFontMetrics metrics(label->Font());
    EXPECT_GE(label->height(), metrics.height());
    EXPECT_GE(label->width(), label->TextLeft() + metrics.horizontalAdvance(label->Text()));
    EXPECT_EQ(label->pos(), QPoint(10, 10));
    // Alignment still counts within the place the label was given.
    label->SetFontHeight(12);
    label->SetText(QStringLiteral("o"));
    label->SetAlign(2);
    // The letter "o" is estimated 6 pixels wide, so right alignment in the 30-pixel place gives
    // 24, not a start within the grown size.
    EXPECT_EQ(label->TextLeft(), 30 - 6);
    // A place given from outside becomes the new place.
    label->resize(100, 13);
    // After the resize the place is 100 wide, so the start is 94.
    EXPECT_EQ(label->TextLeft(), 100 - 6);
}

TEST(MyStaticGrow, ClicksGoThroughTheLabel)
{
    QWidget dialog;
    auto* button = new QPushButton(&dialog);
    button->setGeometry(0, 20, 60, 20);
    auto* label = new CMyStatic(&dialog);
    label->setGeometry(0, 0, 60, 13);
    label->SetFontHeight(36);
    label->SetText(QStringLiteral("o"));
    // The grown label really does cover y = 25, the row where the button lies.
    ASSERT_GT(label->geometry().bottom(), 25);
    // The button is still found under the label, so the label takes no clicks.
    EXPECT_EQ(dialog.childAt(10, 25), button);
}

class MyStaticPaint : public ::testing::Test {
protected:
    // A dialog filled with a solid background colour, holding one 150 x 20 label at 10, 10.
    void SetUp() override
    {
        dialog = std::make_unique<QWidget>();
        dialog->resize(200, 40);
        QPalette palette;
        palette.setColor(QPalette::Window, kBackground);
        dialog->setPalette(palette);
        dialog->setAutoFillBackground(true);
        label = new CMyStatic(dialog.get());
        label->setGeometry(10, 10, 150, 20);
        dialog->show();
    }
    // The dialog grabbed over the label's rectangle, so the shot shows the label's painting over
    // the dialog background.
    QImage Shot() const { return dialog->grab(label->geometry()).toImage(); }
    // Columns of the label where anything but the background shows.
    std::pair<int, int> InkColumns(const QImage& image) const
    {
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y) != kBackground) {
                    first = first < 0 ? x : first;
                    last = x;
                }
        return {first, last};
    }

    const QColor kBackground{40, 90, 40};
    std::unique_ptr<QWidget> dialog;
    CMyStatic* label = nullptr;
};

TEST_F(MyStaticPaint, EmptyTextLeavesTheBackground)
{
    EXPECT_EQ(InkColumns(Shot()).first, -1);
}

TEST_F(MyStaticPaint, TextIsDrawnTransparentlyFromItsStart)
{
    label->SetText(QStringLiteral("88"));
    label->SetTextColor(QColor(255, 255, 0));
    label->SetFontHeight(16);
    label->SetAlign(2);
    label->update();
    const QImage image = Shot();
    const auto [first, last] = InkColumns(image);
    ASSERT_GE(first, 0);
    // Nothing shows more than one column before TextLeft.
    EXPECT_GE(first, label->TextLeft() - 1);
    // A pixel left of the text keeps the dialog colour: the label paints no background of its own.
    EXPECT_EQ(image.pixelColor(2, 2), kBackground);
    bool yellow = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = first; x <= last; ++x)
            yellow = yellow || image.pixelColor(x, y) == QColor(255, 255, 0);
    EXPECT_TRUE(yellow);
}

} // namespace
