/*
 * A chat panel made of a history view, an input line, a send button and an editable receiver box
 * that lists player names with their 16-bit keys as item data. Incoming chat records are decoded
 * and written into the history as coloured pieces. Send checks the text and resolves the receiver
 * from the typed name, encodes a ChatRecord, echoes it through ShowChat and emits it for sending.
 * Create must run first, since it makes the child widgets every other member uses.
 */
#include "roomclient/ChatCtrl.h"

#include "controls/MyEdit.h"
#include "controls/SWComboBox.h"

#include "net/ChatRecord.h"
#include "platform/MessageBoxes.h"
#include "platform/Text.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include <vector>

namespace {

const QColor kNameColour(250, 200, 200);
const QColor kOwnColour(0, 255, 0);
const QColor kArrowColour(100, 200, 200);
const QColor kSystemColour(255, 255, 0);
const QColor kTextColour(255, 255, 255);

// A chat record travels as the data of a message whose size is 16 bits with 8 bytes of head.
constexpr size_t kLongestChatRecord = 0xFFFF - 8;
// The line types as the raw bytes a ChatRecord carries.
constexpr uint8_t kPlayerLine = static_cast<uint8_t>(net::ChatLine::Player);
constexpr uint8_t kSystemLine = static_cast<uint8_t>(net::ChatLine::System);

} // namespace

CChatCtrl::CChatCtrl() = default;
CChatCtrl::~CChatCtrl() = default;

void CChatCtrl::Create(const QRect& rect, QWidget* parent, int controlId)
{
    setParent(parent);
    setObjectName(QString::number(controlId));
    setGeometry(rect);

    // The child widgets are parented to this control, so Qt deletes them with it; the defaulted
    // destructor relies on that.
    m_history = new QTextEdit(this);
    m_history->setReadOnly(true);
    m_history->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = m_history->palette();
    palette.setColor(QPalette::Base, background_);
    m_history->setPalette(palette);

    m_input = new CMyEdit(this);
    m_send = new QPushButton(QStringLiteral("--->"), this);
    m_receiver = new CSWComboBox(this);
    m_receiver->setEditable(true);
    // An editable box completes what is typed ("zh" becomes "zhu"); the receiver is found
    // from the typed text itself, so nothing may change it.
    m_receiver->setCompleter(nullptr);
    // With NoInsert, pressing Enter in the box never adds the typed text as a new receiver.
    m_receiver->setInsertPolicy(QComboBox::NoInsert);

    connect(m_send, &QPushButton::clicked, this, &CChatCtrl::Send);
    connect(m_input, &CMyEdit::EnterPressed, this, &CChatCtrl::Send);
    Layout();
    show();
}

void CChatCtrl::Layout()
{
    // A resize can arrive before Create has made the child widgets, hence the guard.
    if (!m_history)
        return;
    const int w = width();
    const int h = height();
    // The history takes all but the bottom 50 pixels, the input line the next 25, and the last row
    // holds an 80-pixel send button with the receiver box across the rest; at height 300 the
    // history is 250 high.
    m_history->setGeometry(0, 0, w, h - 50);
    m_input->setGeometry(0, h - 50, w, 25);
    m_send->setGeometry(0, h - 25, 80, 25);
    m_receiver->setGeometry(80, h - 25, w - 80, 25);
}

void CChatCtrl::resizeEvent(QResizeEvent* event)
{
    Layout();
    QWidget::resizeEvent(event);
}

void CChatCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), background_);
}

// ---- receivers

void CChatCtrl::AddName(const QString& name, uint16_t key)
{
    // The list changes; what the receiver field shows is the user's choice alone.
    const QString typed = m_receiver->currentText();
    // Keys are stored as uint QVariants, and every findData lookup must use that same type to
    // match.
    m_receiver->addItem(name, QVariant::fromValue<uint>(key));
    m_receiver->setEditText(typed);
}

void CChatCtrl::AddPlayer(const QString& name, uint16_t key)
{
    AddName(name, key);
    WriteLine([&] {
        Write(name, kNameColour);
        Write(QStringLiteral("进入房间\n"), kTextColour);
    });
}

void CChatCtrl::RemovePlayer(uint16_t key)
{
    const int index = m_receiver->findData(QVariant::fromValue<uint>(key));
    // An unknown key changes nothing and writes no line.
    if (index < 0)
        return;
    const QString name = m_receiver->itemText(index);
    const QString typed = m_receiver->currentText();
    m_receiver->removeItem(index);
    m_receiver->setEditText(typed);
    WriteLine([&] {
        Write(name, kNameColour);
        Write(QStringLiteral("离开房间\n"), kTextColour);
    });
}

