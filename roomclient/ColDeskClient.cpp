/*
 * Runs one player's climb in a challenge room for the ground view that owns it. The view forwards
 * every Desk record to OnRcvMsg. Ladder-range ids go on to the panel's ladder window, and the rest
 * move the climb through its stages: joined, placed at a ladder desk, queued, in game, then lost
 * or all passed. The join tag, level, desk of the level, seat and queue place are kept in fields,
 * and SendAtPlace puts them into the messages the player sends. Attach must come before any other
 * call, because view_ and panel_ are used without checks. The small desk client is rebuilt on each
 * placement and dropped on queueing and when the climb ends.
 */
#include "roomclient/ColDeskClient.h"

#include "roomclient/ColDeskGroundClient.h"
#include "roomclient/ColPanelDlg.h"

#include "net/ChallengeJoined.h"
#include "net/LadderPlacement.h"
#include "net/MsgIds.h"
#include "net/QueueNotice.h"
#include "platform/MessageBoxes.h"

#include <vector>

namespace {

using namespace net::DeskMsg;

} // namespace

CColDeskClient::CColDeskClient(CSmallDeskClient::DialogMaker maker) : maker_(std::move(maker)) {}

CColDeskClient::~CColDeskClient() = default;

// The ladder built from the kind gives the level count that OnJoined decodes with and the
// ladder-wide desk numbers that OnPlaced computes.
void CColDeskClient::Attach(CColDeskGroundClient* view, uint8_t ladderKind)
{
    view_ = view;
    ladderKind_ = ladderKind;
    ladder_ = net::Ladder::OfKind(ladderKind);
    panel_ = std::make_unique<CColPanelDlg>(this, ladderKind);
    panel_->SetMyInfo(view_->MyInfo());
}

void CColDeskClient::EnterDesk(uint8_t desk)
{
    // While joined, no second Sit is sent: a click on another entry desk only shows a message box,
    // and a click on the same desk does nothing.
    if (joined_) {
        if (desk != entryDesk_)
            platform::MessageBox(QStringLiteral("请先退出原来的游戏"));
        return;
    }
    // ResetPlace zeroes entryDesk_, so it runs before the new desk is stored; Send addresses
    // entryDesk_, so Sit goes to the desk just clicked.
    ResetPlace();
    small_.reset();
    entryDesk_ = desk;
    Send(Sit);
}

void CColDeskClient::OnRcvMsg(std::span<const uint8_t> record)
{
    const net::ByteReader r(record);
    const uint8_t id = r.U8(kDeskIdAt);
    const net::ByteReader data = r.From(kDeskDataAt);
    if (id >= LadderSeatTaken && id <= LastLadder) {
        // The record is passed on from the id byte, so the ladder window finds the id at offset 0.
        // std::min keeps subspan in range when the record is shorter than the id offset.
        panel_->PassLadderMsg(record.subspan(std::min(kDeskIdAt, record.size())));
        return;
    }
    switch (id) {
    case Seated:
        OnJoined(data);
        break;
    case DeskFull:
        platform::MessageBox(QStringLiteral("游戏桌暂时满了!"));
        break;
    case Game:
        if (small_)
            small_->PassMsg(record);
        else
            platform::MessageBox(QStringLiteral("[CColDeskClient::OnSamllDeskRcvMsg]小游戏桌的消息"));
        break;
    case GameStarting:
        ShowStartNotice(Anchor());
        // The start is answered with GameRunning at the player's current place.
        SendAtPlace(GameRunning);
        break;
    case GameRunning:
    case LadderGameRunning:
        inGame_ = true;
        break;
    case ConfirmBouts:
        confirmBouts_ = true;
        break;
    case NoGame:
        inGame_ = false;
        break;
    case PleaseWait:
        platform::MessageBox(QStringLiteral("请稍等,游戏一会开始!"));
        break;
    case Placed:
        OnPlaced(data);
        break;
    case Lost:
        platform::MessageBox(QStringLiteral("输在了第%1关").arg(data.U8(0)));
        EndClimb();
        break;
    case Queued:
        OnQueued(data);
        break;
    case AllPassed:
        // The climb ends here as after a loss: the player may start another one.
        platform::MessageBox(QStringLiteral("恭喜,你通过了所有的关!!"));
        EndClimb();
        break;
    default:
        break;
    }
}

void CColDeskClient::OnJoined(const net::ByteReader& data)
{
    // Decoding needs the ladder's level count to size the ladder state it reads.
    const net::ChallengeJoined joined = net::ChallengeJoined::Decode(data, ladder_.Levels());
    joinTag_ = joined.joinTag;
    joined_ = true;
    panel_->SetMyInfo(view_->MyInfo());
    panel_->LoadLadder(joined.ladder);
    panel_->show();
    view_->SetPlaying(1);
}

