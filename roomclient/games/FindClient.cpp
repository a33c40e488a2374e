/*
 * Runs the find game dialog for both roles. The master arranges four items over four positions by
 * selecting and swapping pictures, then sends the arrangement with the target's position. The
 * client uncovers one position and sends that pick. A turn result arms timer 1, whose ticks step
 * each role's reveal until tick 40 moves on to the next turn, and the bout-over step counts 60
 * ticks before announcing the outcome. itemAt_ holds the item at each position, selection_ the
 * chosen position or 0, and last_ the latest turn result used by the reveal lines.
 */
#include "roomclient/games/FindClient.h"

#include "controls/GifCtrl.h"
#include "controls/MyStatic.h"
#include "net/FindChoice.h"
#include "net/MsgIds.h"
#include "platform/MessageBoxes.h"
#include "platform/Resources.h"
#include "platform/Sound.h"
#include "platform/StaticControl.h"
#include "res/ResourceIds.h"
#include "roomclient/games/FamilyTraits.h"

#include <QPushButton>

#include <algorithm>
#include <utility>

namespace {

// Reveal ticks (100 ms each) of the client's sequence and of the end of both.
constexpr int kClientLineAt = 8;
// Either role's reveal ends at this tick, 4 s after the result, and NextTurn runs.
constexpr int kNextTurnAt = 40;
// Bout-over ticks: 6 s.
constexpr int kBoutOverTicks = 60;

// Reports a bad position in a message box that names the operation; callers return right after it.
void PositionError(const char* operation, const char* what = "位置选错了！")
{
    platform::MessageBox(QStringLiteral("ERROR CGameBlackTaoClientDlg::%1 %2")
                             .arg(QString::fromLatin1(operation), QString::fromUtf8(what)));
}

} // namespace

// The base takes the net game facts of the row's type, so the row's type must be one net::FindGame
// knows.
CFindClient::CFindClient(const games::FindGame& row)
    : CPureGameClientBase(*net::FindGame(row.gameType), row.className), row_(row)
{
}

void CFindClient::OnInitDialog()
{
    // Index k holds the item, selected-item and position pictures of item or position k + 1,
    // loaded from the row's paths.
    for (size_t k = 0; k < 4; ++k) {
        itemPictures_[k] = platform::Bitmap(row_.itemPictures[k]);
        selectedPictures_[k] = platform::Bitmap(row_.selectedPictures[k]);
        positionPictures_[k] = platform::Bitmap(row_.positionPictures[k]);
    }
    CPureGameClientBase::OnInitDialog();
    // Each picture and cover is wired to its own position number, captured by value.
    for (uint8_t k = 1; k <= 4; ++k) {
        connect(qobject_cast<platform::StaticControl*>(Picture(k)), &platform::StaticControl::clicked, this,
                [this, k] { OnPictureClicked(k); });
        connect(Cover(k), &QPushButton::clicked, this, [this, k] { OnCoverClicked(k); });
    }
    connect(qobject_cast<QPushButton*>(Control(IDC_MASTER_BUTTON)), &QPushButton::clicked, this,
            [this] { OnHideButton(); });
    connect(qobject_cast<QPushButton*>(Control(IDC_CLIENT_BUTTON)), &QPushButton::clicked, this,
            [this] { OnPickButton(); });
}

QLabel* CFindClient::Picture(uint8_t position) const
{
    // Position 1 is control 1000 and position 4 is control 1003.
    return qobject_cast<QLabel*>(Control(999 + position));
}

CGifCtrl* CFindClient::Cover(uint8_t position) const
{
    // Position 1 is control 1050 and position 4 is control 1053.
    return dynamic_cast<CGifCtrl*>(Control(1049 + position));
}

// A turn result names items by number; one outside 1 to 4 has no picture and no name.
QPixmap CFindClient::ItemPicture(uint8_t item) const
{
    return IsPosition(item) ? itemPictures_[item - 1] : QPixmap();
}

QString CFindClient::ItemName(uint8_t item) const
{
    return IsPosition(item) ? QString::fromUtf8(row_.itemNames[item - 1]) : QString();
}

void CFindClient::SetDeskInfo(CGameDialogOwner* owner, net::DeskRecord desk)
{
    CPureGameClientBase::SetDeskInfo(owner, desk);
    ResetGame();
    // Each role hides the other role's button. The client also starts with every position covered,
    // with the cover loaded from the row and the plain position picture hidden beneath it.
    if (IsMaster()) {
        Control(IDC_CLIENT_BUTTON)->hide();
    } else {
        Control(IDC_MASTER_BUTTON)->hide();
        for (uint8_t k = 1; k <= 4; ++k) {
            Cover(k)->Load(QString::fromUtf8(row_.coverFiles[k - 1]));
            Picture(k)->setPixmap(positionPictures_[k - 1]);
            Cover(k)->show();
            Picture(k)->hide();
        }
    }
    RefreshPlayers();
}

