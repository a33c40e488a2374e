/*
 * Checks how DialogBuilder turns a resource dialog template into Qt widgets. The tests cover
 * dialog-unit scaling, font fallback, game dialog sizes, control geometry and text, click signals,
 * bitmap sizing, hidden state, replacing a control through a factory, and the window flags of
 * captionless dialogs. BuiltGameDialog builds template 177 once per test in SetUp and gives each
 * test the id-to-widget map that Build returns. Press sends a synthesized mouse press straight to
 * a widget, so the click tests need no event loop or visible window.
 */
#include "platform/DialogBuilder.h"

#include "platform/Fonts.h"
#include "platform/StaticControl.h"
#include "res/Templates.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QDialog>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace platform {
namespace {

struct UnitsCase {
    const char* name;
    int units;
    int x;
    int y;
};

class DialogUnitsTest : public ::testing::TestWithParam<UnitsCase> {};

TEST_P(DialogUnitsTest, ScalesAndRoundsLikeMulDiv)
{
    const UnitsCase& c = GetParam();
    // With base units 7 and 13, X converts by units * 7 / 4 and Y by units * 13 / 8, rounding
    // halves up. For 2 units, X gives 3.5, which becomes 4, and Y gives 3.25, which becomes 3.
    const DialogUnits units(7, 13);
    EXPECT_EQ(units.X(c.units), c.x);
    EXPECT_EQ(units.Y(c.units), c.y);
}

INSTANTIATE_TEST_SUITE_P(Units, DialogUnitsTest,
    ::testing::Values(UnitsCase{"Zero", 0, 0, 0},
                      UnitsCase{"One", 1, 2, 2},                // 1.75 and 1.625
                      UnitsCase{"Two", 2, 4, 3},                // 3.5 rounds up, 3.25 down
                      UnitsCase{"GameWidth", 339, 593, 551},    // 593.25 and 550.875
                      UnitsCase{"GameHeight", 354, 620, 575}),  // 619.5 and 575.25
    [](const auto& info) { return std::string(info.param.name); });

TEST(FontsTest, MissingWindowsFacesFallBackToInstalledChineseFamilies)
{
    // Each listed face must resolve to a family that is installed and covers Simplified Chinese,
    // whether or not the face itself exists.
    for (const char* face : {"宋体", "黑体", "Fixedsys", "System", "方正舒体"}) {
        SCOPED_TRACE(face);
        const QString family = FontFamily(QString::fromUtf8(face));
        EXPECT_TRUE(QFontDatabase::hasFamily(family)) << family.toStdString();
        EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese));
    }
    // The pixel size is points * 96 / 72, rounded: 9 gives 12, 10 gives 13.33 and so 13, and 12
    // gives 16.
    EXPECT_EQ(PointFont(QStringLiteral("宋体"), 9).pixelSize(), 12);
    EXPECT_EQ(PointFont(QStringLiteral("宋体"), 10).pixelSize(), 13);
    EXPECT_EQ(PointFont(QStringLiteral("宋体"), 12).pixelSize(), 16);
}

// Every game dialog is sized to its 600 x 600 background: its template must come out
// close to that, or the controls would not sit on the pictures of the background.
TEST(DialogBuilderTest, GameTemplatesComeOutCloseToTheirBackground)
{
    // These are the nine game templates; each must build to within 30 pixels of 600 in both
    // directions.
    for (int id : {177, 203, 188, 204, 189,
                   160, 184, 202, 187}) {
        SCOPED_TRACE(id);
        const QSize size = DialogBuilder(*res::FindTemplate(id)).ClientSize();
        EXPECT_NEAR(size.width(), 600, 30);
        EXPECT_NEAR(size.height(), 600, 30);
    }
}

void Press(QWidget* widget, Qt::MouseButton button)
{
    const QPointF at(2, 2);
    // The press lands at (2, 2) in widget coordinates. sendEvent delivers it at once, without the
    // window system.
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}

class BuiltGameDialog : public ::testing::Test {
protected:
    // Build creates the widgets as children of dialog_ and returns them keyed by control id.
    void SetUp() override { controls_ = builder_.Build(dialog_); }

    template <typename T>
    T* Control(int id)
    {
        // at throws for an unknown id. A widget of another type casts to null, which the check
        // reports.
        auto* widget = qobject_cast<T*>(controls_.at(id));
        EXPECT_NE(widget, nullptr) << id;
        return widget;
    }

    // Members are initialized in declaration order, so template_ must stay above builder_, which
    // is built from it.
    const res::DialogTemplate& template_ = *res::FindTemplate(177);
    DialogBuilder builder_{template_};
    QDialog dialog_;
    std::map<int, QWidget*> controls_;
};

TEST_F(BuiltGameDialog, ControlsSitAtTheirTemplatePlacesInPixels)
{
    const DialogUnits& u = builder_.Units();
    // The dialog's size is the template's 339 by 354 units, converted to pixels by the builder's
    // own units.
    EXPECT_EQ(dialog_.size(), QSize(u.X(339), u.Y(354)));
    EXPECT_EQ(dialog_.windowTitle(), QStringLiteral("田忌赛马"));
    EXPECT_EQ(controls_.at(1010)->geometry(), QRect(u.X(275), u.Y(49), u.X(46), u.Y(11)));
    EXPECT_EQ(controls_.at(1031)->geometry(), QRect(u.X(246), u.Y(317), u.X(77), u.Y(14)));
    EXPECT_EQ(controls_.at(1031)->objectName(), QStringLiteral("1031"));
    EXPECT_EQ(Control<QPushButton>(1030)->text(), QStringLiteral("设置\"上等马\"的位置"));
    // 13 is the pixel size PointFont gives for 10 points.
    EXPECT_EQ(dialog_.font().pixelSize(), 13);
}

