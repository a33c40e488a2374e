/*
 * Runs the hide-and-guess dialog for either seat, and IsMaster picks the branch. The master
 * rearranges the three item buttons by clicking (select, unselect or swap) and sends where item 1
 * stands. The client picks a position, either on a picture or by pausing a GIF, and sends it.
 * itemAt_ (the item at each position) and positionOf_ (the position of each item) stay inverse
 * through every swap and are reset together. OnTurnResult shows the hidden and guessed positions
 * and starts timer 1. TurnStep lays out the next turn and kills that timer, and BoutOver writes
 * the result and tells the owner last.
 */
#include "roomclient/games/HideGuessClient.h"

#include "controls/GifCtrl.h"
#include "controls/MyStatic.h"
#include "net/MsgIds.h"
#include "net/MsgRecord.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/Resources.h"
#include "platform/StaticControl.h"
#include "res/ResourceIds.h"
#include "roomclient/games/FamilyTraits.h"

#include <QFrame>
#include <QPushButton>

#include <utility>

namespace {

// Indexed by position - 1. PositionText checks the range first, so only 1 to 3 reach this table.
const char* const kNumerals[] = {"一", "二", "三"};

// For position 2 this gives the prefix followed by "[二]号位置,". 0 or anything above 3 gives an empty
// string, so the turn's line then starts with the chances or result text.
QString PositionText(const char* prefix, uint8_t position)
{
    if (position < 1 || position > 3)
        return {};
    return QString::fromUtf8(prefix) + QStringLiteral("[%1]号位置,").arg(QString::fromUtf8(kNumerals[position - 1]));
}

QString ChancesLeft(uint8_t chances)
{
    return QStringLiteral("猜错了，还有 %1 次机会").arg(chances);
}

} // namespace

// net::FindGame is dereferenced unchecked, so the row's gameType must be one that net's table
// knows.
CHideGuessClient::CHideGuessClient(const games::HideGuessGame& row)
    : CPureGameClientBase(*net::FindGame(row.gameType), row.className), row_(row)
{
}

void CHideGuessClient::OnInitDialog()
{
    // Only this game's row has picture ids. Every read of normal_ and selected_ is guarded by the
    // same flag.
    if (row_.guessOnPictures) {
        for (size_t k = 0; k < 3; ++k) {
            normal_[k] = platform::Bitmap(row_.normalPictures[k]);
            selected_[k] = platform::Bitmap(row_.selectedPictures[k]);
        }
    }
    selection_ = 0;
    CPureGameClientBase::OnInitDialog();
    // Position k's picture is control 999 + k and item k's button is 1049 + k. Each lambda
    // captures k by value.
    for (uint8_t k = 1; k <= 3; ++k) {
        // A picture that is not a StaticControl is skipped and never reports clicks.
        if (auto* picture = qobject_cast<platform::StaticControl*>(Picture(k)))
            connect(picture, &platform::StaticControl::clicked, this, [this, k] { OnPictureClicked(k); });
        connect(ItemGif(k), &QPushButton::clicked, this, [this, k] { OnGifClicked(k); });
    }
    if (QWidget* marker = Control(IDC_REVEAL_GIF))
        // The marker stands in for an item: the size of one, so its picture shows whole.
        marker->resize(Control(1050)->size());
    // As a child of the dialog, the frame is deleted with it by Qt. It lets mouse events through,
    // so clicks still reach the button under it.
    pickMark_ = new QFrame(this);
    pickMark_->setObjectName(QStringLiteral("pickMark"));
    pickMark_->setFrameStyle(QFrame::Box | QFrame::Plain);
    pickMark_->setLineWidth(3);
    pickMark_->setStyleSheet(QStringLiteral("color: rgb(250, 250, 50);"));
    pickMark_->setAttribute(Qt::WA_TransparentForMouseEvents);
    pickMark_->hide();
    connect(qobject_cast<QPushButton*>(Control(IDC_MASTER_BUTTON)), &QPushButton::clicked, this,
            [this] { OnHideButton(); });
    connect(qobject_cast<QPushButton*>(Control(IDC_CLIENT_BUTTON)), &QPushButton::clicked, this,
            [this] { OnGuessButton(); });
}

CGifCtrl* CHideGuessClient::ItemGif(uint8_t item) const
{
    return dynamic_cast<CGifCtrl*>(Control(1049 + item));
}

QLabel* CHideGuessClient::Picture(uint8_t position) const
{
    return qobject_cast<QLabel*>(Control(999 + position));
}

