// The three duel dialogs, driven by scripted game messages on the manual clock with
// recorded message boxes: a whole bout in each role, picks sent in each game's layout,
// the opponent's pick of 0 or out of the row, the countdown per game, the cards.
#include "FakeGameOwner.h"
#include "GameMessages.h"

#include "controls/GifCtrl.h"
#include "controls/MyStatic.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/RecordingMessageBoxes.h"
#include "res/ResourceIds.h"
#include "roomclient/games/GameClientDuiKang.h"
#include "roomclient/games/GameDialogs.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using D = CGameClientDuiKang;

// The local player and the opponent. Open orders them on the desk by role.
const QString kMe = QStringLiteral("tavik");
const QString kOther = QStringLiteral("lina");

// One duel game type as the tests see it: its card count and the layout of its pick message.
struct Game {
    const char* name;
    uint8_t gameType;
    int cards;
    // Where the pick sits in the data of messages 31 and 32.
    size_t pickSize;
    // The offset of the pick within the pick data that follows the 8-byte header.
    size_t pickAt;
    // The bout label after the NextTurn that follows the fifth turn.
    const char* afterFifthTurn;
};

// XINGFU is the only game whose pick takes 4 bytes, with the pick at offset 2. CCJJ's bout label
// shows turn 1 again after the fifth turn, while the other two go on to 6/5.
const Game kGames[] = {
    {"CCJJ", 3, 3, 1, 0, "第1局 1/5"},
    {"WSDH", 4, 5, 1, 0, "第1局 6/5"},
    {"XINGFU", 8, 3, 4, 2, "第1局 6/5"},
};

struct Role {
    const char* name;
    uint8_t role;
};
// Role 1 is the master and sits first on the desk. Role 2 is the client.
const Role kRoles[] = {{"master", 1}, {"client", 2}};

// The data of a turn result: picks, changes and totals as signed bytes.
std::vector<uint8_t> Result(int masterPick, int clientPick, int masterChange, int clientChange, int masterTotal,
                            int clientTotal)
{
    // Each value passes through int8_t, so −3 is sent as 253. The order is master pick, client
    // pick, master change, client change, master total, client total.
    std::vector<uint8_t> data;
    for (int v : {masterPick, clientPick, masterChange, clientChange, masterTotal, clientTotal})
        data.push_back(static_cast<uint8_t>(static_cast<int8_t>(v)));
    return data;
}

class DuelGame : public ::testing::Test {
protected:
    // A dialog seated as `role` opposite lina, its cards on show.
    void Open(const Game& g, uint8_t role)
    {
        // The old dialog goes before the owner's records and the boxes are cleared, so nothing it
        // does while closing leaks into the new case.
        game.reset();
        owner.sent.clear();
        boxes.Clear();
        // Dereferences the lookup. Only types with a duel game (3, 4 and 8 here) are valid.
        game = std::make_unique<D>(*games::FindDuelGame(g.gameType));
        game->Create();
        game->show();
        game->SetSeatInfo(role, Player(kMe, 4321));
        // The desk lists the master first, so the local player comes first only as master.
        game->SetDeskInfo(&owner, role == 1 ? Desk(kMe, kOther) : Desk(kOther, kMe));
        // 63 ms is the delay after which WSDH shows its cards; the card test shows that 62 ms is
        // not enough. After it, every game's cards are visible.
        clock.Advance(63);
    }
    void Receive(uint8_t id, std::vector<uint8_t> data = {}) { game->RcvMsg(Relayed(id, std::move(data))); }
    QString Text(int id) const { return qobject_cast<QLabel*>(game->Control(id))->text(); }
    QString LabelText(int id) const { return game->Label(id)->Text(); }
    QStringList Lines() const
    {
        const QString text = qobject_cast<QPlainTextEdit*>(game->Control(1040))->toPlainText();
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    }
    // Cards are numbered from 1, so card k is control IDC_MY_CARD + k − 1. The same holds for
    // Opponent.
    QWidget* Own(int k) const { return game->Control(D::IDC_MY_CARD + k - 1); }
    QWidget* Opponent(int k) const { return game->Control(D::IDC_OP_CARD + k - 1); }
    // Home and stage positions are read from their marker controls, so the checks follow the
    // dialog's layout.
    QPoint Spot(int id) const { return game->Control(id)->geometry().topLeft(); }
    int EnabledOwnCards(int cards) const
    {
        int enabled = 0;
        for (int k = 1; k <= cards; ++k)
            enabled += Own(k)->isEnabled();
        return enabled;
    }
    // Every card rests on its home.
    bool AllHome(int cards) const
    {
        // True only when every own card and every opponent card sits on its numbered home.
        for (int k = 1; k <= cards; ++k)
            if (Own(k)->pos() != Spot(D::IDC_MY_HOME + k - 1) || Opponent(k)->pos() != Spot(D::IDC_OP_HOME + k - 1))
                return false;
        return true;
    }
    // Builds the pick message the dialog should send: id 31 for the master or 32 for the client,
    // the pick size in byte 2, an 8-byte header, then the pick data with the pick at pickAt. For
    // example, the XINGFU master picking 2 gives 31,0,4,0,0,0,0,0,0,0,2,0.
    std::vector<uint8_t> PickMsg(const Game& g, uint8_t role, uint8_t pick) const
    {
        std::vector<uint8_t> msg{static_cast<uint8_t>(role == 1 ? 31 : 32), 0, static_cast<uint8_t>(g.pickSize), 0,
                                 0, 0, 0, 0};
        msg.resize(8 + g.pickSize);
        msg[8 + g.pickAt] = pick;
        return msg;
    }

