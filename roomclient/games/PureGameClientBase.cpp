/*
 * Builds a game dialog from its template and runs the game flow every game shares. A game's RcvMsg
 * hands the relayed bytes to DispatchGameMsg, which updates the turn and bout counters and calls
 * the game's hooks. Timers 1 to 3, routed by OnTimer, drive the game's TurnStep, its BoutOver and
 * the countdown. Control and Label find nothing until Create has filled the id map. Outgoing
 * messages go through SendGameMsg to the owner. Dismiss drops the owner and kills every recorded
 * timer, so nothing reaches an owner that is gone.
 */
#include "roomclient/games/PureGameClientBase.h"

#include "controls/GifCtrl.h"
#include "controls/MyStatic.h"
#include "net/DeskMessage.h"
#include "net/MsgIds.h"
#include "net/MsgRecord.h"
#include "platform/Clock.h"
#include "platform/DialogBuilder.h"
#include "platform/MessageBoxes.h"
#include "platform/Resources.h"
#include "platform/StaticControl.h"
#include "platform/Text.h"
#include "res/ResourceIds.h"
#include "res/Templates.h"
#include "roomclient/games/FamilyTraits.h"
#include "roomclient/games/GameDialogOwner.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {

const QColor kWinnerMark{0, 200, 0};
const QColor kLoserMark{200, 0, 0};

// Player names are held as GBK bytes and are converted here for the labels.
QString NameOf(const net::PlayerRecord& player)
{
    const auto& bytes = player.name.Bytes();
    return platform::FromGbk(bytes.data(), bytes.size());
}

} // namespace

CPureGameClientBase::CPureGameClientBase(const net::GameFacts& game, const char* className)
    : game_(game), className_(className)
{
}

CPureGameClientBase::~CPureGameClientBase()
{
    Dismiss();
}

void CPureGameClientBase::Create()
{
    platform::DialogBuilder builder(*res::FindTemplate(game_.templateId));
    // Labels that have a family style become CMyStatic, so OnInitDialog can set their colour, face
    // and height. Owner-drawn buttons and the reveal marker become GIF controls. Other controls
    // keep the builder's default widget.
    for (const games::LabelStyle& style : games::LabelStyles(game_.family))
        builder.Replace(style.id, [](const res::ControlTemplate&, QWidget* parent) { return new CMyStatic(parent); });
    for (const res::ControlTemplate& c : res::FindTemplate(game_.templateId)->controls)
        if (c.kind == res::ControlKind::OwnerDrawButton || c.id == IDC_REVEAL_GIF)
            builder.Replace(c.id, [](const res::ControlTemplate&, QWidget* parent) { return new CGifCtrl(parent); });
    // The map runs from control id to widget; Control returns null for any id missing from it.
    controls_ = builder.Build(*this);
    OnInitDialog();
}

void CPureGameClientBase::OnInitDialog()
{
    // The background picture gives the dialog its size; it stays to be painted, since
    // the labels draw only their letters over it.
    background_ = platform::Bitmap(res::IDB_GAME_BACKGROUND);
    setFixedSize(background_.size());
    move(0, 0);
    // Picture 1000+k is paired with GIF 1050+k for k below choices. With three choices, the pairs
    // are 1000/1050, 1001/1051 and 1002/1052.
    if (game_.family != net::GameFamily::Duel) {
        // Each GIF button lies on its position picture.
        for (int k = 0; k < game_.choices; ++k) {
            QWidget* picture = Control(1000 + k);
            QWidget* gif = Control(1050 + k);
            if (picture && gif)
                gif->setGeometry(picture->geometry());
        }
    }
    for (const games::LabelStyle& style : games::LabelStyles(game_.family)) {
        CMyStatic* label = Label(style.id);
        if (!label)
            continue;
        label->SetTextColor(style.colour);
        label->SetFaceName(QString::fromUtf8(style.face));
        label->SetFontHeight(style.height);
        // A negative align leaves the label's default alignment.
        if (style.align >= 0)
            label->SetAlign(static_cast<uint8_t>(style.align));
    }
    ApplyStaticColours();
}

// What OnCtlColor gives static controls and the read-only edit: the family's text
// colour on a solid background.
void CPureGameClientBase::ApplyStaticColours()
{
    for (auto [id, widget] : controls_) {
        if (!qobject_cast<platform::StaticControl*>(widget) && !qobject_cast<QPlainTextEdit*>(widget))
            continue;
        QPalette palette = widget->palette();
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
            palette.setColor(role, games::kStaticBackground);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
            palette.setColor(role, games::StaticTextColour(game_.family));
        widget->setPalette(palette);
        // Without auto-fill, the palette's Window colour would not be painted and the background
        // picture would show through.
        widget->setAutoFillBackground(true);
    }
}