TEST_F(BuiltGameDialog, NotifyingPicturesReportLeftClicks)
{
    int clicks = 0;
    StaticControl* picture = Control<StaticControl>(1001);
    QObject::connect(picture, &StaticControl::clicked, [&] { ++clicks; });
    // The right press must not be counted; only the left one is.
    Press(picture, Qt::RightButton);
    Press(picture, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    // A label without the notify style stays silent.
    StaticControl* quiet = Control<StaticControl>(1029);
    QObject::connect(quiet, &StaticControl::clicked, [&] { ++clicks; });
    Press(quiet, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

// A picture static takes its bitmap's size, whatever the template says.
TEST(DialogBuilderTest, PictureTakesTheSizeOfItsBitmapInsideItsFrame)
{
    // The builder looks for the picture's bitmap under res/bitmap relative to the current
    // directory. The test therefore creates that tree in a temporary folder and switches into it
    // only for the build.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("res/bitmap")));
    QImage bitmap(90, 120, QImage::Format_RGB32);
    bitmap.fill(Qt::red);
    ASSERT_TRUE(bitmap.save(folder.filePath(QStringLiteral("res/bitmap/180.png"))));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());

    const res::DialogTemplate& t = *res::FindTemplate(177);
    QDialog dialog;
    DialogBuilder builder(t);
    const auto controls = builder.Build(dialog);
    // The directory is restored right after the build so later tests see the original one. The
    // temporary folder is removed when it goes out of scope.
    QDir::setCurrent(previous);

    const DialogUnits& u = builder.Units();
    // One pixel of sunken frame on each side, at the template's corner.
    EXPECT_EQ(controls.at(1001)->geometry(), QRect(u.X(141), u.Y(98), 92, 122));
}

TEST_F(BuiltGameDialog, HiddenControlsStayHiddenWhenTheDialogShows)
{
    // Showing a dialog shows its children unless they were explicitly hidden, so this proves the
    // template's hidden style became an explicit hide.
    dialog_.show();
    EXPECT_FALSE(controls_.at(1040)->isVisible());
    EXPECT_FALSE(controls_.at(1050)->isVisible());
    EXPECT_TRUE(controls_.at(1030)->isVisible());
    EXPECT_TRUE(controls_.at(1000)->isVisible());
    QPlainTextEdit* box = Control<QPlainTextEdit>(1040);
    EXPECT_TRUE(box->isReadOnly());
    dialog_.hide();
}

TEST(DialogBuilderTest, FactoryWidgetTakesTheControlsPlaceAndState)
{
    const res::DialogTemplate& t = *res::FindTemplate(177);
    QDialog dialog;
    const res::ControlTemplate* seen = nullptr;
    QWidget* made = nullptr;
    DialogBuilder builder(t);
    // The factory receives the control's template and the parent and returns the widget to use.
    // The builder then places that widget at Rect of the template and applies its hidden state, as
    // the checks below show.
    builder.Replace(1051, [&](const res::ControlTemplate& c, QWidget* parent) {
        seen = &c;
        made = new QWidget(parent);
        return made;
    });
    const auto controls = builder.Build(dialog);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(seen->text, "gif2");
    EXPECT_EQ(controls.at(1051), made);
    EXPECT_EQ(made->parentWidget(), &dialog);
    EXPECT_EQ(made->geometry(), builder.Rect(*seen));
    EXPECT_TRUE(made->isHidden());
    // The other GIF buttons are the default kind.
    EXPECT_NE(qobject_cast<QPushButton*>(controls.at(1050)), nullptr);
}

TEST(DialogBuilderTest, LoginEditsAndStartComboAreUsable)
{
    QDialog login;
    const auto loginControls = DialogBuilder(*res::FindTemplate(res::IDD_LOGIN)).Build(login);
    // Control 1002 has the password style in its template, so its edit masks its input.
    EXPECT_EQ(qobject_cast<QLineEdit*>(loginControls.at(1002))->echoMode(), QLineEdit::Password);
    EXPECT_EQ(qobject_cast<QLineEdit*>(loginControls.at(1001))->echoMode(), QLineEdit::Normal);
    EXPECT_TRUE(qobject_cast<QPushButton*>(loginControls.at(res::IDOK))->isDefault());
    EXPECT_FALSE(qobject_cast<QPushButton*>(loginControls.at(res::IDCANCEL))->isDefault());

    QDialog start;
    const auto startControls = DialogBuilder(*res::FindTemplate(res::IDD_GAME_START)).Build(start);
    auto* combo = qobject_cast<QComboBox*>(startControls.at(1012));
    ASSERT_NE(combo, nullptr);
    // The combo takes its items from the template's list: nine entries, in order.
    ASSERT_EQ(combo->count(), 9);
    EXPECT_EQ(combo->itemText(5), QStringLiteral("20"));
    // Closed, the box is one line high, not as high as its open list.
    EXPECT_LT(combo->height(), DialogBuilder(*res::FindTemplate(res::IDD_GAME_START)).Units().Y(50));
}

TEST(DialogBuilderTest, CaptionlessTemplateMakesAFramelessWindow)
{
    QDialog tip;
    DialogBuilder(*res::FindTemplate(res::IDD_TIP)).Build(tip);
    // The tip template has an empty caption, so Build drops the frame; the leave template has a
    // caption and keeps it.
    EXPECT_TRUE(tip.windowFlags().testFlag(Qt::FramelessWindowHint));
    QDialog leave;
    DialogBuilder(*res::FindTemplate(res::IDD_LEAVE)).Build(leave);
    EXPECT_FALSE(leave.windowFlags().testFlag(Qt::FramelessWindowHint));
    // No system menu: no close box.
    EXPECT_FALSE(leave.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

} // namespace
} // namespace platform