    platform::ManualClock clock;
    platform::RecordingMessageBoxes boxes;
    FakeGameOwner owner;
    // Declared last and so destroyed first, before the owner, boxes and clock it uses.
    std::unique_ptr<D> game;
};

// One turn of the scripted bout: the picks and what the server makes of them.
struct Turn {
    // The picks and what the server decides: per-turn changes and running totals.
    int8_t masterPick, clientPick, masterChange, clientChange, masterTotal, clientTotal;
    const char* masterLine;
    const char* clientLine;
    const char* masterScore;
    const char* clientScore;
    const char* masterTotalText;
    const char* clientTotalText;
};

// Five turns whose totals run 3, 3, 1, 13, 12. Score texts carry a leading space when they are not
// negative. The master's and client's lines are worded slightly differently, and each role's
// expected line is checked separately.
const Turn kBout[] = {
    {1, 2, 3, -3, 3, -3, "第[1]轮, 得[3]分, 当前小分[3]", "第[1]轮, 扣[3]分,当前小分[-3]", " 3", "-3", " 3", "-3"},
    {2, 3, 0, 0, 3, -3, "第[2]轮, 扣[0]分, 当前小分[3]", "第[2]轮, 扣[0]分,当前小分[-3]", " 0", " 0", " 3", "-3"},
    {3, 1, -2, 2, 1, -1, "第[3]轮, 扣[2]分, 当前小分[1]", "第[3]轮, 得[2]分,当前小分[-1]", "-2", " 2", " 1", "-1"},
    {1, 3, 12, -12, 13, -13, "第[4]轮, 得[12]分, 当前小分[13]", "第[4]轮, 扣[12]分,当前小分[-13]", " 12", "-12", " 13", "-13"},
    {2, 2, -1, 1, 12, -12, "第[5]轮, 扣[1]分, 当前小分[12]", "第[5]轮, 得[1]分,当前小分[-12]", "-1", " 1", " 12", "-12"},
};