QWidget* CPureGameClientBase::Control(int id) const
{
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

CMyStatic* CPureGameClientBase::Label(int id) const
{
    return qobject_cast<CMyStatic*>(Control(id));
}

void CPureGameClientBase::SetSeatInfo(uint8_t role, net::PlayerRecord record)
{
    role_ = role;
    // Role 1 is the master and any other role is the client; OpponentSeat then gives seat 1 to a
    // master's opponent and seat 0 to a client's.
    isMaster_ = role == 1;
    me_ = record;
}

void CPureGameClientBase::SetDeskInfo(CGameDialogOwner* owner, net::DeskRecord desk)
{
    owner_ = owner;
    desk_ = desk;
}

void CPureGameClientBase::RcvMsg(std::span<const uint8_t>)
{
    // The base only reports a missing override; each game handles its own messages.
    platform::MessageBox(QStringLiteral("CPureGameClientBase::RcvMsg-子类没有继承这个接口"));
}

void CPureGameClientBase::SendMsg(const uint8_t* msg, uint16_t length)
{
    if (owner_)
        owner_->RelayMsg(msg, length);
}

void CPureGameClientBase::ResetGame()
{
    turnsPerBout_ = game_.turnsPerBout;
    turn_ = 0;
    bout_ = 0;
    mayChoose_ = 0;
    opponent_ = {};
    boutResult_ = {};
    // A master takes its opponent from seat 1 when it is occupied, and otherwise from seat 0 when
    // that seat is occupied.
    if (role_ == 1 && desk_.seats[1].occupied)
        opponent_ = desk_.seats[1].player;
    else if (desk_.seats[0].occupied)
        opponent_ = desk_.seats[0].player;
}

void CPureGameClientBase::SetPoints(int32_t points)
{
    ShowPoints(points);
}

void CPureGameClientBase::ShowPoints(int32_t points)
{
    // Keeping the points in me_ lets RefreshPlayers show the latest value again.
    me_.points = points;
    if (auto* label = qobject_cast<QLabel*>(Control(IDC_POINTS)))
        label->setText(QString::number(points));
}

void CPureGameClientBase::Dismiss()
{
    owner_ = nullptr;
    // Iterates over a copy, because KillTimer erases from timers_.
    for (int id : std::set<int>(timers_))
        KillTimer(id);
    // Clearing the flag directly turns a later StopCountdown into a no-op.
    countdownRunning_ = 0;
    hide();
}

void CPureGameClientBase::DispatchGameMsg(std::span<const uint8_t> relayed)
{
    const net::RecordView msg = net::DeskMessage::GameOf(net::ByteReader(relayed));
    const net::ByteReader data = msg.Data();
    // The timeout messages are accepted without any action. An unknown id shows an error that
    // names the game class.
    switch (msg.Id()) {
    case net::GameMsg::PlayerEntered:
        OnPlayerEntered(data);
        break;
    case net::GameMsg::PlayerLeft:
        OnPlayerLeft(data);
        break;
    case net::GameMsg::FirstBout:
        // FirstBout sets bout 1, and each NextBout adds one, so a second NextBout shows "第3局 1/N".
        mayChoose_ = 1;
        turn_ = 1;
        bout_ = 1;
        OnBoutStart();
        break;
    case net::GameMsg::NextBout:
        mayChoose_ = 1;
        turn_ = 1;
        ++bout_;
        OnBoutStart();
        break;
    case net::GameMsg::BoutOver:
        OnBoutOverMsg(data);
        break;
    case net::GameMsg::MasterChosen:
        OnMasterSelected();
        break;
    case net::GameMsg::ClientChosen:
        OnClientSelected();
        break;
    case net::GameMsg::TurnResult:
        OnTurnResult(data);
        break;
    case net::GameMsg::ClientTimedOut:
    case net::GameMsg::MasterTimedOut:
        break;
    default:
        platform::MessageBox(QStringLiteral("%1::RcvMsg 收到不名消息ID=%2")
                                 .arg(QString::fromLatin1(className_))
                                 .arg(msg.Id()));
        break;
    }
}

void CPureGameClientBase::OnPlayerEntered(const net::ByteReader& data)
{
    opponent_ = net::PlayerRecord::Decode(data);
    // The seat is filled before RefreshPlayers, which reads the opponent's name from desk_, not
    // from opponent_.
    net::SeatEntry& seat = desk_.seats[OpponentSeat()];
    seat.player = opponent_;
    seat.occupied = 1;
    RefreshPlayers();
    AddSystemMsg(QStringLiteral("%1 进入游戏！").arg(NameOf(opponent_)));
}

void CPureGameClientBase::OnPlayerLeft(const net::ByteReader& data)
{
    // Byte 0 holds the role that left; a message about one's own role changes nothing.
    if (data.U8(0) == role_)
        return;
    // After the seat is cleared, RefreshPlayers shows "缺席" for the opponent.
    desk_.seats[OpponentSeat()] = {};
    opponent_ = {};
    mayChoose_ = 0;
    ResetGame();
    StopCountdown();
    ClearBoutMarks();
    RefreshPlayers();
}

void CPureGameClientBase::OnBoutStart()
{
    ShowBoutLabel();
    AddSystemMsg(bout_ == 1 ? QStringLiteral("游戏正式开始！") : QStringLiteral("新一局开始！"));
    ClearBoutMarks();
}

void CPureGameClientBase::OnBoutOverMsg(const net::ByteReader& data)
{
    mayChoose_ = 0;
    // Takes bytes 0 to 2 of the data; ShowBoutResult reads byte 0 for the master and byte 1 for
    // the client.
    for (size_t i = 0; i < boutResult_.size(); ++i)
        boutResult_[i] = data.U8(i);
    ShowBoutResult();
    // The game's BoutOver runs on timer 2 after the family's period.
    SetTimer(2, games::BoutTimerPeriod(game_.family));
}

void CPureGameClientBase::OnMasterSelected()
{
    // Only the client counts down after the master has chosen; a master that receives this message
    // shows an error instead.
    if (IsMaster()) {
        platform::MessageBox(QStringLiteral("ERROR %1::OnMasterSelected 消息发错了！").arg(QString::fromLatin1(className_)));
        return;
    }
    StartCountdown();
}

void CPureGameClientBase::OnClientSelected()
{
    // The mirror case: only the master counts down after the client has chosen.
    if (!IsMaster()) {
        platform::MessageBox(QStringLiteral("ERROR %1::OnClientSelected 消息发错了！").arg(QString::fromLatin1(className_)));
        return;
    }
    StartCountdown();
}

void CPureGameClientBase::RefreshPlayers()
{
    // The game resets its items first, and the system message box is emptied on every refresh.
    ResetArrangement();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(Control(IDC_SYSTEM_MSG)))
        edit->clear();
    if (auto* mine = qobject_cast<QLabel*>(Control(IDC_MY_NAME)))
        mine->setText(NameOf(me_));
    ShowPoints(me_.points);
    const net::SeatEntry& seat = desk_.seats[OpponentSeat()];
    const QString opponent = seat.occupied ? NameOf(seat.player) : QStringLiteral("缺席");
    if (auto* label = qobject_cast<QLabel*>(Control(IDC_OPPONENT_NAME)))
        label->setText(opponent);
    // The master and client name labels follow the role, so each side sees the same names in the
    // same places.
    SetLabel(IDC_MASTER_NAME, IsMaster() ? NameOf(me_) : opponent);
    SetLabel(IDC_CLIENT_NAME, IsMaster() ? opponent : NameOf(me_));
    update();
    ShowBoutLabel();
}