void CFindClient::RcvMsg(std::span<const uint8_t> relayed)
{
    DispatchGameMsg(relayed);
    // The cursors follow the may-choose flag.
    ShowCursors();
}

void CFindClient::ResetGame()
{
    CPureGameClientBase::ResetGame();
    // Position p holds item p again, with no selection and no last result.
    itemAt_ = {1, 2, 3, 4};
    selection_ = 0;
    last_ = {};
    // A press before the opponent left would keep its button off through the next game.
    Control(IDC_MASTER_BUTTON)->setEnabled(true);
    Control(IDC_CLIENT_BUTTON)->setEnabled(true);
}

void CFindClient::ResetArrangement()
{
    // The master sees items 1 to 4 in order again; the client sees every cover playing over a
    // hidden position picture.
    if (IsMaster()) {
        for (uint8_t p = 1; p <= 4; ++p) {
            itemAt_[p - 1] = p;
            Picture(p)->setPixmap(ItemPicture(p));
        }
    } else {
        for (uint8_t p = 1; p <= 4; ++p) {
            Cover(p)->Play();
            Cover(p)->show();
            Picture(p)->hide();
            Picture(p)->setPixmap(positionPictures_[p - 1]);
        }
    }
    selection_ = 0;
    ShowCursors();
}

void CFindClient::OnPictureClicked(uint8_t position)
{
    // Only the master arranges, and only while it may choose. A first click selects, a click on
    // the selection cancels it, and a click elsewhere swaps with it.
    if (!mayChoose_ || !IsMaster())
        return;
    if (selection_ == 0)
        SelectPos(position);
    else if (position == selection_)
        CancelPos(position);
    else
        ExchangePos(position, selection_);
    ShowCursors();
}

void CFindClient::SelectPos(uint8_t position)
{
    if (!IsPosition(position))
        return PositionError("SelectPos");
    // The highlight is the selected picture of the item now at that position, not of the position
    // number.
    const uint8_t item = itemAt_[position - 1];
    Picture(position)->setPixmap(IsPosition(item) ? selectedPictures_[item - 1] : QPixmap());
    selection_ = position;
    platform::sound().PlaySound(QStringLiteral("sound\\Click.wav"));
}

void CFindClient::CancelPos(uint8_t position)
{
    if (!IsPosition(position))
        return PositionError("CancelPos");
    Picture(position)->setPixmap(ItemPicture(itemAt_[position - 1]));
    selection_ = 0;
}

void CFindClient::ExchangePos(uint8_t a, uint8_t b)
{
    if (!IsPosition(a) || !IsPosition(b))
        return PositionError("ExchangePos");
    if (a == b)
        return PositionError("ExchangePos", "两个位置相同！");
    // For example, items {1,2,3,4} with selection 2 and a click on 4 become {1,4,3,2}, and the
    // selection clears.
    std::swap(itemAt_[a - 1], itemAt_[b - 1]);
    Picture(a)->setPixmap(ItemPicture(itemAt_[a - 1]));
    Picture(b)->setPixmap(ItemPicture(itemAt_[b - 1]));
    selection_ = 0;
}

void CFindClient::OnCoverClicked(uint8_t position)
{
    Cover(position)->Pause();
    Cover(position)->hide();
    Picture(position)->show();
    // Uncovering a new position covers the previous one again, so the client sees at most one
    // uncovered position at a time.
    if (IsPosition(selection_) && selection_ != position) {
        Cover(selection_)->Play();
        Cover(selection_)->show();
        Picture(selection_)->hide();
    }
    selection_ = position;
}

// While the player may choose: the master's cursor over each picture is 172 with
// nothing selected, 171 over the selection, 173 where a click swaps; the client's is
// the arrow.
void CFindClient::ShowCursors()
{
    for (uint8_t p = 1; p <= 4; ++p) {
        QWidget* picture = Picture(p);
        if (!mayChoose_)
            picture->unsetCursor();
        else if (!IsMaster())
            picture->setCursor(Qt::ArrowCursor);
        else
            picture->setCursor(platform::Cursor(selection_ == 0   ? res::IDC_PICK_NOTHING
                                                : selection_ == p ? res::IDC_PICK_SELECTED
                                                                  : res::IDC_PICK_SWAP));
    }
}

void CFindClient::OnHideButton()
{
    if (!mayChoose_ || !IsMaster())
        return;
    net::FindChoice choice;
    // The target position is where the game's target item now lies, or 0 if no position holds it;
    // for example, {3,1,4,2} with target item 4 gives 3.
    const auto target = std::find(itemAt_.begin(), itemAt_.end(), Game().targetItem);
    choice.target = target == itemAt_.end() ? 0 : static_cast<uint8_t>(target - itemAt_.begin() + 1);
    choice.items = itemAt_;
    SendGameMsg(net::GameMsg::MasterChoice, net::Encoded(choice));
    StopCountdown();
    // The button stays off until the reveal ends or the bout is over.
    Control(IDC_MASTER_BUTTON)->setEnabled(false);
}