int CChatCtrl::FindReceiver(const QString& name) const
{
    const int count = m_receiver->count();
    // The search starts at index 1 and checks index 0 last: with 3 items the order is 1, 2, 0. It
    // takes the first name that starts with the text, ignoring case, and an empty list gives -1.
    for (int step = 1; step <= count; ++step) {
        const int index = step % count;
        if (m_receiver->itemText(index).startsWith(name, Qt::CaseInsensitive))
            return index;
    }
    return -1;
}

void CChatCtrl::SelectReceiver(const QString& name)
{
    const int index = FindReceiver(name);
    if (index >= 0)
        m_receiver->setCurrentIndex(index);
}

QString CChatCtrl::NameOfKey(uint16_t key) const
{
    const int index = m_receiver->findData(QVariant::fromValue<uint>(key));
    // A key not in the list is shown as 所有人.
    return index >= 0 ? m_receiver->itemText(index) : QStringLiteral("所有人");
}

// ---- history

void CChatCtrl::Write(const QString& text, const QColor& colour)
{
    QTextCursor cursor = m_history->textCursor();
    QTextCharFormat format;
    format.setForeground(colour);
    cursor.insertText(text, format);
    m_history->setTextCursor(cursor);
}

template <typename Pieces>
void CChatCtrl::WriteLine(Pieces pieces)
{
    // The history's character format is restored after the coloured pieces, and the view is
    // scrolled to the bottom.
    const QTextCharFormat saved = m_history->currentCharFormat();
    pieces();
    m_history->setCurrentCharFormat(saved);
    QScrollBar* bar = m_history->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void CChatCtrl::WriteName(uint16_t key, const QString& trailer)
{
    // The user's own key is shown as [你] in its own colour rather than by name.
    if (key == myKey_)
        Write(QStringLiteral("[你]") + trailer, kOwnColour);
    else
        Write(QStringLiteral("[%1]").arg(NameOfKey(key)) + trailer, kNameColour);
}

void CChatCtrl::ShowChat(std::span<const uint8_t> chatRecord)
{
    const net::ChatRecord chat = net::ChatRecord::Decode(net::ByteReader(chatRecord));
    // Records of any other line type are dropped without a line.
    if (chat.lineType != kPlayerLine && chat.lineType != kSystemLine)
        return;
    // The text arrives as GBK, and each record becomes one line.
    const QString text = platform::FromGbk(QByteArray::fromStdString(chat.text)) + QLatin1Char('\n');
    WriteLine([&] {
        if (chat.lineType == kSystemLine) {
            Write(QStringLiteral("[系统消息] "), kSystemColour);
        } else {
            WriteName(chat.sender, {});
            Write(QStringLiteral("->"), kArrowColour);
            WriteName(chat.receiver, QStringLiteral(" "));
        }
        Write(text, kTextColour);
    });
}

// ---- sending

void CChatCtrl::Send()
{
    const QString text = m_input->toPlainText().trimmed();
    if (text.isEmpty()) {
        platform::MessageBox(QStringLiteral("消息不可以为空"));
        return;
    }
    uint16_t receiver = 0;
    const QString receiverName = m_receiver->currentText().trimmed();
    // An empty receiver field leaves the receiver key at 0.
    if (!receiverName.isEmpty()) {
        // The typed name matches by prefix through FindReceiver, so a partial name selects the
        // first item it begins.
        const int index = FindReceiver(receiverName);
        if (index < 0) {
            platform::MessageBox(QStringLiteral("查无此人"));
            return;
        }
        receiver = static_cast<uint16_t>(m_receiver->itemData(index).toUInt());
        if (receiver == myKey_) {
            platform::MessageBox(QStringLiteral("不要自言自语哦"));
            return;
        }
    }
    net::ChatRecord chat;
    chat.lineType = kPlayerLine;
    chat.sender = myKey_;
    chat.receiver = receiver;
    chat.text = platform::ToGbk(text).toStdString();
    // The size is checked after GBK encoding, since that is what travels.
    if (chat.Size() > kLongestChatRecord) {
        platform::MessageBox(QStringLiteral("消息太长了"));
        return;
    }
    const std::vector<uint8_t> record = net::Encoded(chat);
    // The record is shown locally before it is emitted, with the sender set to the user's own key
    // so it appears as [你].
    ShowChat(record);
    emit ChatRecordReady(record);
}
