/*
 * Carries the user's one seat in a common room. SitDown sends a sit request, and the server's
 * Seated reply creates and fills the small desk client. Later desk messages set the in-game and
 * bout-confirm flags or pass game traffic on to that client. Every outgoing message goes through
 * Send, addressed by the current desk_. Closing the game dialog, or declining more bouts, ends in
 * a leave or forced-exit message, then Reset returns all seat state to its start values.
 */
#include "roomclient/CommonDeskClient.h"

#include "roomclient/CommonDeskGroundClient.h"
#include "roomclient/GameStartDlg.h"

#include "net/MsgIds.h"
#include "platform/MessageBoxes.h"

#include <vector>

namespace {

using namespace net::DeskMsg;

// Byte offset of the 32-bit points value in a PointsChanged record, counted from the start of the
// record rather than from kDeskDataAt.
constexpr size_t kPointsAt = 40;

} // namespace

CCommonDeskClient::CCommonDeskClient(CSmallDeskClient::DialogMaker maker) : maker_(std::move(maker)) {}

CCommonDeskClient::~CCommonDeskClient() = default;

void CCommonDeskClient::Attach(CCommonDeskGroundClient* view, uint8_t gameType)
{
    view_ = view;
    gameType_ = gameType;
}

void CCommonDeskClient::SitDown(uint8_t desk, uint8_t group, uint8_t seat)
{
    // While a game runs the user must leave it first, so no sit request goes out.
    if (inGame_) {
        platform::MessageBox(QStringLiteral("请先退出原来的游戏"));
        return;
    }
    if (seated_) {
        // A click on the seat already held sends nothing at all.
        if (desk == desk_ && group == group_ && seat == seat_)
            return;
        // Leaving the old seat goes out under the old desk number.
        Send(LeaveSeat, std::vector<uint8_t>{group_, seat_});
        small_.reset();
        seated_ = false;
    }
    // The new desk, group and seat are stored before sending, because Send addresses the message
    // by desk_; a Sit sent before this would go to the old desk.
    desk_ = desk;
    group_ = group;
    seat_ = seat;
    Send(Sit, std::vector<uint8_t>{group_, seat_});
}

void CCommonDeskClient::OnRcvMsg(std::span<const uint8_t> record)
{
    const net::ByteReader r(record);
    // The message id is the byte at kDeskIdAt, and each case reads its own payload offset.
    switch (r.U8(kDeskIdAt)) {
    case Seated:
        OnSeated(r.From(kDeskDataAt));
        break;
    case PointsChanged:
        OnPoints(r.I32(kPointsAt));
        break;
    case Game:
        if (small_)
            small_->PassMsg(record);
        break;
    case GameStarting:
        OnGameStarting();
        break;
    case GameRunning:
        inGame_ = true;
        // Entering a game resets the countdown to 1, so the first finished bout brings up the
        // question at once when bouts are confirmed.
        boutsUntilReminder_ = 1;
        break;
    case ConfirmBouts:
        confirmBouts_ = true;
        break;
    case NoGame:
        inGame_ = false;
        boutsUntilReminder_ = 1;
        break;
    default:
        // A refused seat (3) and everything else: nothing to do here.
        break;
    }
}

void CCommonDeskClient::OnSeated(const net::ByteReader& data)
{
    const net::DeskRecord desk = net::DeskRecord::Decode(data);
    seated_ = true;
    // The small desk client is made once and reused on later Seated replies; only its seat and
    // desk data are refreshed.
    if (!small_) {
        small_ = std::make_unique<CSmallDeskClient>(maker_);
        small_->Create(this, 1, gameType_);
    }
    small_->SetSeatInfo(seat_, view_->MyInfo());
    small_->SetDeskInfo(desk);
    view_->SetPlaying(1);
}

void CCommonDeskClient::OnPoints(int32_t points)
{
    if (small_)
        small_->SetPoints(points);
    // Up through the view into the room's own record, the tab and the main window.
    view_->SetMyPoints(points);
}

void CCommonDeskClient::OnGameStarting()
{
    ShowStartNotice(Anchor());
    Send(GameRunning, std::vector<uint8_t>{seat_});
}

void CCommonDeskClient::SendTransMsg(uint8_t subChannel, const uint8_t* data, uint16_t length)
{
    SendDeskBytes(*view_, desk_, subChannel, std::span(data, length));
}

void CCommonDeskClient::OnSmallDeskClientClose(CSmallDeskClient* client)
{
    // Mid-game, declining the forced-exit question leaves everything as it is; outside a game a
    // plain leave is sent instead.
    if (inGame_) {
        if (!ConfirmForcedExit())
            return;
    } else {
        Send(LeaveSeat, std::vector<uint8_t>{group_, seat_});
    }
    if (client != small_.get()) {
        platform::MessageBox(QStringLiteral("CCommonDeskClient::OnSmallDeskClientClose ERROR,"));
        return;
    }
    // The small desk client lets its dialog go only once the dialog's handler is done.
    small_.reset();
    view_->SetPlaying(0);
    Reset();
}

void CCommonDeskClient::OnSmallDeskClientJuOver(CSmallDeskClient*)
{
    // Countdown example: after the user picks remind-after 3, the next bouts count down to 2, 1
    // and 0. The first two send NextBout silently, and the third asks again.
    --boutsUntilReminder_;
    // Without ConfirmBouts from the server, the end of a bout is counted but nothing is sent.
    if (!confirmBouts_)
        return;
    if (boutsUntilReminder_ != 0) {
        Send(NextBout, std::vector<uint8_t>{seat_});
        return;
    }
    CGameStartDlg question(Anchor());
    question.SetMode(CGameStartDlg::kNewBout);
    question.DoModal();
    if (question.GetResult() == CGameStartDlg::kContinue) {
        Send(NextBout, std::vector<uint8_t>{seat_});
        boutsUntilReminder_ = question.GetRemindAfter();
        return;
    }
    // inGame_ is cleared first, so the close below sends a plain leave instead of asking the
    // forced-exit question.
    Send(StopBouts, std::vector<uint8_t>{seat_});
    inGame_ = false;
    OnSmallDeskClientClose(small_.get());
}

bool CCommonDeskClient::ConfirmForcedExit()
{
    if (!AskForcedExit(Anchor()))
        return false;
    Send(ForcedExit, std::vector<uint8_t>{group_, seat_});
    return true;
}

void CCommonDeskClient::Reset()
{
    seated_ = false;
    desk_ = 0;
    group_ = 0;
    seat_ = 0;
    inGame_ = false;
    confirmBouts_ = false;
    boutsUntilReminder_ = 1;
}

void CCommonDeskClient::Send(uint8_t id, std::span<const uint8_t> data)
{
    SendDeskMsg(*view_, desk_, id, data);
}

const QWidget* CCommonDeskClient::Anchor() const
{
    return DialogAnchor(small_.get(), view_->window());
}
