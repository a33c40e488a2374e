// The three hide-and-guess dialogs driven by scripted game messages on the manual
// clock: whole bouts in both roles, the picks and their cursors, the buttons' checks,
// the turn result texts byte for byte and the reveal of the top item.
#include "DialogProbe.h"
#include "FakeGameOwner.h"
#include "GameMessages.h"

#include "platform/testing/ManualClock.h"
#include "platform/testing/RecordingMessageBoxes.h"
#include "res/ResourceIds.h"
#include "roomclient/games/GameDialogs.h"
#include "roomclient/games/HideGuessClient.h"

#include <QFrame>

#include <gtest/gtest.h>

#include <memory>

namespace {

using net::GameMsg::BoutOver;
using net::GameMsg::ClientChosen;
using net::GameMsg::FirstBout;
using net::GameMsg::MasterChosen;
using net::GameMsg::TurnResult;

// The dialog always seats kMe as `role` with kOther on the other seat, so each expected line is
// read from kMe's side.
const QString kMe = QStringLiteral("tavik");
const QString kOther = QStringLiteral("lina");
// Every checked chat line starts with this prefix, so expected lines are built as kSys plus the
// game's text.
const QString kSys = QStringLiteral("[系统消息]:");

// One row of expected texts per game; the tests compare these byte for byte against the chat lines
// and message boxes.
struct Game {
    const char* name;
    uint8_t type;
    bool pictures;      // the client guesses on pictures (田忌赛马)
    const char* guess;  // the master's position text before "[n]号位置,"
    const char* hidden; // the client's
    // The only message box text expected when the client presses its button before picking a
    // position.
    const char* noSelection;
};

// Other tests index this array directly: kGames[0] is TJSM (type 1), kGames[1] HUARONG (type 9),
// kGames[2] QINGYUAN (type 6).
const Game kGames[] = {
    {"TJSM", 1, true, "对方猜'上等马'藏在", "对方把'上等马'藏在", "您还没有选择'上等马'藏的位置呢!"},
    {"HUARONG", 9, false, "对方猜'华容道'在", "对方把'华容道'设在", "您还没有选择好位置!"},
    {"QINGYUAN", 6, false, "对方猜'红花'藏在", "对方把'红花'藏在", "您还没有选择好位置!"},
};

// Open rebuilds the dialog so one test can loop over games and roles; the clock, boxes and owner
// outlive each dialog.
class HideGuess : public ::testing::Test {
protected:
    // Open empties owner.sent and the recorded boxes first, so counts and texts in each loop pass
    // start from zero; role 1 puts kMe on seat 1 as master, and role 2 swaps the names so kMe
    // takes seat 2.
    void Open(const Game& g, uint8_t role)
    {
        owner.sent.clear();
        boxes.Clear();
        dialog = std::make_unique<CHideGuessClient>(*games::FindHideGuessGame(g.type));
        dialog->Create();
        dialog->show();
        probe.dialog = dialog.get();
        dialog->SetSeatInfo(role, Player(kMe, 300));
        dialog->SetDeskInfo(&owner, role == 1 ? Desk(kMe, kOther) : Desk(kOther, kMe));
    }
    // Wraps the game message in the room and desk envelopes that RcvMsg unpacks.
    void Receive(uint8_t id, std::vector<uint8_t> data = {}) { dialog->RcvMsg(Relayed(id, std::move(data))); }
    // The item GIF that shows item `item`; pictures are 1000 + position - 1.
    static int ItemGif(int item) { return 1049 + item; }
    // Positions 1 to 3 are controls 1000 to 1002, and items 1 to 3 are the GIFs 1050 to 1052.
    static int PictureAt(int position) { return 999 + position; }
    // The frame around the client's pick in 华容道 and 情缘.
    QFrame* PickMark() const { return dialog->findChild<QFrame*>(QStringLiteral("pickMark")); }
    // at() throws when fewer messages were sent, so a missing send fails the test instead of
    // reading past the end.
    std::vector<uint8_t> Sent(size_t i) const { return owner.sent.at(i); }
    // A sent choice has the message id in byte 0 and the position in byte 8, e.g. Choice(31, 3)
    // gives {31, 0, 1, 0, 0, 0, 0, 0, 3}.
    static std::vector<uint8_t> Choice(uint8_t id, uint8_t position) { return {id, 0, 1, 0, 0, 0, 0, 0, position}; }

