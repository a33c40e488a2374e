#include "roomclient/games/GameClientDuiKang.h"

#include "controls/GifCtrl.h"
#include "controls/MyStatic.h"
#include "net/MsgIds.h"
#include "platform/MessageBoxes.h"
#include "roomclient/games/FamilyTraits.h"

#include <QPointer>

namespace {

// 武松打虎 shows its cards once the desk is known.
constexpr int kShowCardsTimer = 4;
constexpr uint32_t kShowCardsDelayMs = 63;

// A change or total as the labels show it: a blank in front of 0 and positive values.
QString Score(int value)
{
    return value >= 0 ? QStringLiteral(" %1").arg(value) : QString::number(value);
}

} // namespace

CGameClientDuiKang::CGameClientDuiKang(const games::DuelGame& duel)
    : CPureGameClientBase(*net::FindGame(duel.gameType), duel.className), duel_(duel)
{
}

void CGameClientDuiKang::OnInitDialog()
{
    CPureGameClientBase::OnInitDialog();
    for (int k = 1; k <= Cards(); ++k) {
        CGifCtrl* card = Card(IDC_MY_CARD, k);
        // A card is played by a click, never by Enter on the dialog.
        card->setAutoDefault(false);
        connect(card, &QAbstractButton::clicked, this, [this, k] {
            if (mayChoose_)
                ChooseCard(static_cast<uint8_t>(k));
        });
    }
}

void CGameClientDuiKang::SetDeskInfo(CGameDialogOwner* owner, net::DeskRecord desk)
{
    CPureGameClientBase::SetDeskInfo(owner, desk);
    ResetGame();
    if (duel_.cardsShownLater)
        ResetCards();
    // The set follows the own role, which SetSeatInfo gave before.
    LoadCardSet();
    RefreshPlayers();
    if (duel_.cardsShownLater)
        SetTimer(kShowCardsTimer, kShowCardsDelayMs);
}

void CGameClientDuiKang::RcvMsg(std::span<const uint8_t> relayed)
{
    DispatchGameMsg(relayed);
}

void CGameClientDuiKang::ResetGame()
{
    CPureGameClientBase::ResetGame();
    ownPick_ = 0;
    lastTurn_ = {};
}

CGifCtrl* CGameClientDuiKang::Card(int firstId, int k) const
{
    return dynamic_cast<CGifCtrl*>(Control(firstId + k - 1));
}

// The card's top-left corner goes to the spot's; the card keeps its own size.
void CGameClientDuiKang::MoveOnto(QWidget* card, int spotId)
{
    if (QWidget* spot = Control(spotId))
        card->move(spot->geometry().topLeft());
}

void CGameClientDuiKang::LoadCardSet()
{
    const games::CardSet& own = IsMaster() ? duel_.masterCards : duel_.clientCards;
    const games::CardSet& other = IsMaster() ? duel_.clientCards : duel_.masterCards;
    for (int k = 1; k <= Cards(); ++k) {
        // A control keeps the first picture it was given: a later desk loads nothing.
        Card(IDC_MY_CARD, k)->Load(QString::fromLatin1(own[k - 1]));
        Card(IDC_OP_CARD, k)->Load(QString::fromLatin1(other[k - 1]));
    }
    for (int k = 1; k <= Cards(); ++k) {
        Card(IDC_MY_CARD, k)->Pause();
        Card(IDC_OP_CARD, k)->Pause();
    }
}

void CGameClientDuiKang::ResetCards()
{
    for (int k = 1; k <= Cards(); ++k) {
        MoveOnto(Card(IDC_MY_CARD, k), IDC_MY_HOME + k - 1);
        MoveOnto(Card(IDC_OP_CARD, k), IDC_OP_HOME + k - 1);
    }
    for (int k = 1; k <= Cards(); ++k) {
        Card(IDC_MY_CARD, k)->Pause();
        Card(IDC_OP_CARD, k)->Pause();
    }
}

void CGameClientDuiKang::ShowCards()
{
    for (int k = 1; k <= Cards(); ++k) {
        Card(IDC_MY_CARD, k)->show();
        Card(IDC_OP_CARD, k)->show();
    }
}

void CGameClientDuiKang::EnableOwnCards(bool enabled)
{
    for (int k = 1; k <= Cards(); ++k)
        Card(IDC_MY_CARD, k)->setEnabled(enabled);
}

void CGameClientDuiKang::ChooseCard(uint8_t k)
{
    if (k >= 1 && k <= Cards()) {
        CGifCtrl* card = Card(IDC_MY_CARD, k);
        MoveOnto(card, IDC_MY_STAGE);
        card->Play();
    }
    EnableOwnCards(false);
    ownPick_ = k;
    StopCountdown();
    const std::vector<uint8_t> pick = Game().EncodePick(k);
    SendGameMsg(IsMaster() ? net::GameMsg::MasterChoice : net::GameMsg::ClientChoice, pick);
}

