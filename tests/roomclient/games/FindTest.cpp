// The three find dialogs driven by scripted game messages on the manual clock: whole
// bouts in both roles with the reveal on its 100 ms ticks, the master's arranging with
// its click sound, the client's covers, message 31's bytes and each game's texts.
#include "DialogProbe.h"
#include "FakeGameOwner.h"
#include "GameMessages.h"

#include "platform/Sound.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/RecordingMessageBoxes.h"
#include "res/ResourceIds.h"
#include "roomclient/games/FindClient.h"
#include "roomclient/games/GameDialogs.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using net::GameMsg::BoutOver;
using net::GameMsg::ClientChosen;
using net::GameMsg::FirstBout;
using net::GameMsg::MasterChosen;
using net::GameMsg::TurnResult;

const QString kMe = QStringLiteral("tavik");
const QString kOther = QStringLiteral("lina");
// Prefix of every system line in the chat box. LastMessage cuts the text at its last occurrence,
// so the result keeps the prefix.
const QString kSys = QStringLiteral("[系统消息]:");

// Installs itself as the platform sound for its lifetime and puts the previous one back on
// destruction, collecting each requested path in played.
class RecordingSound : public platform::Sound {
public:
    RecordingSound() : previous_(platform::SetSound(this)) {}
    ~RecordingSound() override { platform::SetSound(previous_); }
    void PlaySound(const QString& relativePath) override { played.push_back(relativePath); }

    QStringList played;

private:
    platform::Sound* previous_;
};

// One row per find game. The four-element arrays are indexed by item number minus one, so item n's
// picture is items[n - 1].
struct Game {
    const char* name;
    uint8_t type;
    uint8_t target;                   // the target item
    std::array<int, 4> items;         // item pictures
    std::array<int, 4> selected;      // selected item pictures
    std::array<int, 4> positions;     // position pictures
    std::array<const char*, 4> names;
    const char* clientLine;
    const char* clientChances;  // with %1
    const char* masterLine;
    int masterLineMs;  // after message 35
};

// The type byte picks the game through FindFindGame. masterLineMs is 200 ms for the first row and
// 1600 ms for the other two.
const Game kGames[] = {
    {"NUOMAN", 10, 1, {209, 211, 213, 215}, {210, 212, 214, 216}, {205, 206, 207, 208},
     {"弱兵", "重兵", "重兵", "重兵"}, "您选的是 '", " 还剩下%1次机会……", "对方选了 '", 200},
    {"SANXIAO", 7, 3, {190, 200, 198, 192}, {191, 201, 199, 193}, {194, 195, 196, 197},
     {"春香", "夏香", "秋香", "冬香"}, "您点的是 '", " 还剩下%1次机会……", "伯虎选了 '", 1600},
    {"SDBGJ", 2, 1, {161, 163, 167, 165}, {162, 164, 168, 166}, {263, 261, 262, 260},
     {"白骨精", "老妪", "商人", "美女"}, "猴哥，您打到了 '", " 还剩下%1棒……", "孙悟空打到了 '", 1600},
};

class Find : public ::testing::Test {
protected:
    // Starts a fresh dialog for g in role 1 (master) or 2 (client). Replacing the pointer destroys
    // the previous dialog. The recorded sends, boxes and sounds are emptied, but the owner's
    // counters are kept.
    void Open(const Game& g, uint8_t role)
    {
        owner.sent.clear();
        boxes.Clear();
        sound.played.clear();
        dialog = std::make_unique<CFindClient>(*games::FindFindGame(g.type));
        dialog->Create();
        dialog->show();
        probe.dialog = dialog.get();
        dialog->SetSeatInfo(role, Player(kMe, 300));
        // kMe takes the seat matching role: the first seat for the master, the second for the
        // client.
        dialog->SetDeskInfo(&owner, role == 1 ? Desk(kMe, kOther) : Desk(kOther, kMe));
    }
    void Receive(uint8_t id, std::vector<uint8_t> data = {}) { dialog->RcvMsg(Relayed(id, std::move(data))); }
    // Position p's picture is control 999 + p, so positions 1 to 4 are controls 1000 to 1003.
    // Covers follow the same pattern starting from 1050.
    static int PictureAt(int position) { return 999 + position; }
    static int CoverAt(int position) { return 1049 + position; }
    // The last system message, with the line feeds it carries.
    QString LastMessage() const
    {
        const QString text = qobject_cast<QPlainTextEdit*>(dialog->Control(1040))->toPlainText();
        return text.mid(text.lastIndexOf(kSys));
    }
    // Whether the four positions show the item pictures of `items` (诺曼底登陆's three
    // 重兵 look alike, so the other two games tell them apart).
    bool ShowsItems(const Game& g, std::array<int, 4> items) const
    {
        // items[p - 1] is an item number from 1 to 4. For {4, 2, 3, 1}, position 1 must show
        // g.items[3].
        for (int p = 1; p <= 4; ++p)
            if (!probe.Shows(PictureAt(p), g.items[items[p - 1] - 1]))
                return false;
        return true;
    }

