// The start notice with its four ticks, the new-bout question with its reminder
// choice, and the leave warning, run through the modal seam on the manual clock.
#include "roomclient/GameStartDlg.h"
#include "roomclient/LeaveDlg.h"

#include "controls/MyStatic.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/ScriptedModalRunner.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// Reads the text of the static child named "1008". The tests find each control by its numeric id
// given as the object name, and the result is used without a check, so a control that is not found
// makes the test crash rather than fail.
QString Message(const QDialog& dlg)
{
    return dlg.findChild<CMyStatic*>(QStringLiteral("1008"))->Text();
}

// Returns null when no push button carries that id as its object name.
QPushButton* Button(QDialog& dlg, int id)
{
    return dlg.findChild<QPushButton*>(QString::number(id));
}

// Centres differ by a few pixels: odd sizes, and the window frame that comes with showing.
bool Near(const QPoint& a, const QPoint& b)
{
    // manhattanLength is |dx| + |dy|, so the tolerance of 6 allows, for example, a 3-pixel shift
    // on both axes or a 6-pixel shift on one.
    return (a - b).manhattanLength() <= 6;
}

// Runs the deletions queued by deleteLater at this point. A QPointer to a dialog that deleted
// itself therefore turns null here, not at some later pass of an event loop.
void DeleteLater()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each test gets its own manual clock and scripted modal runner. Dialog timers advance only
// through clock.Advance, and DoModal is answered through modal.Script.
class GameDialogs : public ::testing::Test {
protected:
    // A start notice, shown; it deletes itself.
    QPointer<CGameStartDlg> StartNotice(const QWidget* over = nullptr)
    {
        // Allocated with new and never deleted by the test; the tests expect the notice to delete
        // itself once it has a result. `over` is the window it centres on.
        auto* dlg = new CGameStartDlg(over);
        dlg->SetMode(CGameStartDlg::kStart);
        // Create shows the notice modelessly; the start notice never goes through DoModal.
        dlg->Create();
        return dlg;
    }

    platform::ManualClock clock;
    platform::ScriptedModalRunner modal;
};

TEST_F(GameDialogs, StartNoticeCountsFourTicksAndGoes)
{
    QPointer<CGameStartDlg> dlg = StartNotice();
    EXPECT_TRUE(dlg->isVisible());
    // Ids 1, 2, 1012 and 1015 are the question's buttons and choices, and start mode hides each of
    // them.
    for (int id : {1, 2, 1012, 1015})
        EXPECT_FALSE(dlg->findChild<QWidget*>(QString::number(id))->isVisible()) << id;
    EXPECT_EQ(Message(*dlg), QStringLiteral("游戏马上开始!"));
    // The notice ticks every 1000 ms. At 999 ms nothing has happened. At 1999, 2999 and 3999 ms
    // the text ends in 3, 2 and 1. By 4999 ms the fourth tick has hidden it. The leave test shows
    // that 4000 ms is already enough to hide it.
    clock.Advance(999);
    EXPECT_EQ(Message(*dlg), QStringLiteral("游戏马上开始!"));
    for (int left : {3, 2, 1}) {
        clock.Advance(1000);
        EXPECT_EQ(Message(*dlg), QStringLiteral("游戏马上开始!%1").arg(left));
    }
    EXPECT_TRUE(dlg->isVisible());
    clock.Advance(1000);
    // Hidden but not yet deleted: deletion waits for the posted DeferredDelete events.
    ASSERT_FALSE(dlg.isNull());
    EXPECT_FALSE(dlg->isVisible());
    // Running out of ticks gives the same result as Enter.
    EXPECT_EQ(dlg->GetResult(), CGameStartDlg::kContinue);
    DeleteLater();
    EXPECT_TRUE(dlg.isNull());
}

TEST_F(GameDialogs, StartNoticeIgnoresEscAndEndsOnEnter)
{
    QPointer<CGameStartDlg> dlg = StartNotice();
    // Neither Esc nor close() ends the notice; only Enter does.
    QTest::keyClick(dlg.data(), Qt::Key_Escape);
    dlg->close();
    EXPECT_TRUE(dlg->isVisible());
    QTest::keyClick(dlg.data(), Qt::Key_Return);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->GetResult(), CGameStartDlg::kContinue);
    DeleteLater();
    EXPECT_TRUE(dlg.isNull());
    // Its timer went with it.
    clock.Advance(10000);
}

TEST_F(GameDialogs, NewBoutQuestionOffersNineReminders)
{
    CGameStartDlg dlg;
    dlg.SetMode(CGameStartDlg::kNewBout);
    // 3 is a mode the dialog refuses. The message and the visible combo box below prove it stayed
    // the new-bout question.
    dlg.SetMode(3);  // refused: the question stays
    QStringList items;
    // The script fixes what DoModal returns and runs the callback against the shown dialog. Here
    // the callback reads the nine choices, checks the default "1", picks 20 and clicks button 1.
    modal.Script(QDialog::Accepted, [&](QDialog& shown) {
        auto* combo = shown.findChild<QComboBox*>(QStringLiteral("1012"));
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        EXPECT_EQ(combo->currentText(), QStringLiteral("1"));
        EXPECT_EQ(Message(shown), QStringLiteral("新的一局开始!"));
        EXPECT_TRUE(combo->isVisibleTo(&shown));
        combo->setCurrentText(QStringLiteral("20"));
        Button(shown, 1)->click();
    });
    dlg.DoModal();
    EXPECT_EQ(items, QStringList({"1", "3", "5", "10", "15", "20", "30", "40", "50"}));
    EXPECT_EQ(dlg.GetResult(), CGameStartDlg::kContinue);
    // GetRemindAfter gives the chosen item as a number, here 20.
    EXPECT_EQ(dlg.GetRemindAfter(), 20);
}

