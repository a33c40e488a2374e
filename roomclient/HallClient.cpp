/*
 * A room window lays out its children from CRoomGeometry, then starts its CRoomSession, which
 * reports back through the private CRoomSessionHost overrides. Those fill the player list and
 * chat, pass desk messages to the desk ground, and hand tips and closing to the owner. Desk ground
 * signals flow the other way: playing flag, points and challenge end to the owner, desk bytes to
 * the session. The own points also go into row 0 of the player list.
 */
#include "roomclient/HallClient.h"

#include "roomclient/ChatCtrl.h"
#include "roomclient/GameDeskGround.h"
#include "roomclient/HallClientOwner.h"
#include "roomclient/RoomGeometry.h"

#include "controls/SWListCtrl.h"
#include "controls/SplitButton.h"
#include "controls/TitleBar.h"
#include "platform/MessageBoxes.h"
#include "platform/Resources.h"
#include "platform/Text.h"

namespace {

const QColor kRoomColour(82, 113, 156);
constexpr int kTitleBarId = 200;
constexpr int kSplitButtonId = 104;
constexpr int kDeskGroundId = 101;
constexpr int kPlayerListId = 102;
constexpr int kChatCtrlId = 103;

template <size_t N>
QString TextOf(const net::FixedText<N>& field)
{
    // Fixed-size fields hold GBK bytes, converted to text here.
    return platform::FromGbk(QByteArray::fromStdString(field.Str()));
}

QString NameOf(const net::PlayerEntry& entry)
{
    return TextOf(entry.player.name);
}

} // namespace

CHallClient::CHallClient(CHallClientOwner* owner)
    : owner_(owner), session_(std::make_unique<CRoomSession>(static_cast<CRoomSessionHost*>(this)))
{
}

// The children go first, so that a desk still open can say its goodbye on the session;
// the session says the room's goodbye as it ends.
CHallClient::~CHallClient()
{
    delete m_pTitleBar;
    delete m_pGameDeskGround;
    delete m_pPlayerList;
    delete m_pChatCtrl;
    delete m_pSplitButton;
}

// ---- window

void CHallClient::Create(QWidget* parent, const QRect& rect, int controlId)
{
    controlId_ = controlId;
    setParent(parent);
    setGeometry(rect);
    show();
    // The children exist before the session starts, since the session's reports write into them
    // without checking.
    CreateChildren();
    session_->Start();
}

void CHallClient::CreateChildren()
{
    // Creation always lays out the unfolded form.
    const CRoomGeometry g = CRoomGeometry::For(QRect(QPoint(0, 0), size()), true);

    m_pTitleBar = new CTitleBar(platform::Bitmap(CTitleBar::kDefaultBitmap));
    m_pTitleBar->Create(g.titleBar, this, kTitleBarId, TextOf(RoomEntry().roomName));

    m_pSplitButton = new CSplitButton(this);
    m_pSplitButton->setObjectName(QString::number(kSplitButtonId));
    m_pSplitButton->setGeometry(g.splitButton);
    m_pSplitButton->show();
    connect(m_pSplitButton, &CSplitButton::Fold, this, &CHallClient::OnFold);
    connect(m_pSplitButton, &CSplitButton::Unfold, this, &CHallClient::OnUnfold);

    m_pGameDeskGround = new CGameDeskGround;
    connect(m_pGameDeskGround, &CGameDeskGround::PlayingChanged, this, &CHallClient::SetGameFlag);
    connect(m_pGameDeskGround, &CGameDeskGround::PointsChanged, this, &CHallClient::SetMyPoints);
    connect(m_pGameDeskGround, &CGameDeskGround::ChallengeEnded, this, [this] { owner_->ChallengeLeft(); });
    connect(m_pGameDeskGround, &CGameDeskGround::DeskBytesToSend, this,
            [this](const uint8_t* data, uint16_t size) { session_->SendDeskMsg({data, size}); });
    // Set before Create, so the view the ground builds already reads the session's record rather
    // than the empty one.
    m_pGameDeskGround->ReadMyInfoFrom(session_->MyInfo());
    m_pGameDeskGround->Create(g.deskGround, this, kDeskGroundId, RoomEntry().groundMode, RoomEntry().gameType,
                              kRoomColour);

    m_pPlayerList = new CSWListCtrl(this);
    m_pPlayerList->setObjectName(QString::number(kPlayerListId));
    m_pPlayerList->setGeometry(g.playerList);
    // Two columns, the player name at width 100 and the points at width 110.
    m_pPlayerList->SetHeadings(QStringLiteral("用户名称,100;积分,110;"));
    m_pPlayerList->SetTextBkColor(kRoomColour);
    m_pPlayerList->SetBkColor(kRoomColour);
    m_pPlayerList->SetDblClkColumn(0);
    m_pPlayerList->show();

    m_pChatCtrl = new CChatCtrl;
    m_pChatCtrl->Create(g.chatCtrl, this, kChatCtrlId);
    connect(m_pChatCtrl, &CChatCtrl::ChatRecordReady, session_.get(), &CRoomSession::SendChat);
    // A double-clicked player becomes the chat's receiver.
    connect(m_pPlayerList, &CSWListCtrl::ItemDoubleClicked, m_pChatCtrl, &CChatCtrl::SelectReceiver);
}