void CPureGameClientBase::ShowBoutLabel()
{
    if (auto* label = qobject_cast<QLabel*>(Control(IDC_BOUT)))
        label->setText(QStringLiteral("第%1局 %2/%3").arg(bout_).arg(turn_).arg(turnsPerBout_));
}

void CPureGameClientBase::AddSystemMsg(const QString& text)
{
    auto* edit = qobject_cast<QPlainTextEdit*>(Control(IDC_SYSTEM_MSG));
    if (!edit)
        return;
    // One paragraph per message, as "\r\n" separates them in the box.
    const QString line = QStringLiteral("[系统消息]:") + text;
    // The first message replaces the empty document, so no blank line leads the box; the view then
    // scrolls to the newest line.
    if (edit->document()->isEmpty())
        edit->setPlainText(line);
    else
        edit->appendPlainText(line);
    edit->verticalScrollBar()->setValue(edit->verticalScrollBar()->maximum());
}

void CPureGameClientBase::SetLabel(int id, const QString& text)
{
    if (CMyStatic* label = Label(id)) {
        label->SetText(text);
        label->update();
    }
}

void CPureGameClientBase::StartCountdown()
{
    countdown_ = kCountdownSeconds;
    countdownRunning_ = 1;
    // Timer 3 ticks once a second, and each tick counts one second down.
    SetTimer(3, 1000);
}

QString CPureGameClientBase::CountdownLine(int32_t seconds) const
{
    return (IsMaster() ? QStringLiteral("对方已经猜了，你还有%1秒的时间!") : QStringLiteral("对方已经藏好牌了，你还有%1秒的时间!"))
        .arg(seconds);
}