TEST_F(DuelGame, WholeBoutInEachRole)
{
    for (const Game& g : kGames) {
        for (const Role& r : kRoles) {
            SCOPED_TRACE(std::string(g.name) + " " + r.name);
            const bool master = r.role == 1;
            Open(g, r.role);
            // Bout 0, turn 0 before any bout starts.
            EXPECT_EQ(Text(1020), QStringLiteral("第0局 0/5"));
            Receive(net::GameMsg::FirstBout);
            EXPECT_EQ(Text(1020), QStringLiteral("第1局 1/5"));
            EXPECT_EQ(Lines(), QStringList({QStringLiteral("[系统消息]:游戏正式开始！")}));

            for (size_t i = 0; i < std::size(kBout); ++i) {
                const Turn& t = kBout[i];
                const int turn = static_cast<int>(i) + 1;
                SCOPED_TRACE("turn " + std::to_string(turn));
                const int mine = master ? t.masterPick : t.clientPick;
                const int theirs = master ? t.clientPick : t.masterPick;
                if (turn == 1) {
                    // The other side picked first: the countdown runs until the own pick.
                    Receive(master ? net::GameMsg::ClientChosen : net::GameMsg::MasterChosen);
                    clock.Advance(2000);
                    // Two seconds after the opponent chose, 180 s has dropped to 178 s.
                    EXPECT_EQ(LabelText(1029), QStringLiteral("倒计时:178秒"));
                }
                // The own pick stops the countdown, sends exactly one message, moves the card to
                // the stage and disables the whole row.
                QTest::mouseClick(Own(mine), Qt::LeftButton);
                EXPECT_EQ(LabelText(1029), QString());
                EXPECT_FALSE(clock.HasTimer(game.get(), 3));
                ASSERT_EQ(owner.sent.size(), i + 1);
                EXPECT_EQ(owner.sent.back(), PickMsg(g, r.role, mine));
                EXPECT_EQ(Own(mine)->pos(), Spot(D::IDC_MY_STAGE));
                EXPECT_EQ(EnabledOwnCards(g.cards), 0);
                // A second click on a disabled row sends nothing.
                QTest::mouseClick(Own(mine == 1 ? 2 : 1), Qt::LeftButton);
                EXPECT_EQ(owner.sent.size(), i + 1);

                Receive(net::GameMsg::TurnResult, Result(t.masterPick, t.clientPick, t.masterChange, t.clientChange,
                                                         t.masterTotal, t.clientTotal));
                // The opponent's pick from the result puts their card on the stage.
                EXPECT_EQ(Opponent(theirs)->pos(), Spot(D::IDC_OP_STAGE));
                EXPECT_EQ(Lines().back(),
                          QStringLiteral("[系统消息]:") + QString::fromUtf8(master ? t.masterLine : t.clientLine));
                EXPECT_EQ(LabelText(D::kMasterScores[i]), QString::fromUtf8(t.masterScore));
                EXPECT_EQ(LabelText(D::kClientScores[i]), QString::fromUtf8(t.clientScore));
                EXPECT_EQ(LabelText(D::IDC_MASTER_TOTAL), QString::fromUtf8(t.masterTotalText));
                EXPECT_EQ(LabelText(D::IDC_CLIENT_TOTAL), QString::fromUtf8(t.clientTotalText));
                // Later turns' labels are still empty.
                if (i + 1 < std::size(kBout)) {
                    EXPECT_EQ(LabelText(D::kMasterScores[i + 1]), QString());
                }

                // The cards stay disabled for 4999 ms. At 5000 ms they are enabled again, back
                // home, and the turn counter has moved on.
                clock.Advance(4999);
                EXPECT_FALSE(Own(1)->isEnabled());
                clock.Advance(1);
                EXPECT_EQ(EnabledOwnCards(g.cards), g.cards);
                EXPECT_TRUE(AllHome(g.cards));
                if (turn < 5) {
                    EXPECT_EQ(Text(1020), QStringLiteral("第1局 %1/5").arg(turn + 1));
                }
            }
            EXPECT_EQ(Text(1020), QString::fromUtf8(g.afterFifthTurn));
            // The fifth turn's labels stay; every turn wrote its own pair.
            EXPECT_EQ(LabelText(D::kMasterScores[0]), QStringLiteral(" 3"));

            // BoutOver with 1,0,0 labels the winner and the loser at once. The owner hears of it
            // only at 5500 ms, together with the summary line that uses the final totals 12 and
            // −12.
            Receive(net::GameMsg::BoutOver, {1, 0, 0});
            EXPECT_EQ(LabelText(1028), QStringLiteral("胜方"));
            EXPECT_EQ(LabelText(1025), QStringLiteral("负方"));
            clock.Advance(5499);
            EXPECT_EQ(owner.boutsOver, 0);
            clock.Advance(1);
            EXPECT_EQ(owner.boutsOver, 1);
            EXPECT_EQ(Lines().back(), master ? QStringLiteral("[系统消息]:第[1]局:你得[12]分,对方得[-12]分,你[赢]了")
                                             : QStringLiteral("[系统消息]:第[1]局:你得[-12]分,对方得[12]分,你[输]了"));
            // The label shows the finished bout at turn 1 again.
            EXPECT_EQ(Text(1020), QStringLiteral("第1局 1/5"));
            EXPECT_EQ(EnabledOwnCards(g.cards), g.cards);
            EXPECT_TRUE(AllHome(g.cards));
            // Until the next bout a click does nothing.
            QTest::mouseClick(Own(1), Qt::LeftButton);
            EXPECT_EQ(owner.sent.size(), std::size(kBout));

            // The next bout clears every score, total and result.
            Receive(net::GameMsg::NextBout);
            EXPECT_EQ(Text(1020), QStringLiteral("第2局 1/5"));
            EXPECT_EQ(Lines().back(), QStringLiteral("[系统消息]:新一局开始！"));
            for (int id : {1019, 1026, 1027, 1030, 1032, 1022, 1023, 1024, 1031, 1033, 1034, 1035, 1028, 1025})
                EXPECT_EQ(LabelText(id), QString()) << id;
            // Open clears only `sent`, so the bout count is reset here for the next role.
            owner.boutsOver = 0;
        }
    }
}