QString CGameClientDuiKang::CountdownLine(int32_t seconds) const
{
    if (!duel_.countdownLine)
        return CPureGameClientBase::CountdownLine(seconds);
    return QString::fromUtf8(duel_.countdownLine).arg(seconds);
}

void CGameClientDuiKang::OnTurnResult(const net::ByteReader& data)
{
    lastTurn_ = net::DuelTurnResult::Decode(data);
    // LunDeal may open a box, whose loop may see the owner let go of this dialog.
    QPointer<CGameClientDuiKang> alive(this);
    LunDeal();
    if (!alive)
        return;
    SetTimer(1, games::TurnTimerPeriod(Game().family));
    ShowTurnScores();
}

void CGameClientDuiKang::LunDeal()
{
    const int pick = IsMaster() ? lastTurn_.clientPick : lastTurn_.masterPick;
    if (pick == 0) {
        AddSystemMsg(QStringLiteral("对手放弃了！"));
        return;
    }
    // A negative pick is as far out of the row as one above it.
    if (pick < 0 || pick > Cards()) {
        platform::MessageBox(QStringLiteral("CGameClientDuiKang::LunDeal,选择出界了！"));
        return;
    }
    CGifCtrl* card = Card(IDC_OP_CARD, pick);
    MoveOnto(card, IDC_OP_STAGE);
    card->Play();

    const int change = IsMaster() ? lastTurn_.masterChange : lastTurn_.clientChange;
    const int total = IsMaster() ? lastTurn_.masterTotal : lastTurn_.clientTotal;
    // The client's line has no blank after the score's comma.
    const QString comma = IsMaster() ? QStringLiteral(", ") : QStringLiteral(",");
    QString line = QStringLiteral("第[%1]轮, ").arg(turn_);
    line += change > 0 ? QStringLiteral("得[%1]分").arg(change) : QStringLiteral("扣[%1]分").arg(-change);
    line += comma + QStringLiteral("当前小分[%1]").arg(total);
    AddSystemMsg(line);
}

void CGameClientDuiKang::ShowTurnScores()
{
    const size_t r = turn_ >= 1 && turn_ <= kMasterScores.size() ? turn_ - 1 : 0;
    if (turn_ <= turnsPerBout_) {
        SetText(kMasterScores[r], Score(lastTurn_.masterChange));
        SetText(kClientScores[r], Score(lastTurn_.clientChange));
    }
    SetText(IDC_MASTER_TOTAL, Score(lastTurn_.masterTotal));
    SetText(IDC_CLIENT_TOTAL, Score(lastTurn_.clientTotal));
    update();
}

void CGameClientDuiKang::TurnStep()
{
    KillTimer(1);
    ownPick_ = 0;
    ++turn_;
    if (duel_.turnWraps && turn_ > turnsPerBout_)
        turn_ = 1;
    EnableOwnCards(true);
    ShowBoutLabel();
    ResetCards();
}

void CGameClientDuiKang::BoutOver()
{
    KillTimer(2);
    const int own = IsMaster() ? lastTurn_.masterTotal : lastTurn_.clientTotal;
    const int other = IsMaster() ? lastTurn_.clientTotal : lastTurn_.masterTotal;
    const bool won = boutResult_[IsMaster() ? 0 : 1] == 1;
    AddSystemMsg(QStringLiteral("第[%1]局:你得[%2]分,对方得[%3]分,你[").arg(bout_).arg(own).arg(other) +
                 (won ? QStringLiteral("赢]了") : QStringLiteral("输]了")));
    if (!duel_.turnWraps) {
        turn_ = 1;
        ShowBoutLabel();
    }
    EnableOwnCards(true);
    ResetCards();
    // Last: the owner may let go of this dialog when it hears of the bout's end.
    NotifyBoutOver();
}

void CGameClientDuiKang::ClearBoutMarks()
{
    // Messages 6 and 7 open a bout with no pick; message 2 has reset the pick already.
    ownPick_ = 0;
    ClearScoreLabels();
}

void CGameClientDuiKang::ClearScoreLabels()
{
    for (size_t i = 0; i < kMasterScores.size(); ++i) {
        SetText(kMasterScores[i], QString());
        SetText(kClientScores[i], QString());
    }
    for (int id : {int(IDC_MASTER_TOTAL), int(IDC_CLIENT_TOTAL), int(IDC_MASTER_RESULT), int(IDC_CLIENT_RESULT)})
        SetText(id, QString());
    update();
}

void CGameClientDuiKang::SetText(int id, const QString& text)
{
    if (CMyStatic* label = Label(id)) {
        label->SetText(text);
        label->update();
    }
}

void CGameClientDuiKang::OnTimer(int id)
{
    if (id != kShowCardsTimer) {
        CPureGameClientBase::OnTimer(id);
        return;
    }
    KillTimer(kShowCardsTimer);
    ShowCards();
}