void CPureGameClientBase::CountdownTick()
{
    // Starting from 180, the first tick shows 179. The 180th tick reaches 0, which disables one's
    // own role button, stops the countdown and sends the timeout of one's own role.
    --countdown_;
    if (countdown_ < 1) {
        // The duel games have no role buttons: their cards stay as they are.
        if (game_.family != net::GameFamily::Duel)
            if (QWidget* button = Control(IsMaster() ? IDC_MASTER_BUTTON : IDC_CLIENT_BUTTON))
                button->setEnabled(false);
        AddSystemMsg(QStringLiteral("可惜啊，你已经没有机会了"));
        StopCountdown();
        SendGameMsg(IsMaster() ? net::GameMsg::MasterTimedOut : net::GameMsg::ClientTimedOut);
        return;
    }
    AddSystemMsg(CountdownLine(countdown_));
    SetLabel(IDC_COUNTDOWN, QStringLiteral("倒计时:%1秒").arg(countdown_));
    update();
}

void CPureGameClientBase::StopCountdown()
{
    // The guard makes a repeated stop, or a stop with no countdown running, change nothing.
    if (!countdownRunning_)
        return;
    KillTimer(3);
    countdownRunning_ = 0;
    // The count is restored to 180 for the next StartCountdown.
    countdown_ = kCountdownSeconds;
    SetLabel(IDC_COUNTDOWN, QString());
    update();
}

void CPureGameClientBase::ShowTurnMarks(uint8_t hidden, uint8_t guessed)
{
    // Marks exist only for turns 1 to 3, indexed by turn_ - 1.
    if (turn_ < 1 || turn_ > kMasterMarks.size())
        return;
    // The master wins when a position was hidden and the guess misses it. Hidden 2 and guessed 3
    // gives the master "o". Hidden 2 and guessed 2 gives the client "o", as does hidden 0 with any
    // guess.
    const bool masterWins = hidden != guessed && hidden != 0;
    CMyStatic* master = Label(kMasterMarks[turn_ - 1]);
    CMyStatic* client = Label(kClientMarks[turn_ - 1]);
    CMyStatic* winner = masterWins ? master : client;
    CMyStatic* loser = masterWins ? client : master;
    winner->SetText(QStringLiteral("o"));
    winner->SetTextColor(kWinnerMark);
    loser->SetText(QStringLiteral("x"));
    loser->SetTextColor(kLoserMark);
    winner->update();
    loser->update();
    update();
}

void CPureGameClientBase::ClearTurnMarks()
{
    for (size_t i = 0; i < kMasterMarks.size(); ++i) {
        SetLabel(kMasterMarks[i], QString());
        SetLabel(kClientMarks[i], QString());
    }
    SetLabel(IDC_MASTER_RESULT, QString());
    SetLabel(IDC_CLIENT_RESULT, QString());
    update();
}

void CPureGameClientBase::ShowBoutResult()
{
    // Result byte 1 means winner; any other value shows loser.
    SetLabel(IDC_MASTER_RESULT, boutResult_[0] == 1 ? QStringLiteral("胜方") : QStringLiteral("负方"));
    SetLabel(IDC_CLIENT_RESULT, boutResult_[1] == 1 ? QStringLiteral("胜方") : QStringLiteral("负方"));
    update();
}

void CPureGameClientBase::SendGameMsg(uint8_t id, std::span<const uint8_t> data)
{
    const net::MsgRecord msg = net::MsgRecord::Build(id, data);
    // A message that could not be built is dropped, and its size is cut to 16 bits for SendMsg.
    if (!msg.Empty())
        SendMsg(msg.Bytes().data(), static_cast<uint16_t>(msg.Size()));
}

void CPureGameClientBase::NotifyBoutOver()
{
    if (owner_)
        owner_->NotifyJuOver();
}

void CPureGameClientBase::SetTimer(int id, uint32_t periodMs)
{
    // Timer ids are recorded so that Dismiss can kill all of them.
    timers_.insert(id);
    platform::clock().SetTimer(this, id, periodMs, [this, id] { OnTimer(id); });
}

void CPureGameClientBase::KillTimer(int id)
{
    timers_.erase(id);
    platform::clock().KillTimer(this, id);
}

void CPureGameClientBase::OnTimer(int id)
{
    // Ids other than 1 to 3 do nothing here; games override OnTimer to handle their own.
    switch (id) {
    case 1:
        TurnStep();
        break;
    case 2:
        BoutOver();
        break;
    case 3:
        CountdownTick();
        break;
    default:
        break;
    }
}

void CPureGameClientBase::accept()
{
    // OnOK: Enter never closes a game dialog.
}

void CPureGameClientBase::reject()
{
    // Esc asks the owner, through OnCancel, instead of closing the dialog.
    OnCancel();
}

void CPureGameClientBase::closeEvent(QCloseEvent* event)
{
    // The owner decides whether the dialog goes.
    event->ignore();
    OnCancel();
}

void CPureGameClientBase::OnCancel()
{
    // After Dismiss there is no owner, so a close request does nothing.
    if (owner_)
        owner_->NotifyClose();
}

void CPureGameClientBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The labels paint only their letters, so this picture forms the whole backdrop.
    painter.drawPixmap(0, 0, background_);
}