TEST_F(DuelGame, OpponentPickOfZeroOrOutsideTheRowWritesNoScoreLine)
{
    for (const Game& g : kGames) {
        for (const Role& r : kRoles) {
            struct Case {
                const char* name;
                int8_t pick;
                const char* line;  // null: the box, no line
            };
            const Case cases[] = {
                {"gave up", 0, "[系统消息]:对手放弃了！"},
                {"one above the row", static_cast<int8_t>(g.cards + 1), nullptr},
                {"negative", -1, nullptr},
            };
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(g.name) + " " + r.name + " " + c.name);
                Open(g, r.role);
                Receive(net::GameMsg::FirstBout);
                QTest::mouseClick(Own(1), Qt::LeftButton);
                const QStringList before = Lines();
                // Only the opponent's pick varies; the own pick is 1. The changes of 0 and 4 and
                // the totals of 0 and 4 must still reach the first score pair and the client
                // total.
                Receive(net::GameMsg::TurnResult,
                        Result(r.role == 1 ? 1 : c.pick, r.role == 1 ? c.pick : 1, 0, 4, 0, 4));
                if (c.line) {
                    EXPECT_EQ(Lines(), before + QStringList{QString::fromUtf8(c.line)});
                    EXPECT_TRUE(boxes.Texts().isEmpty());
                } else {
                    EXPECT_EQ(Lines(), before);
                    EXPECT_EQ(boxes.Texts(), QStringList({QStringLiteral("CGameClientDuiKang::LunDeal,选择出界了！")}));
                }
                // No opponent's card goes on the stage.
                for (int k = 1; k <= g.cards; ++k)
                    EXPECT_EQ(Opponent(k)->pos(), Spot(D::IDC_OP_HOME + k - 1));
                // The turn is still counted and shown.
                EXPECT_EQ(LabelText(1019), QStringLiteral(" 0"));
                EXPECT_EQ(LabelText(1022), QStringLiteral(" 4"));
                EXPECT_EQ(LabelText(1035), QStringLiteral(" 4"));
                // The turn still ends after the usual 5 s.
                clock.Advance(5000);
                EXPECT_EQ(Text(1020), QStringLiteral("第1局 2/5"));
                EXPECT_EQ(EnabledOwnCards(g.cards), g.cards);
            }
        }
    }
}