void CHideGuessClient::SetDeskInfo(CGameDialogOwner* owner, net::DeskRecord desk)
{
    CPureGameClientBase::SetDeskInfo(owner, desk);
    ResetGame();
    LoadGameGifs();
    // Each seat keeps only its own button: the master hides the guess button and the client hides
    // the hide button.
    Control(IsMaster() ? IDC_CLIENT_BUTTON : IDC_MASTER_BUTTON)->hide();
    RefreshPlayers();
}

void CHideGuessClient::RcvMsg(std::span<const uint8_t> relayed)
{
    DispatchGameMsg(relayed);
}

void CHideGuessClient::ResetGame()
{
    CPureGameClientBase::ResetGame();
    selection_ = 0;
    last_ = {};
    // A press before the opponent left would keep its button off through the next game.
    Control(IDC_MASTER_BUTTON)->setEnabled(true);
    Control(IDC_CLIENT_BUTTON)->setEnabled(true);
}

void CHideGuessClient::LoadGameGifs()
{
    // Four files per role, for items 1 to 3 and then the reveal marker. A null file or a missing
    // control is skipped.
    const auto& files = IsMaster() ? row_.masterGifs : row_.clientGifs;
    const int ids[] = {1050, 1051, 1052, IDC_REVEAL_GIF};
    for (size_t i = 0; i < files.size(); ++i)
        if (auto* gif = dynamic_cast<CGifCtrl*>(Control(ids[i])); gif && files[i])
            gif->Load(QString::fromUtf8(files[i]));
    // In the picture game all pictures start hidden with their selected image, and only the master
    // sees the item buttons.
    if (row_.guessOnPictures) {
        for (uint8_t k = 1; k <= 3; ++k) {
            ItemGif(k)->setVisible(IsMaster());
            Picture(k)->hide();
            Picture(k)->setPixmap(selected_[k - 1]);
        }
        return;
    }
    for (uint8_t k = 1; k <= 3; ++k)
        ItemGif(k)->show();
    Control(IDC_REVEAL_GIF)->hide();
}

void CHideGuessClient::ResetArrangement()
{
    // Both maps return to item k at position k. The buttons are moved back below because
    // ExchangePos swapped their places.
    selection_ = 0;
    itemAt_ = {1, 2, 3};
    positionOf_ = {1, 2, 3};
    // The client of the picture game guesses on the pictures. Item 1's button stays hidden until a
    // turn shows it over the hidden position.
    if (row_.guessOnPictures && !IsMaster()) {
        for (uint8_t k = 1; k <= 3; ++k) {
            Picture(k)->setPixmap(normal_[k - 1]);
            Picture(k)->show();
        }
        ItemGif(1)->hide();
    } else {
        for (uint8_t k = 1; k <= 3; ++k) {
            CGifCtrl* gif = ItemGif(k);
            gif->move(Picture(k)->pos());
            // Every item animates at the start of a turn, and the client later pauses one to mark
            // a pick.
            if (!row_.guessOnPictures)
                gif->Play();
            gif->show();
            // The picture under each button is ready with its selected image, for OnTurnResult to
            // show when the client guesses that position.
            if (row_.guessOnPictures) {
                Picture(k)->hide();
                Picture(k)->setPixmap(selected_[k - 1]);
            }
        }
        if (QWidget* marker = Control(IDC_REVEAL_GIF))
            marker->hide();
    }
    // selection_ was cleared, so the frame hides and the master's cursors go back to the
    // nothing-selected one.
    MarkClientPick();
    ShowCursors();
}

void CHideGuessClient::OnGifClicked(uint8_t item)
{
    // The click acts on the position the clicked item now stands at. In the picture game, clicks
    // from the client's side are ignored here.
    const uint8_t position = positionOf_[item - 1];
    if (IsMaster()) {
        if (row_.guessOnPictures && !mayChoose_)
            return;
        MasterPick(position);
    } else if (!row_.guessOnPictures) {
        ClientGifPick(position);
    }
}

void CHideGuessClient::MasterPick(uint8_t position)
{
    // Example: select position 2, then click the item at 3. ExchangePos(2, 3) swaps them and
    // clears the selection.
    if (selection_ == 0)
        selection_ = position;  // SelectItem: the cursor shows it
    else if (position == selection_)
        selection_ = 0;  // UnselectItem
    else
        ExchangePos(selection_, position);
    ShowCursors();
}