    // Members are destroyed in reverse order, so the dialog goes before the owner, sound, boxes
    // and clock it was handed or set timers on.
    platform::ManualClock clock;
    platform::RecordingMessageBoxes boxes;
    RecordingSound sound;
    FakeGameOwner owner;
    std::unique_ptr<CFindClient> dialog;
    DialogProbe probe;
};

TEST_F(Find, WholeBoutAsMaster)
{
    for (const Game& g : kGames) {
        SCOPED_TRACE(g.name);
        Open(g, 1);
        // The client's button stays hidden in the master role.
        EXPECT_FALSE(probe.Visible(1031));
        EXPECT_TRUE(ShowsItems(g, {1, 2, 3, 4}));
        Receive(FirstBout);
        // Label 1020 shows the bout, then the turn out of three.
        EXPECT_EQ(probe.Text(1020), QStringLiteral("第1局 1/3"));

        // Swap 1 and 4: only the first click of the selection clicks.
        probe.Click(PictureAt(1));
        EXPECT_TRUE(probe.Shows(PictureAt(1), g.selected[0]));
        EXPECT_EQ(sound.played, QStringList{QStringLiteral("sound\\Click.wav")});
        probe.Click(PictureAt(4));
        EXPECT_TRUE(ShowsItems(g, {4, 2, 3, 1}));
        EXPECT_EQ(sound.played.size(), 1);
        Receive(ClientChosen);
        clock.Advance(1000);
        probe.Click(1030);
        ASSERT_EQ(owner.sent.size(), 1u);
        // Where the target item sits after the swap. Item 1 moved to position 4, while item 3
        // stayed at position 3.
        const uint8_t target = g.target == 1 ? 4 : 3;
        // Eight header bytes, the third matching the five that follow. Those five are the target
        // position, then the item number at each position.
        EXPECT_EQ(owner.sent[0], (std::vector<uint8_t>{31, 0, 5, 0, 0, 0, 0, 0, target, 4, 2, 3, 1}));
        EXPECT_FALSE(probe.Button(1030)->isEnabled());
        // Sending also empties the countdown label.
        EXPECT_EQ(probe.LabelText(1029), QString());

        // The client picked position 2, which does not hold the target.
        Receive(TurnResult, {4, 2, 3, 1, target, 2, 2});
        // The result reads: the arrangement, the target position, the chosen position 2, then the
        // count the line reports (2 gives 还可以有2次). The miss marks the master's turn-1 label with
        // o.
        EXPECT_EQ(probe.LabelText(1019), QStringLiteral("o"));
        // The chosen position keeps its item picture until masterLineMs, then turns to its
        // position picture as the line appears.
        clock.Advance(g.masterLineMs - 100);
        EXPECT_TRUE(probe.Shows(PictureAt(2), g.items[1]));
        clock.Advance(100);
        EXPECT_TRUE(probe.Shows(PictureAt(2), g.positions[1]));
        EXPECT_EQ(LastMessage(), kSys + QString::fromUtf8(g.masterLine) + QString::fromUtf8(g.names[1]) +
                                     QStringLiteral("'\n 还可以有2次……"));
        // The turn ends 4100 ms after the result. This step reaches 4000 ms in total with the
        // label unchanged, and the next 100 ms starts turn 2.
        clock.Advance(4100 - g.masterLineMs - 100);
        EXPECT_EQ(probe.Text(1020), QStringLiteral("第1局 1/3"));
        clock.Advance(100);
        // The next turn: the identity arrangement again, the button back on.
        EXPECT_EQ(probe.Text(1020), QStringLiteral("第1局 2/3"));
        EXPECT_TRUE(ShowsItems(g, {1, 2, 3, 4}));
        EXPECT_TRUE(probe.Button(1030)->isEnabled());
        EXPECT_FALSE(clock.HasTimer(dialog.get(), 1));

        // Turn 2: found; the line ends with the item's name.
        probe.Click(1030);
        // In the identity arrangement, the target's position equals its item number.
        const uint8_t home = g.target;
        EXPECT_EQ(owner.sent[1], (std::vector<uint8_t>{31, 0, 5, 0, 0, 0, 0, 0, home, 1, 2, 3, 4}));
        Receive(TurnResult, {1, 2, 3, 4, home, home, 1});
        clock.Advance(g.masterLineMs);
        EXPECT_EQ(LastMessage(), kSys + QString::fromUtf8(g.masterLine) +
                                     QString::fromUtf8(g.names[home - 1]) + QStringLiteral("'\n"));
        // A second byte of 1 makes the client the winner, so the master's result label reads 负方
        // and the later line says 你输了.
        Receive(BoutOver, {0, 1, 0});
        EXPECT_EQ(probe.LabelText(1028), QStringLiteral("负方"));
        // The owner hears of the bout's end exactly 6000 ms after the result, not a millisecond
        // earlier.
        clock.Advance(5999);
        EXPECT_EQ(owner.boutsOver, 0);
        clock.Advance(1);
        EXPECT_EQ(owner.boutsOver, 1);
        EXPECT_EQ(LastMessage(), kSys + QStringLiteral("你输了，呜呜…"));
        // The bout-over step puts the turn count back to 1.
        EXPECT_EQ(probe.Text(1020), QStringLiteral("第1局 1/3"));
        EXPECT_FALSE(clock.HasTimer(dialog.get(), 2));
        EXPECT_TRUE(boxes.Texts().isEmpty());
        // The owner outlives each pass of the loop, and Open does not reset its counters.
        owner.boutsOver = 0;
    }
}

