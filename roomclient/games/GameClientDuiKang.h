#pragma once
// The duel dialog (草船借箭, 武松打虎, 幸福守则): both players play one card a turn,
// five turns a bout. The dialog sends its own pick and shows the picks, score changes
// and totals the server returns; a game's own cards, wording and turn counting are its
// row (DuelGame).
#include "net/DuelTurnResult.h"
#include "roomclient/games/DuelGame.h"
#include "roomclient/games/PureGameClientBase.h"

#include <array>
#include <cstdint>

class CGifCtrl;

class CGameClientDuiKang : public CPureGameClientBase {
public:
    // Cards: own card k is 1090 + k - 1 resting on home 1070 + k - 1, the opponent's
    // 1080 + k - 1 on 1060 + k - 1; a played card goes to its side's stage.
    enum : int {
        IDC_OP_HOME = 1060,
        IDC_OP_STAGE = 1065,
        IDC_MY_HOME = 1070,
        IDC_MY_STAGE = 1075,
        IDC_OP_CARD = 1080,
        IDC_MY_CARD = 1090,
        IDC_MASTER_TOTAL = 1034,
        IDC_CLIENT_TOTAL = 1035,
    };
    // Score change labels of turns 1 to 5.
    static constexpr std::array<int, 5> kMasterScores{1019, 1026, 1027, 1030, 1032};
    static constexpr std::array<int, 5> kClientScores{1022, 1023, 1024, 1031, 1033};

    explicit CGameClientDuiKang(const games::DuelGame& duel);

    void SetDeskInfo(CGameDialogOwner* owner, net::DeskRecord desk) override;
    void RcvMsg(std::span<const uint8_t> relayed) override;
    void ResetGame() override;

    // Own card k (1 to the number of cards) is played: on the stage, the row disabled,
    // the pick sent.
    void ChooseCard(uint8_t k);

protected:
    void OnInitDialog() override;
    void OnTurnResult(const net::ByteReader& data) override;
    void TurnStep() override;  // NextTurn
    void BoutOver() override;
    void ResetArrangement() override { ResetCards(); }
    void ClearBoutMarks() override;
    QString CountdownLine(int32_t seconds) const override;
    void OnTimer(int id) override;

    uint8_t ownPick_ = 0;
    net::DuelTurnResult lastTurn_;

private:
    void LoadCardSet();
    void ResetCards();
    void LunDeal();
    void ShowTurnScores();
    void ClearScoreLabels();
    void EnableOwnCards(bool enabled);
    void ShowCards();
    CGifCtrl* Card(int firstId, int k) const;
    void MoveOnto(QWidget* card, int spotId);
    void SetText(int id, const QString& text);
    int Cards() const { return Game().choices; }

    const games::DuelGame& duel_;
};
