// The game dialog base, driven by scripted game messages on the manual clock with
// recorded message boxes: scoreboard, countdown, bout and turn labels, the common
// message dispatch, Enter and Esc, and how it looks once created.
#include "FakeGameOwner.h"
#include "GameMessages.h"
#include "TestGame.h"

#include "controls/MyStatic.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/RecordingMessageBoxes.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kMe = QStringLiteral("tavik");
const QString kOther = QStringLiteral("lina");

class GameDialogBase : public ::testing::Test {
protected:
    // A dialog seated as `role` at a desk where the other seat holds lina, or nobody.
    void Open(uint8_t role, bool opponent = true, uint8_t gameType = 1)
    {
        game = std::make_unique<CTestGame>(gameType);
        game->Create();
        game->show();
        game->SetSeatInfo(role, Player(kMe, 4321));
        // An empty name leaves the other seat empty, shown as 缺席.
        const QString other = opponent ? kOther : QString();
        game->SetDeskInfo(&owner, role == 1 ? Desk(kMe, other) : Desk(other, kMe));
    }
    void Receive(uint8_t id, std::vector<uint8_t> data = {}) { game->RcvMsg(Relayed(id, std::move(data))); }
    QString Text(int id) const { return qobject_cast<QLabel*>(game->Control(id))->text(); }
    // Scoreboard labels are CMyStatic and are read through Label. Text reads the plain QLabel
    // statics.
    QString LabelText(int id) const { return game->Label(id)->Text(); }
    QStringList Lines() const
    {
        const QString text = qobject_cast<QPlainTextEdit*>(game->Control(1040))->toPlainText();
        // Splitting an empty string would give one empty line, so an empty box yields no lines.
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    }

    // Members are destroyed in reverse order, so the dialog goes before the owner, boxes and
    // clock.
    platform::ManualClock clock;
    platform::RecordingMessageBoxes boxes;
    FakeGameOwner owner;
    std::unique_ptr<CTestGame> game;
};