TEST_F(GameDialogs, NewBoutQuestionStopsUnlessOk)
{
    struct Case {
        const char* name;
        std::function<void(QDialog&)> answer;
    };
    const Case cases[] = {
        {"我不玩了", [](QDialog& d) { Button(d, 2)->click(); }},
        {"Esc", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"closed by other means", [](QDialog&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGameStartDlg dlg;
        dlg.SetMode(CGameStartDlg::kNewBout);
        // Every case is scripted to return Rejected. The callback only supplies the user's action,
        // and the last case supplies none, yet all three give kStop.
        modal.Script(QDialog::Rejected, c.answer);
        dlg.DoModal();
        EXPECT_EQ(dlg.GetResult(), CGameStartDlg::kStop);
    }
}

// Only a click on 1009 gives kForcedExit. Enter, even with the focus on 1009, closes the dialog as
// cancelled.
TEST_F(GameDialogs, OnlyForcedExitConfirmsLeaving)
{
    struct Case {
        const char* name;
        std::function<void(QDialog&)> answer;
        int32_t result;
    };
    const Case cases[] = {
        {"强行退出", [](QDialog& d) { Button(d, 1009)->click(); }, CLeaveDlg::kForcedExit},
        {"取消", [](QDialog& d) { Button(d, 2)->click(); }, CLeaveDlg::kCancelled},
        {"Esc", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, CLeaveDlg::kCancelled},
        {"Enter with the focus on 强行退出",
         [](QDialog& d) {
             Button(d, 1009)->setFocus();
             QTest::keyClick(Button(d, 1009), Qt::Key_Return);
         },
         CLeaveDlg::kCancelled},
        {"closed by other means", [](QDialog&) {}, CLeaveDlg::kCancelled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLeaveDlg dlg;
        bool closed = false;
        // The dialog is shown before the answer, so `closed` records whether the answer itself hid
        // it.
        modal.Script(QDialog::Rejected, [&](QDialog& d) {
            d.show();
            c.answer(d);
            closed = !d.isVisible();
        });
        dlg.DoModal();
        EXPECT_EQ(dlg.GetResult(), c.result);
        // That case does nothing, so the dialog stays shown and `closed` is not checked.
        if (std::string(c.name) != "closed by other means") {
            EXPECT_TRUE(closed);
        }
    }
}

TEST_F(GameDialogs, StartNoticeRunsOutWhileTheLeaveWarningIsOpen)
{
    QPointer<CGameStartDlg> notice = StartNotice();
    CLeaveDlg leave;
    // The clock runs 4000 ms while the leave warning is "open", so every tick of the start notice
    // falls inside another dialog's modal run. The notice must still end and delete itself.
    modal.Script(QDialog::Rejected, [&](QDialog&) { clock.Advance(4000); });
    leave.DoModal();
    EXPECT_EQ(leave.GetResult(), CLeaveDlg::kCancelled);
    ASSERT_FALSE(notice.isNull());
    EXPECT_FALSE(notice->isVisible());
    DeleteLater();
    EXPECT_TRUE(notice.isNull());
}

// With a 600x600 parent at the origin, the notice's centre must lie within 6 pixels of the
// parent's centre. Without a parent, it must lie near the centre of the primary screen's available
// area and never at (0, 0).
TEST_F(GameDialogs, DialogsAreCentredOnTheirWindowAndNeverAtTheCorner)
{
    QWidget game;
    game.setGeometry(0, 0, 600, 600);
    QPointer<CGameStartDlg> onGame = StartNotice(&game);
    EXPECT_TRUE(Near(onGame->frameGeometry().center(), game.frameGeometry().center()))
        << onGame->frameGeometry().center().x() << "," << onGame->frameGeometry().center().y();
    // Deleted by the DeleteLater call at the end of the test.
    onGame->deleteLater();

    QPointer<CGameStartDlg> onScreen = StartNotice();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_NE(onScreen->pos(), QPoint(0, 0));
    EXPECT_TRUE(Near(onScreen->frameGeometry().center(), screen.center()))
        << onScreen->frameGeometry().center().x() << "," << onScreen->frameGeometry().center().y();
    onScreen->deleteLater();

    CLeaveDlg leave(&game);
    QPoint shownAt;
    // The leave dialog's position is taken while the runner holds it, since DoModal is the only
    // time it is shown.
    modal.Script(QDialog::Rejected, [&](QDialog& d) { shownAt = d.frameGeometry().center(); });
    leave.DoModal();
    EXPECT_TRUE(Near(shownAt, game.frameGeometry().center()));
    DeleteLater();
}

} // namespace