    // Time moves only through clock.Advance, so countdowns and pauses end at exact milliseconds.
    platform::ManualClock clock;
    // Message boxes are recorded here rather than shown; Texts() lists them in order.
    platform::RecordingMessageBoxes boxes;
    // Collects every message the dialog sends in `sent` and counts finished bouts in boutsOver.
    FakeGameOwner owner;
    std::unique_ptr<CHideGuessClient> dialog;
    DialogProbe probe;
};

TEST_F(HideGuess, WholeBoutAsMaster)
{
    for (const Game& g : kGames) {
        SCOPED_TRACE(g.name);
        Open(g, 1);
        // The master's dialog never shows the client's guess button.
        EXPECT_FALSE(probe.Visible(1031));
        for (int item = 1; item <= 3; ++item) {
            EXPECT_TRUE(probe.Visible(ItemGif(item)));
            EXPECT_EQ(probe.Pos(ItemGif(item)), probe.Pos(PictureAt(item)));
        }
        Receive(FirstBout);
        EXPECT_EQ(probe.Text(1020), QStringLiteral("第1局 1/2"));

        // The client has chosen: the countdown runs while the master swaps items 1 and 3.
        Receive(ClientChosen);
        // The countdown starts from 180 seconds: 2000 ms gone reads 178.
        clock.Advance(2000);
        EXPECT_EQ(probe.LabelText(1029), QStringLiteral("倒计时:178秒"));
        probe.Click(ItemGif(1));
        EXPECT_EQ(dialog->Selection(), 1);
        // The second click swaps the selected item with the clicked one and clears the selection.
        probe.Click(ItemGif(3));
        EXPECT_EQ(dialog->Selection(), 0);
        EXPECT_EQ(probe.Pos(ItemGif(1)), probe.Pos(PictureAt(3)));
        EXPECT_EQ(probe.Pos(ItemGif(3)), probe.Pos(PictureAt(1)));
        // Cleared so that the only sleep left is the 100 ms the press makes.
        clock.ClearSleeps();
        probe.Click(1030);
        ASSERT_EQ(owner.sent.size(), 1u);
        // Master presses send id 31 with the position where item 1 now lies, which is 3 after the
        // swap.
        EXPECT_EQ(Sent(0), Choice(31, 3));
        EXPECT_EQ(clock.Sleeps(), std::vector<uint32_t>{100});
        EXPECT_EQ(probe.LabelText(1029), QString());
        // Pressing empties the countdown label and stops timer 3.
        EXPECT_FALSE(clock.HasTimer(dialog.get(), 3));
        // Each waits with its button off; 田忌赛马 says so in a line.
        EXPECT_FALSE(probe.Button(1030)->isEnabled());
        // The waiting line is the last line in the picture game only.
        EXPECT_EQ(probe.Lines().back() == kSys + QStringLiteral("等待对方猜……"), g.pictures);

        // Turn 1: the client guessed position 2, item 1 lay at 3.
        Receive(TurnResult, {3, 2, 1});
        EXPECT_EQ(probe.Lines().back(),
                  kSys + QString::fromUtf8(g.guess) + QStringLiteral("[二]号位置,猜错了，还有 1 次机会"));
        // The guessed position's item is hidden; TJSM shows picture 181 there, and the others lay
        // marker 1099 over that position.
        EXPECT_FALSE(probe.Visible(ItemGif(2)));
        if (g.pictures) {
            EXPECT_TRUE(probe.Visible(PictureAt(2)));
            EXPECT_TRUE(probe.Shows(PictureAt(2), 181));
        } else {
            EXPECT_TRUE(probe.Visible(1099));
            EXPECT_EQ(probe.Pos(1099), probe.Pos(PictureAt(2)));
        }
        // The client missed, so the turn goes to the master: o in 1019, x in 1022.
        EXPECT_EQ(probe.LabelText(1019), QStringLiteral("o"));
        EXPECT_EQ(probe.LabelText(1022), QStringLiteral("x"));
        // The pause after a turn result lasts exactly 5000 ms: at 4999 the counter still reads
        // turn 1.
        clock.Advance(4999);
        EXPECT_EQ(probe.Text(1020), QStringLiteral("第1局 1/2"));
        clock.Advance(1);
        // The next turn: the items are back in their places, both buttons on.
        EXPECT_EQ(probe.Text(1020), QStringLiteral("第1局 2/2"));
        EXPECT_EQ(probe.Pos(ItemGif(1)), probe.Pos(PictureAt(1)));
        EXPECT_TRUE(probe.Visible(ItemGif(2)));
        EXPECT_FALSE(probe.Visible(PictureAt(2)));
        EXPECT_TRUE(probe.Button(1030)->isEnabled());

        // Turn 2 without moving anything: item 1 at position 1, and the client finds it.
        probe.Click(1030);
        EXPECT_EQ(Sent(1), Choice(31, 1));
        Receive(TurnResult, {1, 1, 0});
        EXPECT_EQ(probe.Lines().back(), kSys + QString::fromUtf8(g.guess) + QStringLiteral("[一]号位置,猜对了:("));
        EXPECT_EQ(probe.LabelText(1026), QStringLiteral("x"));
        Receive(BoutOver, {0, 1, 0});
        EXPECT_EQ(probe.LabelText(1028), QStringLiteral("负方"));
        EXPECT_EQ(probe.LabelText(1025), QStringLiteral("胜方"));
        // After the bout the counter resets at 5000 ms, but the end line and the owner's notice
        // wait until 6000 ms.
        clock.Advance(5000);
        EXPECT_EQ(probe.Text(1020), QStringLiteral("第1局 1/2"));
        EXPECT_EQ(owner.boutsOver, 0);
        clock.Advance(999);
        EXPECT_EQ(owner.boutsOver, 0);
        clock.Advance(1);
        // A loss, because the client found the item in the last turn; the server's BoutOver bytes
        // do not decide this line.
        EXPECT_EQ(probe.Lines().back(), kSys + QStringLiteral("你输了，呜呜……"));
        EXPECT_EQ(owner.boutsOver, 1);
        EXPECT_TRUE(probe.Button(1030)->isEnabled());
        EXPECT_FALSE(clock.HasTimer(dialog.get(), 2));
        EXPECT_TRUE(boxes.Texts().isEmpty());
        // The owner is shared across loop passes and Open does not reset this count.
        owner.boutsOver = 0;
    }
}

TEST_F(HideGuess, WholeBoutAsClient)
{
    for (const Game& g : kGames) {
        SCOPED_TRACE(g.name);
        Open(g, 2);
        EXPECT_FALSE(probe.Visible(1030));
        Receive(FirstBout);
        Receive(MasterChosen);
        clock.Advance(1000);
        // One second after the master has hidden, 179 seconds remain.
        EXPECT_EQ(probe.Lines().back(), kSys + QStringLiteral("对方已经藏好牌了，你还有179秒的时间!"));

        // A pick replaced by another.
        if (g.pictures) {
            for (int position = 1; position <= 3; ++position)
                EXPECT_TRUE(probe.Visible(PictureAt(position)));
            EXPECT_FALSE(probe.Visible(ItemGif(1)));
            probe.Click(PictureAt(2));
            EXPECT_TRUE(probe.Shows(PictureAt(2), 181));
            probe.Click(PictureAt(3));
            EXPECT_TRUE(probe.Shows(PictureAt(2), 180));
            EXPECT_TRUE(probe.Shows(PictureAt(3), 183));
        } else {
            probe.Click(ItemGif(2));
            EXPECT_TRUE(probe.Gif(ItemGif(2))->Paused());
            probe.Click(ItemGif(3));
            EXPECT_FALSE(probe.Gif(ItemGif(2))->Paused());
            EXPECT_TRUE(probe.Gif(ItemGif(3))->Paused());
            EXPECT_TRUE(PickMark()->isVisible());
            EXPECT_EQ(PickMark()->geometry(), dialog->Control(ItemGif(3))->geometry());
        }
        EXPECT_EQ(dialog->Selection(), 3);
        probe.Click(1031);
        ASSERT_EQ(owner.sent.size(), 1u);
        // Client presses send id 32 with the picked position.
        EXPECT_EQ(Sent(0), Choice(32, 3));
        EXPECT_EQ(probe.LabelText(1029), QString());
        EXPECT_FALSE(probe.Button(1031)->isEnabled());

        // Turn 1: hidden at 1, guessed 3; the top item is shown where it was.
        Receive(TurnResult, {1, 3, 1});
        EXPECT_EQ(probe.Lines().back(),
                  kSys + QString::fromUtf8(g.hidden) + QStringLiteral("[一]号位置,猜错了，还有 1 次机会"));
        // The top item is revealed where it was hidden, position 1 here: GIF 1050 in TJSM, marker
        // 1099 in the others.
        const int marker = g.pictures ? 1050 : 1099;
        EXPECT_TRUE(probe.Visible(marker));
        EXPECT_EQ(probe.Pos(marker), probe.Pos(PictureAt(1)));
        EXPECT_FALSE(probe.Visible(g.pictures ? PictureAt(1) : ItemGif(1)));
        clock.Advance(5000);
        EXPECT_EQ(probe.Text(1020), QStringLiteral("第1局 2/2"));
        EXPECT_TRUE(probe.Button(1031)->isEnabled());
        // After the pause the pick is cleared, the reveal hides again and the position's own
        // control returns.
        EXPECT_EQ(dialog->Selection(), 0);
        EXPECT_FALSE(probe.Visible(g.pictures ? 1050 : 1099));
        EXPECT_TRUE(probe.Visible(g.pictures ? PictureAt(1) : ItemGif(1)));
        if (!g.pictures) {
            EXPECT_FALSE(probe.Gif(ItemGif(3))->Paused());
            EXPECT_FALSE(PickMark()->isVisible());
        }

        // Turn 2: found at 2; the bout goes to the client.
        Receive(TurnResult, {2, 2, 0});
        EXPECT_EQ(probe.Lines().back(), kSys + QString::fromUtf8(g.hidden) + QStringLiteral("[二]号位置,猜对了:)"));
        EXPECT_EQ(probe.LabelText(1023), QStringLiteral("o"));
        Receive(BoutOver, {0, 1, 0});
        // 5000 ms of turn pause plus 1000 ms before the bout's end line.
        clock.Advance(6000);
        EXPECT_EQ(probe.Lines().back(), kSys + QStringLiteral("你赢了，呵呵！"));
        EXPECT_EQ(owner.boutsOver, 1);
        owner.boutsOver = 0;
    }
}

// A hidden position of 0 means nothing was hidden.
TEST_F(HideGuess, NothingHiddenReadsPerGame)
{
    // Turn result: hidden 0, guessed 2, one chance left.
    struct Case {
        const Game& game;
        uint8_t role;
        QString line;
    };
    const Case cases[] = {
        {kGames[0], 1, QStringLiteral("对方猜'上等马'藏在[二]号位置,猜对了:(")},
        {kGames[0], 2, QStringLiteral("猜对了:)")},
        // The other two count no hidden item as the client's miss.
        {kGames[1], 1, QStringLiteral("对方猜'华容道'在[二]号位置,猜错了，还有 1 次机会")},
        {kGames[1], 2, QStringLiteral("猜错了，还有 1 次机会")},
        {kGames[2], 1, QStringLiteral("对方猜'红花'藏在[二]号位置,猜错了，还有 1 次机会")},
        {kGames[2], 2, QStringLiteral("猜错了，还有 1 次机会")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game.name) + (c.role == 1 ? " master" : " client"));
        Open(c.game, c.role);
        Receive(FirstBout);
        Receive(TurnResult, {0, 2, 1});
        // The master's line names the guessed position; the client's line holds only the verdict.
        EXPECT_EQ(probe.Lines().back(), kSys + c.line);
        // The turn marks give such a turn to the client in every game.
        EXPECT_EQ(probe.LabelText(1022), QStringLiteral("o"));
        if (c.role == 2) {
            // Nothing to reveal.
            EXPECT_FALSE(probe.Visible(c.game.pictures ? 1050 : 1099));
        }
    }
}