void CFindClient::OnPickButton()
{
    if (!mayChoose_)
        return;
    // An empty selection is refused for both roles before the master is turned away.
    if (selection_ == 0) {
        platform::MessageBox(QStringLiteral("请选择一个位置"));
        return;
    }
    if (IsMaster())
        return;
    SendGameMsg(net::GameMsg::ClientChoice, Game().EncodePick(selection_));
    StopCountdown();
    Control(IDC_CLIENT_BUTTON)->setEnabled(false);
}

void CFindClient::OnTurnResult(const net::ByteReader& data)
{
    const net::FindTurnResult result = net::FindTurnResult::Decode(data);
    // Only the client takes the arrangement from the result, so its reveal shows the master's
    // items.
    if (!IsMaster())
        itemAt_ = result.items;
    last_ = result;
    // Timer 1 runs until NextTurn kills it.
    SetTimer(1, games::TurnTimerPeriod(Game().family));
    ShowTurnMarks(result.target, result.chosen);
}

void CFindClient::TurnStep()
{
    if (IsMaster())
        MasterRevealStep();
    else
        ClientRevealStep();
}

QString CFindClient::PickLine(const char* begin, const QString& chances) const
{
    const uint8_t c = last_.chosen;
    // The line names the item at the chosen position and adds the chances-left text only when the
    // pick missed the target.
    QString line = QString::fromUtf8(begin) + (IsPosition(c) ? ItemName(itemAt_[c - 1]) : QString()) +
                   QStringLiteral("'\n");
    if (last_.target != c)
        line += chances.arg(last_.chancesLeft);
    return line;
}

void CFindClient::ClientRevealStep()
{
    const int step = clientStep_;
    if (step == kNextTurnAt) {
        clientStep_ = 0;
        NextTurn();
        return;
    }
    // Ticks 0, 2, 4 and 6 uncover positions 1 to 4 in turn (position step / 2 + 1), tick 8 adds
    // the result line, and other ticks only count.
    if (step <= 6 && step % 2 == 0) {
        const uint8_t p = static_cast<uint8_t>(step / 2 + 1);
        Picture(p)->setPixmap(ItemPicture(itemAt_[p - 1]));
        Picture(p)->show();
        Cover(p)->Pause();
        Cover(p)->hide();
    } else if (step == kClientLineAt) {
        AddSystemMsg(PickLine(row_.clientLine, QString::fromUtf8(row_.clientChances)));
    }
    ++clientStep_;
}

void CFindClient::MasterRevealStep()
{
    const int step = masterStep_;
    if (step == kNextTurnAt) {
        masterStep_ = 0;
        // The master's button comes back on here, once its reveal is over.
        Control(IDC_MASTER_BUTTON)->setEnabled(true);
        NextTurn();
        return;
    }
    // At the row's own tick, the chosen position returns to its plain position picture and the
    // master's line is added.
    if (step == row_.masterLineAt) {
        const uint8_t c = last_.chosen;
        if (IsPosition(c))
            Picture(c)->setPixmap(positionPictures_[c - 1]);
        AddSystemMsg(PickLine(row_.masterLine, QStringLiteral(" 还可以有%1次……")));
    }
    ++masterStep_;
}

// The end of a reveal. The turn wraps after the turns per bout, which are 3 in every
// find game.
void CFindClient::NextTurn()
{
    // For example, with 3 turns per bout, turn 3 steps to 4 and is put back to 1.
    if (++turn_ > turnsPerBout_)
        turn_ = 1;
    ShowBoutLabel();
    Control(IDC_CLIENT_BUTTON)->setEnabled(true);
    // Stopping timer 1 here lets the next result start both step counters from tick 0.
    KillTimer(1);
    ResetArrangement();
}

void CFindClient::BoutOver()
{
    // The first 59 calls only count; the 60th ends the bout.
    if (++boutStep_ < kBoutOverTicks)
        return;
    Control(IDC_MASTER_BUTTON)->setEnabled(true);
    Control(IDC_CLIENT_BUTTON)->setEnabled(true);
    // boutResult_ holds one entry per role, index 0 for the master; a value of 1 means this player
    // won.
    const uint8_t won = boutResult_[IsMaster() ? 0 : 1];
    AddSystemMsg(won == 1 ? QStringLiteral("恭喜，你赢了！") : QStringLiteral("你输了，呜呜…"));
    ResetArrangement();
    turn_ = 1;
    ShowBoutLabel();
    boutStep_ = 0;
    KillTimer(2);
    // The owner is told of the bout end only after the timer is killed and the counters are reset.
    NotifyBoutOver();
}