TEST_F(GameDialogBase, CountdownAddsOneLinePerSecondAndSendsTheTimeOutOnce)
{
    // chosen starts the countdown for role, and line is its per-second template. button must stay
    // on until time runs out, and timedOut is the id sent then.
    struct Case {
        const char* name;
        uint8_t role;
        uint8_t chosen;  // the other side's "has chosen" message
        QString line;
        int button;
        uint8_t timedOut;
    };
    const Case cases[] = {
        {"master", 1, net::GameMsg::ClientChosen, QStringLiteral("[系统消息]:对方已经猜了，你还有%1秒的时间!"), 1030,
         net::GameMsg::MasterTimedOut},
        {"client", 2, net::GameMsg::MasterChosen, QStringLiteral("[系统消息]:对方已经藏好牌了，你还有%1秒的时间!"), 1031,
         net::GameMsg::ClientTimedOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        owner.sent.clear();
        Open(c.role);
        Receive(net::GameMsg::FirstBout);
        Receive(c.chosen);
        EXPECT_EQ(Lines().size(), 1);  // the bout start only
        // The first count line comes only at the full second: at 1000 ms it shows 179.
        clock.Advance(999);
        EXPECT_EQ(Lines().size(), 1);
        clock.Advance(1);
        EXPECT_EQ(Lines().back(), c.line.arg(179));
        EXPECT_EQ(LabelText(1029), QStringLiteral("倒计时:179秒"));
        clock.Advance(1000);
        EXPECT_EQ(Lines().back(), c.line.arg(178));
        // 177 s more makes 179 s in all, so the line shows 1.
        clock.Advance(177 * 1000);
        EXPECT_EQ(Lines().back(), c.line.arg(1));
        EXPECT_TRUE(game->Control(c.button)->isEnabled());
        EXPECT_TRUE(owner.sent.empty());

        // At 180 s the last-chance line is added. That makes 1 start line, 179 count lines and
        // this one: 181 lines.
        clock.Advance(1000);
        EXPECT_EQ(Lines().back(), QStringLiteral("[系统消息]:可惜啊，你已经没有机会了"));
        EXPECT_EQ(Lines().size(), 1 + 179 + 1);
        EXPECT_FALSE(game->Control(c.button)->isEnabled());
        EXPECT_EQ(LabelText(1029), QString());
        // The time-out goes out once within the next 10 s, as the id followed by seven zero bytes,
        // and adds no line.
        clock.Advance(10 * 1000);
        ASSERT_EQ(owner.sent.size(), 1u);
        EXPECT_EQ(owner.sent[0], std::vector<uint8_t>({c.timedOut, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(Lines().size(), 1 + 179 + 1);
    }
}

TEST_F(GameDialogBase, CountdownRunsOutWhileABoxIsOpen)
{
    Open(2);
    Receive(net::GameMsg::FirstBout);
    Receive(net::GameMsg::MasterChosen);
    // The box for unknown id 99 runs the clock through the whole 180 s while it is open. The
    // time-out still goes out and the countdown stops.
    boxes.SetWhileOpen([&](const platform::RecordingMessageBoxes::Box&) { clock.Advance(180 * 1000); });
    Receive(99);
    EXPECT_EQ(owner.SentIds(), std::vector<uint8_t>({net::GameMsg::ClientTimedOut}));
    EXPECT_FALSE(game->CountdownRunning());
    EXPECT_FALSE(game->Control(1031)->isEnabled());
}

TEST_F(GameDialogBase, StopCountdownPutsTheSecondsBackTo180)
{
    Open(1);
    Receive(net::GameMsg::FirstBout);
    Receive(net::GameMsg::ClientChosen);
    // Five seconds off 180 leaves 175.
    clock.Advance(5000);
    EXPECT_EQ(game->Countdown(), 175);
    game->StopTheCountdown();
    EXPECT_FALSE(game->CountdownRunning());
    EXPECT_EQ(game->Countdown(), 180);
    EXPECT_EQ(LabelText(1029), QString());
    EXPECT_FALSE(clock.HasTimer(game.get(), 3));
    // A new countdown starts from the top again.
    Receive(net::GameMsg::ClientChosen);
    clock.Advance(1000);
    EXPECT_EQ(LabelText(1029), QStringLiteral("倒计时:179秒"));
}

TEST_F(GameDialogBase, BoutsStartWithTheirLineAndLabel)
{
    Open(1);
    // Before any bout the label shows bout 0, turn 0 of two, which is this test game's turn count.
    EXPECT_EQ(Text(1020), QStringLiteral("第0局 0/2"));
    Receive(net::GameMsg::FirstBout);
    EXPECT_TRUE(game->MayChoose());
    EXPECT_EQ(Text(1020), QStringLiteral("第1局 1/2"));
    EXPECT_EQ(Lines(), QStringList({QStringLiteral("[系统消息]:游戏正式开始！")}));
    Receive(net::GameMsg::NextBout);
    EXPECT_EQ(Text(1020), QStringLiteral("第2局 1/2"));
    EXPECT_EQ(Lines().back(), QStringLiteral("[系统消息]:新一局开始！"));
    Receive(net::GameMsg::NextBout);
    EXPECT_EQ(Lines().back(), QStringLiteral("[系统消息]:新一局开始！"));
    // Each NextBout adds one, so 1 plus two more makes 3.
    EXPECT_EQ(game->Bout(), 3);
}

TEST_F(GameDialogBase, FindGamesCountThreeTurns)
{
    Open(2, true, 10);
    Receive(net::GameMsg::FirstBout);
    // Game type 10 counts three turns, where the test game counts two.
    EXPECT_EQ(Text(1020), QStringLiteral("第1局 1/3"));
}

TEST_F(GameDialogBase, OwnRoleLeavingChangesNothing)
{
    Open(1);
    Receive(net::GameMsg::FirstBout);
    Receive(net::GameMsg::ClientChosen);
    // The byte is the leaving role. 1 is this master's own role, so the message is ignored and the
    // countdown keeps running.
    Receive(net::GameMsg::PlayerLeft, {1});
    EXPECT_TRUE(game->MayChoose());
    EXPECT_TRUE(game->CountdownRunning());
    EXPECT_EQ(Text(1010), kOther);
    EXPECT_EQ(game->Bout(), 1);
}

TEST_F(GameDialogBase, OpponentLeavingEmptiesTheSeatAndStopsTheBout)
{
    Open(2);
    Receive(net::GameMsg::FirstBout);
    // Hidden 1 and guessed 1 means the client wins turn 1, so its mark 1022 is set before the
    // leave clears it.
    Receive(net::GameMsg::TurnResult, {1, 1, 2});
    Receive(net::GameMsg::MasterChosen);
    // Role 1 is this client's opponent.
    Receive(net::GameMsg::PlayerLeft, {1});
    EXPECT_FALSE(game->MayChoose());
    EXPECT_FALSE(game->CountdownRunning());
    EXPECT_FALSE(game->Desk().seats[0].occupied);
    // Leaving resets the bout to 0 and the turn label to its starting text.
    EXPECT_EQ(game->Bout(), 0);
    EXPECT_EQ(Text(1010), QStringLiteral("缺席"));
    EXPECT_EQ(LabelText(1017), QStringLiteral("缺席"));
    EXPECT_EQ(LabelText(1018), kMe);
    EXPECT_EQ(LabelText(1022), QString());
    EXPECT_EQ(Text(1020), QStringLiteral("第0局 0/2"));
}

TEST_F(GameDialogBase, EnteringPlayerReplacesTheOpponent)
{
    Open(1);
    // The entry's 1 puts the player in seats[1], the client seat opposite this master, with 77
    // points.
    net::SeatEntry seat{Player(QStringLiteral("bora"), 77), 1, 0};
    Receive(net::GameMsg::PlayerEntered, net::Encoded(seat));
    EXPECT_EQ(Text(1010), QStringLiteral("bora"));
    EXPECT_EQ(LabelText(1017), kMe);
    EXPECT_EQ(LabelText(1018), QStringLiteral("bora"));
    EXPECT_EQ(game->Desk().seats[1].player, seat.player);
    EXPECT_EQ(game->Opponent(), seat.player);
    EXPECT_EQ(Lines().back(), QStringLiteral("[系统消息]:bora 进入游戏！"));
}

TEST_F(GameDialogBase, ScoreboardShowsAbsentForAnEmptySeat)
{
    struct Case {
        const char* name;
        uint8_t role;
        int opponentLabel;
        int ownLabel;
    };
    // The opponent's label is 1018 for the master and 1017 for the client. The own name 1011 and
    // points 1021 are the same either way.
    for (const Case& c : {Case{"master", 1, 1018, 1017}, Case{"client", 2, 1017, 1018}}) {
        SCOPED_TRACE(c.name);
        Open(c.role, false);
        EXPECT_EQ(Text(1010), QStringLiteral("缺席"));
        EXPECT_EQ(LabelText(c.opponentLabel), QStringLiteral("缺席"));
        EXPECT_EQ(LabelText(c.ownLabel), kMe);
        EXPECT_EQ(Text(1011), kMe);
        EXPECT_EQ(Text(1021), QStringLiteral("4321"));
    }
}

TEST_F(GameDialogBase, ChosenMessagesInTheWrongRoleAreErrors)
{
    Open(1);
    Receive(net::GameMsg::MasterChosen);
    // Open does not clear boxes, so both errors, one from each dialog, stay recorded.
    Open(2);
    Receive(net::GameMsg::ClientChosen);
    EXPECT_EQ(boxes.Texts(), QStringList({QStringLiteral("ERROR CTestGame::OnMasterSelected 消息发错了！"),
                                          QStringLiteral("ERROR CTestGame::OnClientSelected 消息发错了！")}));
    EXPECT_FALSE(game->CountdownRunning());
}

TEST_F(GameDialogBase, UnknownIdsAreReportedAndChangeNothing)
{
    Open(1);
    Receive(net::GameMsg::FirstBout);
    const QStringList before = Lines();
    // The base handles none of these ids, 31 included. Each one gets a box and changes nothing.
    for (uint8_t id : {0, 3, 31, 36, 99, 255})
        Receive(id, {1, 2, 3});
    // Time-out messages coming back are ignored.
    Receive(net::GameMsg::ClientTimedOut);
    Receive(net::GameMsg::MasterTimedOut);
    EXPECT_EQ(boxes.Texts(), QStringList({QStringLiteral("CTestGame::RcvMsg 收到不名消息ID=0"),
                                          QStringLiteral("CTestGame::RcvMsg 收到不名消息ID=3"),
                                          QStringLiteral("CTestGame::RcvMsg 收到不名消息ID=31"),
                                          QStringLiteral("CTestGame::RcvMsg 收到不名消息ID=36"),
                                          QStringLiteral("CTestGame::RcvMsg 收到不名消息ID=99"),
                                          QStringLiteral("CTestGame::RcvMsg 收到不名消息ID=255")}));
    EXPECT_EQ(Lines(), before);
    EXPECT_TRUE(game->MayChoose());
    EXPECT_EQ(Text(1020), QStringLiteral("第1局 1/2"));
}

TEST_F(GameDialogBase, ShortMessagesReadZerosBeyondTheirEnd)
{
    Open(1);
    // A seat entry cut after three bytes of the name.
    Receive(net::GameMsg::PlayerEntered, {'b', 'o', 'r'});
    EXPECT_EQ(Text(1010), QStringLiteral("bor"));
    // The missing points read as zero.
    EXPECT_EQ(game->Opponent().points, 0);
    // A bout result without data: nobody won.
    Receive(net::GameMsg::BoutOver);
    EXPECT_EQ(LabelText(1028), QStringLiteral("负方"));
    EXPECT_EQ(LabelText(1025), QStringLiteral("负方"));
    // A relayed message too short to hold a game message at all.
    game->RcvMsg(std::vector<uint8_t>{100, 0, 8, 0});
    EXPECT_EQ(boxes.Texts(), QStringList({QStringLiteral("CTestGame::RcvMsg 收到不名消息ID=0")}));
}

TEST_F(GameDialogBase, TurnMarksGoToTheWinnerOfTheTurn)
{
    struct Case {
        const char* name;
        uint8_t hidden;
        uint8_t guessed;
        bool masterWins;
    };
    // A zero hidden position never beats the guess, so the client takes the turn even when nothing
    // was guessed.
    const Case cases[] = {
        {"guessed right", 2, 2, false},
        {"guessed wrong", 3, 1, true},
        {"nothing hidden counts for the client", 0, 2, false},
        {"nothing hidden, nothing guessed", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(1);
        Receive(net::GameMsg::FirstBout);
        Receive(net::GameMsg::TurnResult, {c.hidden, c.guessed, 1});
        CMyStatic* master = game->Label(1019);
        CMyStatic* client = game->Label(1022);
        EXPECT_EQ(master->Text(), c.masterWins ? QStringLiteral("o") : QStringLiteral("x"));
        EXPECT_EQ(client->Text(), c.masterWins ? QStringLiteral("x") : QStringLiteral("o"));
        // The turn winner's mark is green and the loser's is red.
        EXPECT_EQ((c.masterWins ? master : client)->TextColor(), QColor(0, 200, 0));
        EXPECT_EQ((c.masterWins ? client : master)->TextColor(), QColor(200, 0, 0));
        // Marks of later turns stay empty; the next bout clears them.
        EXPECT_EQ(LabelText(1026), QString());
        Receive(net::GameMsg::NextBout);
        EXPECT_EQ(master->Text(), QString());
        EXPECT_EQ(client->Text(), QString());
    }
}

TEST_F(GameDialogBase, BoutResultThenTheBoutOverStepTellsTheOwner)
{
    Open(2);
    Receive(net::GameMsg::FirstBout);
    // A second byte of 1 means the client wins, shown on 1025, while the master's 1028 reads 负方.
    Receive(net::GameMsg::BoutOver, {0, 1, 0});
    EXPECT_FALSE(game->MayChoose());
    EXPECT_EQ(LabelText(1028), QStringLiteral("负方"));
    EXPECT_EQ(LabelText(1025), QStringLiteral("胜方"));
    // The owner is told exactly 6000 ms after the result, and only once however long the clock
    // then runs.
    clock.Advance(5999);
    EXPECT_EQ(owner.boutsOver, 0);
    clock.Advance(1);
    EXPECT_EQ(owner.boutsOver, 1);
    // boutOvers counts the dialog's own bout-over step, which runs alongside the owner's notice.
    EXPECT_EQ(game->boutOvers, 1);
    clock.Advance(60000);
    EXPECT_EQ(owner.boutsOver, 1);
}

TEST_F(GameDialogBase, PointsShowInTheirStatic)
{
    Open(1);
    game->SetPoints(-12);
    // Negative points keep their sign.
    EXPECT_EQ(Text(1021), QStringLiteral("-12"));
}

TEST_F(GameDialogBase, EnterIsIgnoredAndClosingOnlyTellsTheOwner)
{
    Open(1);
    // Return and Enter neither close the dialog nor notify the owner.
    QTest::keyClick(game.get(), Qt::Key_Return);
    QTest::keyClick(game.get(), Qt::Key_Enter);
    EXPECT_EQ(owner.closes, 0);
    EXPECT_TRUE(game->isVisible());
    QTest::keyClick(game.get(), Qt::Key_Escape);
    EXPECT_EQ(owner.closes, 1);
    // close() only notifies the owner, so the dialog stays visible.
    game->close();
    EXPECT_EQ(owner.closes, 2);
    EXPECT_TRUE(game->isVisible());
}

TEST_F(GameDialogBase, WithoutOwnerRequestsGoNowhere)
{
    // Created and seated, but no desk yet: no owner to send or close to.
    game = std::make_unique<CTestGame>();
    game->Create();
    game->SetSeatInfo(1, Player(kMe));
    // ClientChosen fits role 1, so the countdown starts and runs out with no owner to send to.
    game->RcvMsg(Relayed(net::GameMsg::ClientChosen));
    clock.Advance(180 * 1000);
    EXPECT_EQ(Lines().back(), QStringLiteral("[系统消息]:可惜啊，你已经没有机会了"));
    EXPECT_FALSE(game->CountdownRunning());
    game->close();
    // After close(), and with no owner, the bout-over step still runs once.
    game->RcvMsg(Relayed(net::GameMsg::BoutOver, {1, 0, 0}));
    clock.Advance(6000);
    EXPECT_EQ(game->boutOvers, 1);
}

TEST_F(GameDialogBase, DismissedDialogHearsNoTimer)
{
    Open(1);
    Receive(net::GameMsg::FirstBout);
    Receive(net::GameMsg::ClientChosen);
    Receive(net::GameMsg::TurnResult, {1, 2, 1});
    Receive(net::GameMsg::BoutOver, {1, 0, 0});
    // After Dismiss, none of the countdown, the turn step or the bout-over step fires, and the
    // dialog is hidden.
    game->Dismiss();
    clock.Advance(300 * 1000);
    EXPECT_TRUE(owner.sent.empty());
    EXPECT_EQ(owner.boutsOver, 0);
    EXPECT_EQ(game->turnSteps, 0);
    EXPECT_FALSE(game->isVisible());
}

TEST_F(GameDialogBase, CreatedAt600By600WithTheFamilyLook)
{
    Open(1);
    EXPECT_EQ(game->size(), QSize(600, 600));
    EXPECT_EQ(game->pos(), QPoint(0, 0));
    EXPECT_EQ(game->windowTitle(), QStringLiteral("田忌赛马"));
    EXPECT_EQ(game->Label(1029)->TextColor(), QColor(255, 0, 0));
    EXPECT_EQ(game->Label(1017)->TextColor(), QColor(250, 250, 50));
    EXPECT_EQ(game->Label(1028)->TextColor(), QColor(200, 50, 55));
    // Plain statics are opaque in the family's colours; the labels let the picture through.
    const QPalette names = game->Control(1010)->palette();
    EXPECT_EQ(names.color(QPalette::WindowText), QColor(250, 250, 250));
    EXPECT_EQ(names.color(QPalette::Window), QColor(124, 144, 177));
    EXPECT_FALSE(game->Label(1017)->autoFillBackground());
    // The GIF buttons lie on their position pictures.
    EXPECT_EQ(game->Control(1051)->geometry().topLeft(), game->Control(1001)->geometry().topLeft());

    // Faces this machine lacks (Fixedsys, 黑体) fall back to installed ones.
    for (int id : {1029, 1017, 1019, 1028})
        EXPECT_TRUE(QFontDatabase::hasFamily(game->Label(id)->Font().family())) << id;

    // Other game types change the family colours: type 7 shows names in yellow, and type 3
    // recolours labels 1030 and 1035.
    Open(2, true, 7);
    EXPECT_EQ(game->Control(1010)->palette().color(QPalette::WindowText), QColor(250, 250, 0));
    Open(2, true, 3);
    EXPECT_EQ(game->Label(1030)->TextColor(), QColor(220, 255, 220));
    EXPECT_EQ(game->Label(1035)->TextColor(), QColor(100, 250, 250));
}

// A game that leaves the message dispatch to the base.
class CBareGame : public CTestGame {
public:
    // Hands every message to the base's dispatch, which refuses it.
    void RcvMsg(std::span<const uint8_t> relayed) override { CPureGameClientBase::RcvMsg(relayed); }
};

TEST_F(GameDialogBase, BaseReceiveComplainsThatTheGameLacksIt)
{
    CBareGame bare;
    bare.Create();
    bare.RcvMsg(Relayed(net::GameMsg::FirstBout));
    // The base reports that the subclass lacks RcvMsg and starts no bout.
    EXPECT_EQ(boxes.Texts(), QStringList({QStringLiteral("CPureGameClientBase::RcvMsg-子类没有继承这个接口")}));
    EXPECT_EQ(bare.Bout(), 0);
}

} // namespace