TEST_F(HideGuess, MasterCursorsFollowTheSelection)
{
    for (const Game& g : kGames) {
        SCOPED_TRACE(g.name);
        Open(g, 1);
        Receive(FirstBout);
        for (int item = 1; item <= 3; ++item)
            EXPECT_TRUE(probe.HasCursor(ItemGif(item), res::IDC_PICK_NOTHING));
        probe.Click(ItemGif(2));
        EXPECT_TRUE(probe.HasCursor(ItemGif(2), res::IDC_PICK_SELECTED));
        EXPECT_TRUE(probe.HasCursor(ItemGif(1), res::IDC_PICK_SWAP));
        // The same item twice: nothing selected any more.
        probe.Click(ItemGif(2));
        EXPECT_EQ(dialog->Selection(), 0);
        for (int item = 1; item <= 3; ++item)
            EXPECT_TRUE(probe.HasCursor(ItemGif(item), res::IDC_PICK_NOTHING));
        EXPECT_TRUE(boxes.Texts().isEmpty());
    }
}

// Clicks and presses made before FirstBout.
TEST_F(HideGuess, ButtonsAndPicksBeforeTheBout)
{
    // 情缘's buttons and the GIF picks of 华容道 and 情缘 do not wait for the bout.
    struct Case {
        const Game& game;
        bool buttonsSend;
    };
    for (const Case& c : {Case{kGames[0], false}, Case{kGames[1], false}, Case{kGames[2], true}}) {
        SCOPED_TRACE(c.game.name);
        Open(c.game, 1);
        probe.Click(ItemGif(1));
        // The picture game ignores picks before the bout; the GIF games take them.
        EXPECT_EQ(dialog->Selection(), c.game.pictures ? 0 : 1);
        probe.Click(1030);
        // Only QINGYUAN sends a choice before the bout.
        EXPECT_EQ(owner.sent.size(), c.buttonsSend ? 1u : 0u);
        // What was sent before the bout is no choice of a turn: the button stays on.
        EXPECT_TRUE(probe.Button(1030)->isEnabled());

        // Reopening also empties owner.sent, so the client's count starts again at zero.
        Open(c.game, 2);
        probe.Click(c.game.pictures ? PictureAt(2) : ItemGif(2));
        EXPECT_EQ(dialog->Selection(), c.game.pictures ? 0 : 2);
        probe.Click(1031);
        EXPECT_EQ(owner.sent.size(), c.buttonsSend ? 1u : 0u);
        EXPECT_TRUE(probe.Button(1031)->isEnabled());
    }
}