TEST_F(DuelGame, LastCardsOfTheFiveCardRowPlay)
{
    // WSDH as the client with five cards: the last own card and the opponent's fourth both go on
    // stage, and no out-of-row box appears.
    Open(kGames[1], 2);
    Receive(net::GameMsg::FirstBout);
    QTest::mouseClick(Own(5), Qt::LeftButton);
    EXPECT_EQ(owner.sent.back(), PickMsg(kGames[1], 2, 5));
    EXPECT_EQ(Own(5)->pos(), Spot(D::IDC_MY_STAGE));
    Receive(net::GameMsg::TurnResult, Result(4, 5, 1, -1, 1, -1));
    EXPECT_EQ(Opponent(4)->pos(), Spot(D::IDC_OP_STAGE));
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

TEST_F(DuelGame, ScoresOfTurnsOutsideTheBout)
{
    Open(kGames[0], 1);
    // A turn result before any bout: turn 0 writes into the first pair.
    Receive(net::GameMsg::TurnResult, Result(1, 1, 2, -2, 2, -2));
    EXPECT_EQ(LabelText(1019), QStringLiteral(" 2"));
    EXPECT_EQ(LabelText(1022), QStringLiteral("-2"));
    EXPECT_EQ(Lines().back(), QStringLiteral("[系统消息]:第[0]轮, 得[2]分, 当前小分[2]"));

    // XINGFU counts on to turn 6: a late result there changes only the totals.
    Open(kGames[2], 1);
    Receive(net::GameMsg::FirstBout);
    for (int turn = 1; turn <= 5; ++turn) {
        // Five results, each followed by the 5 s pause, move XINGFU to turn 6. Every turn writes 1
        // and −1 into its own pair.
        Receive(net::GameMsg::TurnResult, Result(1, 1, 1, -1, turn, -turn));
        clock.Advance(5000);
    }
    EXPECT_EQ(Text(1020), QStringLiteral("第1局 6/5"));
    // The per-turn labels keep 1 from the earlier turns, and only the totals 1034 and 1035 take 9
    // and −9.
    Receive(net::GameMsg::TurnResult, Result(1, 1, 7, -7, 9, -9));
    for (int id : {1019, 1026, 1027, 1030, 1032})
        EXPECT_EQ(LabelText(id), QStringLiteral(" 1")) << id;
    EXPECT_EQ(LabelText(1034), QStringLiteral(" 9"));
    EXPECT_EQ(LabelText(1035), QStringLiteral("-9"));
}

TEST_F(DuelGame, NextBoutAtBoutZeroStartsTheGame)
{
    for (const Game& g : kGames) {
        SCOPED_TRACE(g.name);
        Open(g, 2);
        // At bout 0, NextBout acts like FirstBout.
        Receive(net::GameMsg::NextBout);
        EXPECT_EQ(Text(1020), QStringLiteral("第1局 1/5"));
        EXPECT_EQ(Lines(), QStringList({QStringLiteral("[系统消息]:游戏正式开始！")}));
        // Enter on the card that has the focus plays nothing.
        QTest::keyClick(Own(2), Qt::Key_Return);
        QTest::keyClick(Own(2), Qt::Key_Enter);
        EXPECT_TRUE(owner.sent.empty());
        QTest::mouseClick(Own(2), Qt::LeftButton);
        EXPECT_EQ(owner.sent.size(), 1u);
    }
}

TEST_F(DuelGame, CountdownLinesPerGameAndNoCardDisabled)
{
    const QString played = QStringLiteral("[系统消息]:对方已经出牌，你还有%1秒的时间!");
    struct Case {
        const Game& game;
        uint8_t role;
        QString line;
        uint8_t timedOut;
    };
    // WSDH words the line by role, while CCJJ and XINGFU share one. The time-out id is 38 for the
    // master and 37 for the client.
    const Case cases[] = {
        {kGames[0], 1, played, 38},
        {kGames[0], 2, played, 37},
        {kGames[2], 1, played, 38},
        {kGames[2], 2, played, 37},
        {kGames[1], 1, QStringLiteral("[系统消息]:对方已经猜了，你还有%1秒的时间!"), 38},
        {kGames[1], 2, QStringLiteral("[系统消息]:对方已经藏好牌了，你还有%1秒的时间!"), 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game.name) + " role " + std::to_string(c.role));
        Open(c.game, c.role);
        Receive(net::GameMsg::FirstBout);
        Receive(c.role == 1 ? net::GameMsg::ClientChosen : net::GameMsg::MasterChosen);
        clock.Advance(1000);
        // Each second writes a fresh line, from 179 s down to 1 s at 179 s elapsed.
        EXPECT_EQ(Lines().back(), c.line.arg(179));
        EXPECT_EQ(LabelText(1029), QStringLiteral("倒计时:179秒"));
        clock.Advance(178 * 1000);
        EXPECT_EQ(Lines().back(), c.line.arg(1));
        // At 180 s the last line appears and the time-out message goes out, yet the cards stay
        // enabled and a click still sends a second message.
        clock.Advance(1000);
        EXPECT_EQ(Lines().back(), QStringLiteral("[系统消息]:可惜啊，你已经没有机会了"));
        EXPECT_EQ(owner.sent, std::vector<std::vector<uint8_t>>({{c.timedOut, 0, 0, 0, 0, 0, 0, 0}}));
        EXPECT_EQ(EnabledOwnCards(c.game.cards), c.game.cards);
        // The cards still play.
        QTest::mouseClick(Own(1), Qt::LeftButton);
        EXPECT_EQ(owner.sent.size(), 2u);
    }
}