void CHideGuessClient::ExchangePos(uint8_t a, uint8_t b)
{
    if (a == b) {
        platform::MessageBox(QStringLiteral("ERROR CGameBlackTaoClientDlg::ExchangePos 两个位置相同！"));
        return;
    }
    // Besides the positions, both itemAt_ entries must name items 1 to 3. On either error a box
    // shows and nothing changes.
    if (!IsPosition(a) || !IsPosition(b) || !IsPosition(itemAt_[a - 1]) || !IsPosition(itemAt_[b - 1])) {
        platform::MessageBox(QStringLiteral("ERROR CGameBlackTaoClientDlg::ExchangePos 位置选错了！"));
        return;
    }
    // Both buttons are fetched before itemAt_ changes, since GifAt reads it.
    CGifCtrl* first = GifAt(a);
    CGifCtrl* second = GifAt(b);
    const QPoint firstPlace = first->pos();
    first->move(second->pos());
    second->move(firstPlace);
    // positionOf_ is written from the old itemAt_, so it must come before the swap. Example: from
    // {1,2,3}, swapping 1 and 3 gives positionOf_ {3,2,1} and itemAt_ {3,2,1}, and the maps stay
    // inverse.
    positionOf_[itemAt_[a - 1] - 1] = b;
    positionOf_[itemAt_[b - 1] - 1] = a;
    std::swap(itemAt_[a - 1], itemAt_[b - 1]);
    selection_ = 0;
}

void CHideGuessClient::ClientGifPick(uint8_t position)
{
    // Clicking the paused item again resumes it and clears the pick.
    if (selection_ == position) {
        GifAt(position)->Play();
        selection_ = 0;
        MarkClientPick();
        return;
    }
    // Moving the pick resumes the old item, so at most one item stands still.
    if (selection_ != 0)
        GifAt(selection_)->Play();
    GifAt(position)->Pause();
    selection_ = position;
    MarkClientPick();
}

void CHideGuessClient::MarkClientPick()
{
    // The frame shows only for a client pick in the GIF games. The master, the picture game and an
    // empty pick all hide it.
    if (IsMaster() || row_.guessOnPictures || !IsPosition(selection_)) {
        pickMark_->hide();
        return;
    }
    // Raised so the frame draws above the button it outlines.
    pickMark_->setGeometry(GifAt(selection_)->geometry());
    pickMark_->show();
    pickMark_->raise();
}

void CHideGuessClient::OnPictureClicked(uint8_t position)
{
    if (!row_.guessOnPictures || !mayChoose_ || IsMaster())
        return;
    // The old picture goes back to its normal image and the new one takes its selected image.
    if (IsPosition(selection_))
        Picture(selection_)->setPixmap(normal_[selection_ - 1]);
    Picture(position)->setPixmap(selected_[position - 1]);
    selection_ = position;
}

// The master's cursor over each item: 172 with nothing selected, 171 over the
// selected one, 173 where a click swaps.
void CHideGuessClient::ShowCursors()
{
    for (uint8_t item = 1; item <= 3; ++item) {
        CGifCtrl* gif = ItemGif(item);
        if (!IsMaster()) {
            gif->unsetCursor();
            continue;
        }
        // positionOf_ turns the item into a position, because selection_ holds a position.
        const int cursor = selection_ == 0 ? res::IDC_PICK_NOTHING
                           : selection_ == positionOf_[item - 1] ? res::IDC_PICK_SELECTED
                                                                   : res::IDC_PICK_SWAP;
        gif->setCursor(platform::Cursor(cursor));
    }
}

bool CHideGuessClient::ButtonAllowed(uint8_t role) const
{
    // The hide button passes 1 and the guess button 2, so a press counts only from the matching
    // role_. The mayChoose_ test applies only when the row asks for it.
    return role_ == role && (mayChoose_ || !row_.buttonsCheckMayChoose);
}

void CHideGuessClient::OnHideButton()
{
    if (!ButtonAllowed(1))
        return;
    // Sends where item 1 stands. For example, after swapping positions 1 and 3 it sends 3.
    const net::MsgRecord msg = net::MsgRecord::Build(net::GameMsg::MasterChoice, Game().EncodePick(positionOf_[0]));
    if (!msg.Empty()) {
        platform::clock().Sleep(100);
        SendMsg(msg.Bytes().data(), static_cast<uint16_t>(msg.Size()));
    }
    AfterSend(IDC_MASTER_BUTTON, QStringLiteral("等待对方猜……"));
}