TEST_F(Find, WholeBoutAsClient)
{
    for (const Game& g : kGames) {
        SCOPED_TRACE(g.name);
        Open(g, 2);
        // The master's button stays hidden for the client, and every position starts covered.
        EXPECT_FALSE(probe.Visible(1030));
        for (int p = 1; p <= 4; ++p) {
            EXPECT_TRUE(probe.Visible(CoverAt(p)));
            EXPECT_FALSE(probe.Visible(PictureAt(p)));
        }
        Receive(FirstBout);
        Receive(MasterChosen);

        // Cover 2, then cover 3: cover 2 is back and animated, picture 3 shows.
        probe.Click(CoverAt(2));
        // Picking a cover uncovers that position and shows its position picture.
        EXPECT_TRUE(probe.Visible(PictureAt(2)));
        EXPECT_TRUE(probe.Shows(PictureAt(2), g.positions[1]));
        probe.Click(CoverAt(3));
        EXPECT_TRUE(probe.Visible(CoverAt(2)));
        EXPECT_FALSE(probe.Gif(CoverAt(2))->Paused());
        EXPECT_FALSE(probe.Visible(PictureAt(2)));
        EXPECT_TRUE(probe.Visible(PictureAt(3)));
        EXPECT_FALSE(probe.Visible(CoverAt(3)));
        probe.Click(1031);
        ASSERT_EQ(owner.sent.size(), 1u);
        // Message 32 carries a single byte after the header: the picked position, 3.
        EXPECT_EQ(owner.sent[0], (std::vector<uint8_t>{32, 0, 1, 0, 0, 0, 0, 0, 3}));
        EXPECT_FALSE(probe.Button(1031)->isEnabled());
        // Timer 3 is the countdown timer, as the base test of StopTheCountdown shows. Pressing
        // leaves it stopped.
        EXPECT_FALSE(clock.HasTimer(dialog.get(), 3));

        // The master's arrangement: 3 2 4 1; the target is elsewhere than 3.
        const std::vector<uint8_t> items{3, 2, 4, 1};
        // In 3 2 4 1, item 1 lies at position 4 and item 3 at position 1. Position 3 holds item 4
        // either way, so the pick misses.
        const uint8_t target = g.target == 1 ? 4 : 1;
        std::vector<uint8_t> result = items;
        // Appends the target position, the chosen position 3 and one chance left.
        result.insert(result.end(), {target, 3, 1});
        Receive(TurnResult, result);
        // Positions open at 100, 300, 500 and 700 ms.
        for (int p = 1; p <= 4; ++p) {
            clock.Advance(p == 1 ? 100 : 200);
            SCOPED_TRACE(p);
            EXPECT_TRUE(probe.Visible(PictureAt(p)));
            EXPECT_TRUE(probe.Shows(PictureAt(p), g.items[items[p - 1] - 1]));
            EXPECT_FALSE(probe.Visible(CoverAt(p)));
        }
        // The line lands 200 ms after the last position opens, at 900 ms, and not at 800.
        clock.Advance(100);
        const QString lineBefore = LastMessage();
        clock.Advance(100);
        EXPECT_NE(LastMessage(), lineBefore);
        // Uses names[3] because the picked position 3 holds item 4.
        EXPECT_EQ(LastMessage(), kSys + QString::fromUtf8(g.clientLine) + QString::fromUtf8(g.names[3]) +
                                     QStringLiteral("'\n") + QString::fromUtf8(g.clientChances).arg(1));
        // 3100 ms more brings the total to 4000. The next turn starts at 4100 ms, as in the
        // master's bout.
        clock.Advance(4100 - 900 - 100);
        EXPECT_EQ(probe.Text(1020), QStringLiteral("第1局 1/3"));
        clock.Advance(100);
        EXPECT_EQ(probe.Text(1020), QStringLiteral("第1局 2/3"));
        EXPECT_TRUE(probe.Button(1031)->isEnabled());
        for (int p = 1; p <= 4; ++p) {
            EXPECT_TRUE(probe.Visible(CoverAt(p)));
            EXPECT_FALSE(probe.Visible(PictureAt(p)));
        }

        // Turn 2: the pick hits; no chances are mentioned.
        probe.Click(CoverAt(1));
        probe.Click(1031);
        // The target item sits at position 1, which is both the target position and the pick.
        Receive(TurnResult, {g.target, 2, 3, 4, 1, 1, 1});
        clock.Advance(900);
        EXPECT_EQ(LastMessage(), kSys + QString::fromUtf8(g.clientLine) +
                                     QString::fromUtf8(g.names[g.target - 1]) + QStringLiteral("'\n"));
        EXPECT_EQ(probe.LabelText(1023), QStringLiteral("o"));
        Receive(BoutOver, {0, 1, 0});
        // 6000 ms after the result, the owner is told and the winning line shows.
        clock.Advance(6000);
        EXPECT_EQ(LastMessage(), kSys + QStringLiteral("恭喜，你赢了！"));
        EXPECT_EQ(owner.boutsOver, 1);
        owner.boutsOver = 0;
    }
}