// The opponent leaves after the press, before the turn's result: the next game starts
// with the button on, not off until a countdown runs out.
TEST_F(HideGuess, APressBeforeTheOpponentLeftLeavesTheButtonOnForTheNextGame)
{
    for (const Game& g : kGames) {
        for (uint8_t role : {1, 2}) {
            SCOPED_TRACE(std::string(g.name) + (role == 1 ? " master" : " client"));
            Open(g, role);
            const int button = role == 1 ? 1030 : 1031;
            // Two games run on one dialog without reopening, so owner.sent holds one choice after
            // the first game and two after the second.
            for (size_t game = 1; game <= 2; ++game) {
                Receive(FirstBout);
                if (role == 2)
                    probe.Click(g.pictures ? PictureAt(2) : ItemGif(2));
                EXPECT_TRUE(probe.Button(button)->isEnabled()) << "game " << game;
                probe.Click(button);
                ASSERT_EQ(owner.sent.size(), game);
                // The data names the leaving seat; 3 - role is the other seat, 1 for a client and
                // 2 for a master.
                Receive(net::GameMsg::PlayerLeft, {static_cast<uint8_t>(3 - role)});
            }
        }
    }
}

TEST_F(HideGuess, ASecondPressInATurnSendsNothing)
{
    for (const Game& g : kGames) {
        for (uint8_t role : {1, 2}) {
            SCOPED_TRACE(std::string(g.name) + (role == 1 ? " master" : " client"));
            Open(g, role);
            Receive(FirstBout);
            const int button = role == 1 ? 1030 : 1031;
            if (role == 2)
                probe.Click(g.pictures ? PictureAt(2) : ItemGif(2));
            probe.Click(button);
            probe.Click(button);
            // The second press in the same turn adds nothing to owner.sent.
            ASSERT_EQ(owner.sent.size(), 1u);
            EXPECT_FALSE(probe.Button(button)->isEnabled());
            // The turn's result and its pause give the next turn its press.
            Receive(TurnResult, {1, 2, 1});
            clock.Advance(5000);
            EXPECT_TRUE(probe.Button(button)->isEnabled());
            if (role == 2)
                probe.Click(g.pictures ? PictureAt(3) : ItemGif(3));
            probe.Click(button);
            EXPECT_EQ(owner.sent.size(), 2u);
        }
    }
}