void CHideGuessClient::OnGuessButton()
{
    if (!ButtonAllowed(2))
        return;
    // Without a pick nothing is sent, and the button stays on.
    if (selection_ == 0) {
        platform::MessageBox(QString::fromUtf8(row_.noSelectionText));
        return;
    }
    SendGameMsg(net::GameMsg::ClientChoice, Game().EncodePick(selection_));
    AfterSend(IDC_CLIENT_BUTTON, QStringLiteral("等待对方藏……"));
}

void CHideGuessClient::AfterSend(int button, const QString& waitLine)
{
    // A choice sent in a bout stands until the turn's result: a second press would send
    // a second choice. (情缘 also sends before a bout; its button stays on for the bout.)
    if (mayChoose_)
        Control(button)->setEnabled(false);
    StopCountdown();
    // Only the picture game also clears the countdown label and posts the waiting line.
    if (!row_.guessOnPictures)
        return;
    Label(IDC_COUNTDOWN)->SetText(QString());
    Label(IDC_COUNTDOWN)->update();
    AddSystemMsg(waitLine);
}

void CHideGuessClient::OnTurnResult(const net::ByteReader& data)
{
    last_ = net::HideTurnResult::Decode(data);
    // h is where item 1 was hidden and g the client's guess. Either can lie outside 1 to 3, and
    // then the position text and the reveal are skipped.
    const uint8_t h = last_.hidden;
    const uint8_t g = last_.guessed;
    SetTimer(1, games::TurnTimerPeriod(Game().family));
    ShowTurnMarks(h, g);
    // 田忌赛马 counts a turn without a hidden item for the client on both sides.
    const bool missed = h != g && (h != 0 || !row_.guessOnPictures);
    QString text;
    if (IsMaster()) {
        // The master sees where the client guessed. The button there gives way to the picture
        // under it or to the reveal marker.
        text = PositionText(row_.masterGuessText, g);
        if (IsPosition(g)) {
            CGifCtrl* guessed = GifAt(g);
            guessed->hide();
            if (row_.guessOnPictures)
                Picture(g)->show();
            else
                Reveal(guessed);
        }
        text += missed ? ChancesLeft(last_.chancesLeft) : QStringLiteral("猜对了:(");
    } else {
        // The client sees where item 1 was hidden.
        text = PositionText(row_.clientHiddenText, h);
        text += missed ? ChancesLeft(last_.chancesLeft) : QStringLiteral("猜对了:)");
        if (IsPosition(h)) {
            if (row_.guessOnPictures) {
                Picture(h)->hide();
                // Item 1's button takes the place of the hidden position's picture.
                ItemGif(1)->move(Picture(h)->pos());
                ItemGif(1)->show();
            } else {
                GifAt(h)->hide();
                Reveal(GifAt(h));
            }
        }
    }
    AddSystemMsg(text);
}

// The reveal marker takes the place of a hidden GIF button.
void CHideGuessClient::Reveal(CGifCtrl* shownOver)
{
    QWidget* marker = Control(IDC_REVEAL_GIF);
    marker->move(shownOver->pos());
    marker->show();
    // The marker goes above the item buttons, and the pick frame above the marker so the client's
    // pick stays outlined.
    marker->raise();
    pickMark_->raise();
}

void CHideGuessClient::TurnStep()
{
    // The turn after the last wraps back to 1.
    if (++turn_ > turnsPerBout_)
        turn_ = 1;
    ShowBoutLabel();
    ResetArrangement();
    // AfterSend may have disabled the pressed button for the turn, so both come back on.
    Control(IDC_CLIENT_BUTTON)->setEnabled(true);
    Control(IDC_MASTER_BUTTON)->setEnabled(true);
    KillTimer(1);
}

void CHideGuessClient::BoutOver()
{
    // Only the last turn decides the line.
    const bool won = IsMaster() ? last_.hidden != last_.guessed : last_.hidden == last_.guessed;
    AddSystemMsg(won ? QStringLiteral("你赢了，呵呵！") : QStringLiteral("你输了，呜呜……"));
    // Only the own role's button comes back on, because SetDeskInfo hid the other one.
    Control(IsMaster() ? IDC_MASTER_BUTTON : IDC_CLIENT_BUTTON)->setEnabled(true);
    turn_ = 1;
    ResetArrangement();
    KillTimer(2);
    // Last, since the owner may let go of this dialog when it hears of the bout's end.
    NotifyBoutOver();
}