TEST_F(Find, ArrangingAndCursors)
{
    const Game& g = kGames[0];
    Open(g, 1);
    // Before the bout nothing can be picked.
    probe.Click(PictureAt(2));
    // Selection 0 means no picture is selected.
    EXPECT_EQ(dialog->Selection(), 0);
    EXPECT_TRUE(sound.played.isEmpty());
    Receive(FirstBout);
    // With nothing selected, every picture shows the pick-nothing cursor. One selection turns it
    // to selected on that picture and to swap on the others.
    EXPECT_TRUE(probe.HasCursor(PictureAt(1), res::IDC_PICK_NOTHING));
    probe.Click(PictureAt(2));
    EXPECT_TRUE(probe.HasCursor(PictureAt(2), res::IDC_PICK_SELECTED));
    EXPECT_TRUE(probe.HasCursor(PictureAt(3), res::IDC_PICK_SWAP));
    // The same picture twice: cancelled, silently.
    probe.Click(PictureAt(2));
    EXPECT_EQ(dialog->Selection(), 0);
    EXPECT_TRUE(probe.Shows(PictureAt(2), g.items[1]));
    EXPECT_EQ(sound.played.size(), 1);
    EXPECT_TRUE(probe.HasCursor(PictureAt(2), res::IDC_PICK_NOTHING));
    // A new selection clicks again.
    probe.Click(PictureAt(3));
    EXPECT_EQ(sound.played.size(), 2);
    // The bout result takes the cursors away.
    Receive(BoutOver, {1, 0, 0});
    EXPECT_EQ(probe.Picture(PictureAt(3))->cursor().shape(), Qt::ArrowCursor);
    // The cursor is unset, not merely given an arrow shape.
    EXPECT_FALSE(probe.Picture(PictureAt(3))->testAttribute(Qt::WA_SetCursor));
}