TEST_F(DuelGame, LateCountdownRunsOnPastTheTurnResult)
{
    for (const Game& g : kGames) {
        for (const Role& r : kRoles) {
            SCOPED_TRACE(std::string(g.name) + " " + r.name);
            Open(g, r.role);
            Receive(net::GameMsg::FirstBout);
            QTest::mouseClick(Own(1), Qt::LeftButton);
            // The other side's "has chosen" comes after the own pick.
            Receive(r.role == 1 ? net::GameMsg::ClientChosen : net::GameMsg::MasterChosen);
            clock.Advance(1000);
            // Raw result bytes: both picks 1, with no changes and no totals.
            Receive(net::GameMsg::TurnResult, {1, 1, 0, 0, 0, 0});
            clock.Advance(5000);
            EXPECT_EQ(Text(1020), QStringLiteral("第1局 2/5"));
            // 6 s have passed since the other side chose, and the countdown keeps running across
            // the turn's end.
            EXPECT_EQ(LabelText(1029), QStringLiteral("倒计时:174秒"));
            clock.Advance(173 * 1000);
            EXPECT_EQ(owner.sent.size(), 1u);
            // At 180 s after the other side chose, the time-out goes out as a second message.
            clock.Advance(1000);
            ASSERT_EQ(owner.sent.size(), 2u);
            EXPECT_EQ(owner.sent[1], std::vector<uint8_t>({uint8_t(r.role == 1 ? 38 : 37), 0, 0, 0, 0, 0, 0, 0}));
            EXPECT_EQ(EnabledOwnCards(g.cards), g.cards);
        }
    }
}

TEST_F(DuelGame, OpponentLeavingClearsTheBout)
{
    for (const Game& g : kGames) {
        SCOPED_TRACE(g.name);
        Open(g, 1);
        Receive(net::GameMsg::FirstBout);
        QTest::mouseClick(Own(2), Qt::LeftButton);
        Receive(net::GameMsg::TurnResult, Result(2, 1, 3, -3, 3, -3));
        // Starts a countdown, so the check that follows shows that leaving also stops it.
        Receive(net::GameMsg::ClientChosen);
        // Seated as master, PlayerLeft with 2 marks the client absent and resets the bout to 0
        // 0/5.
        Receive(net::GameMsg::PlayerLeft, {2});
        EXPECT_EQ(Text(1010), QStringLiteral("缺席"));
        EXPECT_EQ(LabelText(1018), QStringLiteral("缺席"));
        EXPECT_EQ(Text(1020), QStringLiteral("第0局 0/5"));
        for (int id : {1019, 1022, 1034, 1035})
            EXPECT_EQ(LabelText(id), QString()) << id;
        EXPECT_EQ(LabelText(1029), QString());
        EXPECT_FALSE(clock.HasTimer(game.get(), 3));
        EXPECT_TRUE(AllHome(g.cards));
        // No bout: the cards do nothing.
        clock.Advance(5000);
        QTest::mouseClick(Own(1), Qt::LeftButton);
        // Only the earlier pick is on record.
        EXPECT_EQ(owner.sent.size(), 1u);
    }
}

