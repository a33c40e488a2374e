/*
 * Tests the chat control by driving its input, receiver box, send button and incoming-record entry
 * point, then checking the encoded records it emits and the coloured lines it adds to its history.
 * SetUp builds a fresh control with key 5 for each test and collects every record from
 * ChatRecordReady into `sent`, so a test can check both what went out and what was shown. Helpers
 * read the history as plain text or as per-character colours of its last non-empty line. Refused
 * sends are checked through the recorded message-box texts, never through the history.
 */
#include "roomclient/ChatCtrl.h"

#include "controls/MyEdit.h"
#include "controls/SWComboBox.h"
#include "net/ChatRecord.h"
#include "platform/testing/RecordingMessageBoxes.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds the bytes of an incoming chat line through the same encoder the control's records are
// decoded with, so received-line tests need no hand-written byte layouts.
std::vector<uint8_t> Line(uint8_t type, uint16_t sender, uint16_t receiver, const char* text)
{
    net::ChatRecord chat;
    chat.lineType = type;
    chat.sender = sender;
    chat.receiver = receiver;
    chat.text = text;
    return net::Encoded(chat);
}

class ChatCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The top widget is shown so that children get real geometry and key events reach the
        // input.
        top = std::make_unique<QWidget>();
        top->resize(220, 260);
        top->show();
        chat = new CChatCtrl;
        // The 200 by 245 rectangle is what the layout test's child rectangles add up to: 195 for
        // the history, 25 for the input and 25 for the button row.
        chat->Create(QRect(0, 0, 200, 245), top.get(), 103);
        // Key 5 is "me": lines from or to 5 are shown with the own-name label, and the receiver
        // list entry with key 5 is refused as talking to oneself.
        chat->SetMyKey(5);
        // Copies each emitted span into a vector of its own, so a record can still be compared
        // after the signal returns.
        QObject::connect(chat, &CChatCtrl::ChatRecordReady,
                         [this](std::span<const uint8_t> r) { sent.emplace_back(r.begin(), r.end()); });
    }
    QString History() const { return chat->History()->toPlainText(); }
    QString LastLine() const
    {
        // Skipping empty parts keeps a trailing newline in the history from turning the last line
        // into an empty string.
        const QStringList lines = History().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return lines.isEmpty() ? QString() : lines.last();
    }
    // The colour of the character at `index` of the last line.
    QColor ColourAt(int index) const
    {
        QTextBlock block = chat->History()->document()->lastBlock();
        // Steps back over empty trailing blocks so the index points into the same line that
        // LastLine returns.
        while (block.isValid() && block.text().isEmpty())
            block = block.previous();
        QTextCursor cursor(block);
        // The +1 is needed because a QTextCursor reports the format of the character just before
        // its position. Index 0 therefore reads the first character of the line.
        cursor.setPosition(block.position() + index + 1);
        return cursor.charFormat().foreground().color();
    }
    void Type(const QString& text, const QString& receiver = {})
    {
        // Only fills in the fields. Sending is left to each test, whether by Send, the Return key
        // or a click.
        chat->Input()->setPlainText(text);
        chat->ReceiverBox()->setEditText(receiver);
    }

    // Collects the text of every message box the control raises. Tests read it with Texts() and
    // empty it between cases with Clear().
    platform::RecordingMessageBoxes boxes;
    std::unique_ptr<QWidget> top;
    CChatCtrl* chat = nullptr;
    std::vector<std::vector<uint8_t>> sent;
};

TEST_F(ChatCtrlTest, LaysItsChildrenOut)
{
    EXPECT_EQ(chat->History()->geometry(), QRect(0, 0, 200, 195));
    EXPECT_EQ(chat->Input()->geometry(), QRect(0, 195, 200, 25));
    EXPECT_EQ(chat->SendButton()->geometry(), QRect(0, 220, 80, 25));
    EXPECT_EQ(chat->ReceiverBox()->geometry().topLeft(), QPoint(80, 220));
    EXPECT_EQ(chat->SendButton()->text(), QStringLiteral("--->"));
}

TEST_F(ChatCtrlTest, TrimmedLineToEverybody)
{
    Type(QStringLiteral("  hi  "));
    chat->Send();
    ASSERT_EQ(sent.size(), 1u);
    // The padded input goes out trimmed, as "hi" followed by a zero byte. The sender is this
    // control's key, and the receiver is everybody.
    EXPECT_EQ(sent[0], (std::vector<uint8_t>{1, 0, 5, 0, 0, 0, 3, 0, 0, 0, 0, 0, 'h', 'i', 0}));
    EXPECT_EQ(LastLine(), QStringLiteral("[你]->[所有人] hi"));
    // Tracing "[你]->[所有人] hi": index 0 is the opening bracket of the sender (green), 4 is '>' of
    // the arrow, 6 is the first receiver character and 12 is the 'i' of the text (white).
    EXPECT_EQ(ColourAt(0), QColor(0, 255, 0));
    EXPECT_EQ(ColourAt(4), QColor(100, 200, 200));
    EXPECT_EQ(ColourAt(6), QColor(250, 200, 200));
    EXPECT_EQ(ColourAt(12), QColor(255, 255, 255));
    // The input keeps its text.
    EXPECT_EQ(chat->Input()->toPlainText(), QStringLiteral("  hi  "));
}