TEST_F(Find, ButtonsWaitForTheBoutAndASelection)
{
    for (const Game& g : kGames) {
        SCOPED_TRACE(g.name);
        Open(g, 2);
        probe.Click(CoverAt(1));
        // Before the bout a press sends nothing, even with a cover picked.
        probe.Click(1031);
        EXPECT_TRUE(owner.sent.empty());
        // Reopening empties the sends and boxes, so each stage is checked on its own.
        Open(g, 2);
        Receive(FirstBout);
        probe.Click(1031);
        // Inside the bout but with no cover picked, the press only opens a box.
        EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("请选择一个位置")});
        EXPECT_TRUE(owner.sent.empty());
        Open(g, 1);
        probe.Click(1030);
        EXPECT_TRUE(owner.sent.empty());
    }
}

// The opponent leaves after the press, before the turn's result: the next game starts
// with the button on, not off until a countdown runs out.
TEST_F(Find, APressBeforeTheOpponentLeftLeavesTheButtonOnForTheNextGame)
{
    for (const Game& g : kGames) {
        for (uint8_t role : {1, 2}) {
            SCOPED_TRACE(std::string(g.name) + (role == 1 ? " master" : " client"));
            Open(g, role);
            // The master presses 1030 and the client presses 1031.
            const int button = role == 1 ? 1030 : 1031;
            for (size_t game = 1; game <= 2; ++game) {
                Receive(FirstBout);
                // The client must pick a cover, or the press would only raise a box.
                if (role == 2)
                    probe.Click(CoverAt(2));
                EXPECT_TRUE(probe.Button(button)->isEnabled()) << "game " << game;
                probe.Click(button);
                // Open ran once for both games, so the count grows by one per game: 1, then 2.
                ASSERT_EQ(owner.sent.size(), game);
                // The byte is the leaving seat's role. 3 - role is the other side: 2 for the
                // master and 1 for the client.
                Receive(net::GameMsg::PlayerLeft, {static_cast<uint8_t>(3 - role)});
            }
        }
    }
}

TEST_F(Find, TurnResultWithPositionsAndItemsOutOfRange)
{
    Open(kGames[0], 2);
    Receive(FirstBout);
    // Items 0 and 9 and a chosen position 7: no picture, no name, no crash.
    Receive(TurnResult, {0, 9, 1, 2, 1, 7, 2});
    // 900 ms covers the whole client reveal and its line.
    clock.Advance(900);
    EXPECT_TRUE(probe.Picture(PictureAt(1))->pixmap().isNull());
    // Position 3 holds item 1, the first valid number.
    EXPECT_TRUE(probe.Shows(PictureAt(3), kGames[0].items[0]));
    // Chosen position 7 has no item, so the name between the quotes is empty while the chances
    // still show.
    EXPECT_EQ(LastMessage(), kSys + QStringLiteral("您选的是 ''\n 还剩下2次机会……"));
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

TEST_F(Find, ErrorsNameTheGameClass)
{
    const char* names[] = {"CPureClientNUOMAN", "CPureClientSANXIAO", "CPureClientSDBGJ"};
    for (size_t i = 0; i < std::size(kGames); ++i) {
        SCOPED_TRACE(names[i]);
        Open(kGames[i], 2);
        // 44 is unknown to the find dialog, and ClientChosen is the master's message, wrong for a
        // client. Both boxes carry the game's class name.
        Receive(44);
        Receive(ClientChosen);
        const QString name = QString::fromLatin1(names[i]);
        EXPECT_EQ(boxes.Texts(), QStringList({name + QStringLiteral("::RcvMsg 收到不名消息ID=44"),
                                              QStringLiteral("ERROR ") + name + QStringLiteral("::OnClientSelected 消息发错了！")}));
    }
}

TEST_F(Find, TheProgramMakesThisDialogForEachGame)
{
    for (const auto& [type, className] : {std::pair{10, "CPureClientNUOMAN"}, std::pair{7, "CPureClientSANXIAO"},
                                          std::pair{2, "CPureClientSDBGJ"}}) {
        SCOPED_TRACE(className);
        // The program's factory, not this fixture's Open, builds the dialog from the game entry.
        const std::unique_ptr<CPureGameClientBase> made = MakeGameDialog(*net::FindGame(type));
        ASSERT_NE(dynamic_cast<CFindClient*>(made.get()), nullptr);
        EXPECT_STREQ(made->ClassName(), className);
    }
}

} // namespace