TEST_F(DuelGame, CardsHoldTheirPicturesAndWsdhShowsThemLater)
{
    for (const Game& g : kGames) {
        for (const Role& r : kRoles) {
            SCOPED_TRACE(std::string(g.name) + " " + r.name);
            auto dialog = std::make_unique<D>(*games::FindDuelGame(g.gameType));
            dialog->Create();
            dialog->show();
            // The size before the desk is known, when no card picture has been read.
            const QSize bare = dialog->Control(D::IDC_MY_CARD)->size();
            dialog->SetSeatInfo(r.role, Player(kMe));
            const net::DeskRecord desk = r.role == 1 ? Desk(kMe, kOther) : Desk(kOther, kMe);
            dialog->SetDeskInfo(&owner, desk);
            // WSDH (type 4) keeps the cards hidden until 63 ms after the desk arrives.
            const bool later = g.gameType == 4;
            for (int k = 0; k < g.cards; ++k) {
                for (int first : {D::IDC_MY_CARD, D::IDC_OP_CARD}) {
                    QWidget* card = dialog->Control(first + k);
                    // A card that read its picture grows by the frame of two pixels.
                    EXPECT_EQ(card->size(), bare + QSize(2, 2)) << first + k;
                    EXPECT_EQ(card->isVisible(), !later) << first + k;
                }
            }
            clock.Advance(62);
            EXPECT_EQ(dialog->Control(D::IDC_OP_CARD)->isVisible(), !later);
            clock.Advance(1);
            for (int k = 0; k < g.cards; ++k)
                EXPECT_TRUE(dialog->Control(D::IDC_MY_CARD + k)->isVisible() &&
                            dialog->Control(D::IDC_OP_CARD + k)->isVisible());
            // A second desk loads nothing more.
            dialog->SetDeskInfo(&owner, desk);
            EXPECT_EQ(dialog->Control(D::IDC_MY_CARD)->size(), bare + QSize(2, 2));
        }
    }
}

TEST_F(DuelGame, EveryCardIsAGameFile)
{
    for (const Game& g : kGames) {
        const games::DuelGame& duel = *games::FindDuelGame(g.gameType);
        for (int k = 0; k < games::kMaxDuelCards; ++k) {
            for (const char* path : {duel.masterCards[k], duel.clientCards[k]}) {
                SCOPED_TRACE(std::string(g.name) + " card " + std::to_string(k + 1));
                // Entries past the game's card count are null; the ones within it must be listed
                // in res::kGameFiles.
                if (k >= g.cards) {
                    EXPECT_EQ(path, nullptr);
                    continue;
                }
                EXPECT_NE(std::find(std::begin(res::kGameFiles), std::end(res::kGameFiles), path),
                          std::end(res::kGameFiles));
            }
        }
    }
    // Type 1 has no duel game.
    EXPECT_EQ(games::FindDuelGame(1), nullptr);
}

TEST_F(DuelGame, TheProgramMakesTheDuelDialogPerGameType)
{
    const std::pair<uint8_t, const char*> rows[] = {{3, "CPureClientCCJJ"}, {4, "CPureClientWSDH"}, {8, "CPureClientXINGFU"}};
    for (const auto& [type, className] : rows) {
        SCOPED_TRACE(className);
        std::unique_ptr<CPureGameClientBase> dialog = MakeGameDialog(*net::FindGame(type));
        ASSERT_NE(dynamic_cast<D*>(dialog.get()), nullptr);
        EXPECT_STREQ(dialog->ClassName(), className);
        // Its own name in its error texts.
        dialog->Create();
        dialog->SetSeatInfo(1, Player(kMe));
        dialog->SetDeskInfo(&owner, Desk(kMe, kOther));
        // A master receiving MasterChosen gets an error box, and the box carries the class name of
        // the dialog that was built.
        dialog->RcvMsg(Relayed(net::GameMsg::MasterChosen));
        EXPECT_EQ(boxes.Texts().back(), QStringLiteral("ERROR %1::OnMasterSelected 消息发错了！").arg(QLatin1String(className)));
    }
}

TEST_F(DuelGame, BoxDuringTheTurnResultMayLoseTheDialog)
{
    Open(kGames[0], 1);
    Receive(net::GameMsg::FirstBout);
    // The owner lets go of the dialog while the out-of-row box is open.
    boxes.SetWhileOpen([&](const platform::RecordingMessageBoxes::Box&) { game.reset(); });
    // Pick 9 is outside CCJJ's three cards and opens the out-of-row box.
    game->RcvMsg(Relayed(net::GameMsg::TurnResult, {1, 9, 0, 0, 0, 0}));
    EXPECT_EQ(game, nullptr);
    clock.Advance(10000);
    // A dialog that is gone raises no further box, however long the clock runs.
    EXPECT_EQ(boxes.Texts().size(), 1);
}

} // namespace