TEST_F(HideGuess, GuessWithoutSelectionIsRefused)
{
    for (const Game& g : kGames) {
        SCOPED_TRACE(g.name);
        Open(g, 2);
        Receive(FirstBout);
        probe.Click(1031);
        // The refusal shows exactly one box, sends nothing and keeps the button on.
        EXPECT_EQ(boxes.Texts(), QStringList{QString::fromUtf8(g.noSelection)});
        EXPECT_TRUE(owner.sent.empty());
        EXPECT_TRUE(probe.Button(1031)->isEnabled());
    }
}

TEST_F(HideGuess, BoutOverLineComparesTheLastTurnOnly)
{
    struct Case {
        const char* name;
        uint8_t role;
        std::vector<uint8_t> lastTurn;
        QString line;
    };
    // The first turn {1, 2, 1} is a miss, so the last turn alone decides the line: a miss wins it
    // for the master, a find wins it for the client, and nothing hidden (0) counts as the client's
    // miss in HUARONG.
    const Case cases[] = {
        {"master, missed", 1, {2, 3, 0}, QStringLiteral("你赢了，呵呵！")},
        {"master, found", 1, {2, 2, 0}, QStringLiteral("你输了，呜呜……")},
        {"client, found", 2, {3, 3, 0}, QStringLiteral("你赢了，呵呵！")},
        {"client, nothing hidden", 2, {0, 1, 0}, QStringLiteral("你输了，呜呜……")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(kGames[1], c.role);
        Receive(FirstBout);
        Receive(TurnResult, {1, 2, 1});
        clock.Advance(5000);
        Receive(TurnResult, c.lastTurn);
        // The bout result of the server does not change the line.
        Receive(BoutOver, {1, 1, 0});
        // 5000 ms of turn pause plus 1000 ms before the end line.
        clock.Advance(6000);
        EXPECT_EQ(probe.Lines().back(), kSys + c.line);
    }
}

TEST_F(HideGuess, ErrorsNameTheGameClass)
{
    struct Case {
        const Game& game;
        const char* className;
    };
    for (const Case& c : {Case{kGames[0], "CPureClientTJSM"}, Case{kGames[1], "CPureClientHUARONG"},
                          Case{kGames[2], "CPureClientQINGYUAN"}}) {
        SCOPED_TRACE(c.className);
        Open(c.game, 1);
        // Message id 99 is unknown to these dialogs, and MasterChosen is wrong for a master; each
        // raises one box naming the game's class.
        Receive(99);
        Receive(MasterChosen);
        const QString name = QString::fromLatin1(c.className);
        EXPECT_EQ(boxes.Texts(), QStringList({name + QStringLiteral("::RcvMsg 收到不名消息ID=99"),
                                              QStringLiteral("ERROR ") + name + QStringLiteral("::OnMasterSelected 消息发错了！")}));
        // Negative points are shown as they are.
        dialog->SetPoints(-25);
        EXPECT_EQ(probe.Text(1021), QStringLiteral("-25"));
    }
}

TEST_F(HideGuess, TheProgramMakesThisDialogForEachGame)
{
    for (const auto& [type, className] : {std::pair{1, "CPureClientTJSM"}, std::pair{9, "CPureClientHUARONG"},
                                          std::pair{6, "CPureClientQINGYUAN"}}) {
        SCOPED_TRACE(className);
        // MakeGameDialog builds the dialog from the game's row in net::FindGame; types 1, 9 and 6
        // must all give a CHideGuessClient.
        const std::unique_ptr<CPureGameClientBase> made = MakeGameDialog(*net::FindGame(type));
        ASSERT_NE(dynamic_cast<CHideGuessClient*>(made.get()), nullptr);
        EXPECT_STREQ(made->ClassName(), className);
    }
}

} // namespace