void CHallClient::Relayout()
{
    // Resizes from Create's setGeometry arrive before the children exist; the ground stands for
    // all of them, as they are created together.
    if (!m_pGameDeskGround)
        return;
    const CRoomGeometry g = CRoomGeometry::For(QRect(QPoint(0, 0), size()), expanded_);
    m_pTitleBar->setGeometry(g.titleBar);
    m_pSplitButton->setGeometry(g.splitButton);
    m_pGameDeskGround->setGeometry(g.deskGround);
    m_pPlayerList->setGeometry(g.playerList);
    m_pChatCtrl->setGeometry(g.chatCtrl);
}

void CHallClient::resizeEvent(QResizeEvent* event)
{
    Relayout();
    QWidget::resizeEvent(event);
}

// Folding hands the column's width to the title bar and the desk ground.
void CHallClient::OnFold()
{
    m_pPlayerList->hide();
    m_pChatCtrl->hide();
    expanded_ = false;
    Relayout();
}

void CHallClient::OnUnfold()
{
    expanded_ = true;
    Relayout();
    // The list and chat reappear only after the layout has given them their place again.
    m_pPlayerList->show();
    m_pChatCtrl->show();
}

// ---- what the session reports

void CHallClient::ShowTip(const QString& text)
{
    owner_->ShowTip(text);
}

void CHallClient::HideTip()
{
    owner_->HideTip();
}

void CHallClient::LoggedIn(uint16_t key)
{
    m_pChatCtrl->SetMyKey(key);
}

void CHallClient::AddPlayerRow(const net::PlayerEntry& entry)
{
    // One row per player: the name, then the points.
    m_pPlayerList->AddItem({NameOf(entry), QString::number(entry.player.points)});
}

void CHallClient::PlayersListed(const std::vector<net::PlayerEntry>& players)
{
    for (const net::PlayerEntry& entry : players) {
        AddPlayerRow(entry);
        m_pChatCtrl->AddName(NameOf(entry), entry.key);
    }
    // Marks the row that carries the own name.
    m_pPlayerList->HighlightItem(0, TextOf(MyInfo().name));
}

void CHallClient::PlayerEntered(const net::PlayerEntry& entry)
{
    AddPlayerRow(entry);
    m_pChatCtrl->AddPlayer(NameOf(entry), entry.key);
}

void CHallClient::PlayerLeft(const net::PlayerEntry& entry)
{
    // The row is found by the player's name in the first column.
    m_pPlayerList->DeleteItemByText(0, NameOf(entry));
    m_pChatCtrl->RemovePlayer(entry.key);
}

void CHallClient::ChatReceived(std::span<const uint8_t> chatRecord)
{
    m_pChatCtrl->ShowChat(chatRecord);
}

void CHallClient::DeskMsgReceived(const net::MsgRecord& record)
{
    if (!m_pGameDeskGround) {
        platform::MessageBox(QStringLiteral("[CHallClient::OnGemeDeskMsg]m_pGameDeskGround isn't exist "));
        return;
    }
    m_pGameDeskGround->OnGemeDeskMsg(record.Bytes());
}

void CHallClient::CloseRoom()
{
    // The owner closes the tab; this window goes away once the handler has returned.
    owner_->CloseRoom(this);
}

// ---- the own player

void CHallClient::SetMyInfo(const net::PlayerRecord& record)
{
    session_->SetMyInfo(record);
    // Row 0 is the own row, which the list keeps first once it is pinned.
    if (m_pPlayerList)
        m_pPlayerList->SetItemText(0, 1, QString::number(record.points));
}

void CHallClient::SetMyPoints(int32_t points)
{
    // The session, the own list row and the main dialog each get the new points.
    session_->SetMyPoints(points);
    if (m_pPlayerList)
        m_pPlayerList->SetItemText(0, 1, QString::number(points));
    owner_->SetMyPoints(points);
}

void CHallClient::SetGameFlag(bool playing)
{
    // The owner marks this room's tab as playing or not.
    owner_->SetGameFlag(this, playing);
}