void CColDeskClient::OnPlaced(const net::ByteReader& data)
{
    const net::LadderPlacement placed = net::LadderPlacement::Decode(data);
    inGame_ = false;
    level_ = placed.level;
    deskOfLevel_ = placed.desk;
    seat_ = placed.seat;
    queuePlace_ = 0;
    // g is the ladder-wide desk number for the level and the desk within it; the panel shows it
    // and the new small desk client is created for it.
    const int g = ladder_.DeskNumber(level_, deskOfLevel_);
    panel_->ShowPlace(level_, g);
    // The old dialog closes before the new one opens.
    small_.reset();
    small_ = std::make_unique<CSmallDeskClient>(maker_);
    small_->Create(this, static_cast<uint8_t>(g), net::Ladder::GameTypeOf(ladderKind_, level_));
    small_->SetSeatInfo(seat_, view_->MyInfo());
    small_->SetDeskInfo(placed.record);
    panel_->SetMyInfo(view_->MyInfo());
    // The panel is greyed while the player sits at a ladder desk; OnQueued and EndClimb enable it
    // again.
    panel_->setEnabled(false);
}

void CColDeskClient::OnQueued(const net::ByteReader& data)
{
    const net::QueueNotice queued = net::QueueNotice::Decode(data);
    level_ = queued.level;
    queuePlace_ = queued.place;
    // A desk of the level of 0 marks a wait in the queue, and ShowPlace with 0 shows the waiting
    // text instead of a desk number.
    deskOfLevel_ = 0;
    platform::MessageBox(QStringLiteral("进入第%1关等待队列,请耐心等待...").arg(level_));
    small_.reset();
    panel_->setEnabled(true);
    panel_->ShowPlace(level_, 0);
}

void CColDeskClient::SendTransMsg(uint8_t subChannel, const uint8_t* data, uint16_t length)
{
    SendDeskBytes(*view_, entryDesk_, subChannel, std::span(data, length));
}

void CColDeskClient::OnSmallDeskClientClose(CSmallDeskClient* client)
{
    // During a game the player must confirm the forced exit; declining returns with the dialog and
    // the climb left as they were.
    if (inGame_) {
        if (!AskForcedExit(Anchor()))
            return;
        SendAtPlace(ForcedExit);
    } else {
        SendAtPlace(LeaveSeat);
    }
    if (client != small_.get()) {
        platform::MessageBox(QStringLiteral("CColDeskClient::OnSmallDeskClientClose ERROR,"));
        return;
    }
    // Closing the game dialog ends the whole climb.
    EndClimb();
}

void CColDeskClient::OnSmallDeskClientJuOver(CSmallDeskClient*)
{
    // NextBout is sent only after the server sent ConfirmBouts; the flag stays set until
    // ResetPlace.
    if (confirmBouts_)
        SendAtPlace(NextBout);
}

void CColDeskClient::LeaveChallenge()
{
    view_->SetPlaying(0);
    inGame_ = false;
    joined_ = false;
    // Leaving the queue carries the join tag, level and queue place rather than a desk and seat.
    Send(LeaveQueue, std::vector<uint8_t>{joinTag_, level_, queuePlace_});
    view_->ChallengeLeft();
}

void CColDeskClient::EndClimb()
{
    // The small desk client lets its dialog go only once the dialog's handler is done.
    small_.reset();
    panel_->ResetPanel();
    panel_->setEnabled(true);
    panel_->hide();
    view_->SetPlaying(0);
    ResetPlace();
    view_->ChallengeLeft();
}

void CColDeskClient::ResetPlace()
{
    joined_ = false;
    entryDesk_ = 0;
    level_ = 0;
    deskOfLevel_ = 0;
    seat_ = 0;
    inGame_ = false;
    confirmBouts_ = false;
    queuePlace_ = 0;
}

void CColDeskClient::Send(uint8_t id, std::span<const uint8_t> data)
{
    SendDeskMsg(*view_, entryDesk_, id, data);
}

void CColDeskClient::SendAtPlace(uint8_t id)
{
    // Four bytes in a fixed order, the same for every message sent at a place.
    Send(id, std::vector<uint8_t>{joinTag_, level_, deskOfLevel_, seat_});
}

const QWidget* CColDeskClient::Anchor() const
{
    return DialogAnchor(small_.get(), view_->window());
}