TEST_F(ChatCtrlTest, LineToOnePlayerByName)
{
    chat->AddName(QStringLiteral("zoe"), 9);
    // The receiver text is trimmed and matched case-insensitively as a prefix, so " ZO " finds
    // "zoe" and the record carries its key 9.
    Type(QStringLiteral("psst"), QStringLiteral(" ZO "));
    chat->Send();
    ASSERT_EQ(sent.size(), 1u);
    const net::ChatRecord record = net::ChatRecord::Decode(net::ByteReader(sent[0]));
    EXPECT_EQ(record.receiver, 9);
    EXPECT_EQ(LastLine(), QStringLiteral("[你]->[zoe] psst"));
}

TEST_F(ChatCtrlTest, SendChecksRefuseWithoutSending)
{
    // "me" is given key 5, the control's own key, so choosing it is caught by the
    // talking-to-oneself check rather than by the unknown-name check.
    chat->AddName(QStringLiteral("me"), 5);
    chat->AddName(QStringLiteral("zoe"), 9);
    struct Case {
        const char* name;
        QString text;
        QString receiver;
        QString box;
    };
    const Case cases[] = {
        {"empty", QStringLiteral(""), {}, QStringLiteral("消息不可以为空")},
        {"blank", QStringLiteral(" \t "), QStringLiteral("zoe"), QStringLiteral("消息不可以为空")},
        {"nobody of that name", QStringLiteral("hi"), QStringLiteral("bob"), QStringLiteral("查无此人")},
        {"oneself", QStringLiteral("hi"), QStringLiteral("me"), QStringLiteral("不要自言自语哦")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.Clear();
        Type(c.text, c.receiver);
        chat->Send();
        EXPECT_EQ(boxes.Texts(), QStringList{c.box});
        EXPECT_TRUE(sent.empty());
        // A refused send leaves no trace in the history and emits nothing.
        EXPECT_TRUE(History().isEmpty());
        // The input is left as typed, so the user can correct it and send again.
        EXPECT_EQ(chat->Input()->toPlainText(), c.text);
    }
}

TEST_F(ChatCtrlTest, EnterInTheInputSends)
{
    Type(QStringLiteral("quick"));
    // Return pressed in the input sends just as Send() does, with the input's text as the record's
    // text.
    QTest::keyClick(chat->Input(), Qt::Key_Return);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(net::ChatRecord::Decode(net::ByteReader(sent[0])).text, "quick");
}

TEST_F(ChatCtrlTest, ReceivedLinesNameTheirPlayers)
{
    chat->AddName(QStringLiteral("zoe"), 9);
    struct Case {
        const char* name;
        std::vector<uint8_t> record;
        QString line;
    };
    const Case cases[] = {
        {"to me", Line(1, 9, 5, "hey"), QStringLiteral("[zoe]->[你] hey")},
        {"to all", Line(1, 9, 0, "all"), QStringLiteral("[zoe]->[所有人] all")},
        {"unknown sender", Line(1, 7, 0, "who"), QStringLiteral("[所有人]->[所有人] who")},
        {"system", Line(2, 9, 5, "maintenance"), QStringLiteral("[系统消息] maintenance")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chat->ShowChat(c.record);
        EXPECT_EQ(LastLine(), c.line);
    }
    // On "[系统消息] maintenance", index 0 is the bracket of the system label (yellow) and index 8 is
    // the 'a' of the text (white).
    EXPECT_EQ(ColourAt(0), QColor(255, 255, 0));
    EXPECT_EQ(ColourAt(8), QColor(255, 255, 255));
}

TEST_F(ChatCtrlTest, OtherLineTypesAndCutRecordsShowNoMoreThanArrived)
{
    // Line type 3 is neither a chat line nor a system line, so nothing is added to the history.
    chat->ShowChat(Line(3, 9, 0, "ghost"));
    EXPECT_TRUE(History().isEmpty());
    // The text's length says 100 bytes and no NUL arrives: the text ends with what came.
    std::vector<uint8_t> cut = Line(1, 5, 0, "cut short");
    // Byte 6 holds the text's length. Setting it to 100 and dropping the final zero byte claims
    // more text than arrives.
    cut[6] = 100;
    cut.pop_back();
    chat->ShowChat(cut);
    EXPECT_EQ(LastLine(), QStringLiteral("[你]->[所有人] cut short"));
    // A record that stops after three bytes still adds a line, with the fallback labels and an
    // empty text.
    chat->ShowChat(std::vector<uint8_t>{1, 0, 7});
    EXPECT_EQ(LastLine(), QStringLiteral("[所有人]->[所有人] "));
}

TEST_F(ChatCtrlTest, PrefixSearchStartsAfterTheFirstItem)
{
    chat->AddName(QStringLiteral("zhu"), 1);
    chat->AddName(QStringLiteral("amy"), 2);
    chat->AddName(QStringLiteral("ZHANG"), 3);
    // The search starts at index 1, so "zh" finds "ZHANG" at index 2 before it wraps around to
    // "zhu" at index 0. "zhu" matches nothing after index 0 and only comes back to it on the wrap.
    EXPECT_EQ(chat->FindReceiver(QStringLiteral("zh")), 2);
    EXPECT_EQ(chat->FindReceiver(QStringLiteral("zhu")), 0);
    // No name in the list begins with "x", so the result is -1.
    EXPECT_EQ(chat->FindReceiver(QStringLiteral("x")), -1);
    // SelectReceiver uses the same search and puts the matching name into the box.
    chat->SelectReceiver(QStringLiteral("zh"));
    EXPECT_EQ(chat->ReceiverBox()->currentText(), QStringLiteral("ZHANG"));
}

// The receiver typed key by key stays as typed: the line goes to the first name that
// begins with it from the second item on, then the first.
TEST_F(ChatCtrlTest, TypedReceiverIsFoundFromWhatWasTyped)
{
    chat->AddName(QStringLiteral("zhu"), 1);
    chat->AddName(QStringLiteral("amy"), 2);
    chat->AddName(QStringLiteral("ZHANG"), 3);
    chat->AddName(QStringLiteral("lin"), 7);
    chat->AddName(QStringLiteral("li"), 8);
    chat->AddName(QStringLiteral("bo"), 9);
    chat->AddName(QStringLiteral("bob"), 10);
    struct Case {
        const char* name;
        const char* typed;
        uint16_t receiver;
    };
    // With "lin" at index 3 and "li" at index 4, typing "li" picks "lin" (key 7) because it comes
    // first. Likewise "bo" stops at "bo" (9) before reaching "bob".
    const Case cases[] = {
        {"a prefix goes past the first item", "zh", 3},
        {"the whole first name comes back to it", "ZHU", 1},
        {"a name that begins another, typed first in the list", "li", 7},
        {"the longer of the two", "lin", 7},
        {"a name that begins a later one", "bo", 9},
        {"the later one", "bob", 10},
        {"spaces around", " am ", 2},
    };
    // Completion acts only in the focused field of the active window, as the user's is.
    top->activateWindow();
    // Completion acts only in the active window, so without this wait the typed text could be left
    // uncompleted for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(top.get()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        chat->Input()->setPlainText(QStringLiteral("psst"));
        QLineEdit* field = chat->ReceiverBox()->lineEdit();
        field->clear();
        field->setFocus();
        // Typing key by key gives the combo box's completer its chance to change the text. The
        // next line checks that it did not.
        QTest::keyClicks(field, QString::fromLatin1(c.typed));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.typed));
        // A click on the send button goes through the same receiver lookup as Send().
        QTest::mouseClick(chat->SendButton(), Qt::LeftButton);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(net::ChatRecord::Decode(net::ByteReader(sent[0])).receiver, c.receiver);
    }
    boxes.Clear();
    chat->ReceiverBox()->lineEdit()->clear();
    // "zhx" is no prefix of any name, so the send is refused with the no-such-person box.
    QTest::keyClicks(chat->ReceiverBox()->lineEdit(), QStringLiteral("zhx"));
    QTest::mouseClick(chat->SendButton(), Qt::LeftButton);
    EXPECT_EQ(boxes.Texts(), QStringList{"查无此人"});
}

TEST_F(ChatCtrlTest, PlayersComeAndGoWithLines)
{
    // Both entries share key 8, and each arrival adds an "entered the room" line naming the
    // player.
    chat->AddPlayer(QStringLiteral("dup"), 8);
    chat->AddPlayer(QStringLiteral("dup2"), 8);
    EXPECT_EQ(LastLine(), QStringLiteral("dup2进入房间"));
    // Removing key 8 takes out only the first entry with that key, "dup", and writes its leaving
    // line.
    chat->RemovePlayer(8);
    EXPECT_EQ(LastLine(), QStringLiteral("dup离开房间"));
    ASSERT_EQ(chat->ReceiverBox()->count(), 1);
    EXPECT_EQ(chat->ReceiverBox()->itemText(0), QStringLiteral("dup2"));
    // An unknown key removes nothing and adds no line, so the last line is still the one about
    // "dup".
    chat->RemovePlayer(42);
    EXPECT_EQ(LastLine(), QStringLiteral("dup离开房间"));
    // After the removal, the remaining "dup2" is the name that key 8 resolves to.
    EXPECT_EQ(chat->NameOfKey(8), QStringLiteral("dup2"));
}

} // namespace
