#pragma once
// The dialog of the three find games (CPureClientNUOMAN, CPureClientSANXIAO,
// CPureClientSDBGJ, one row each): the master arranges four items, the client picks
// one of four covers; message 35 starts a reveal on a 100 ms timer, and the bout-over
// step counts 60 ticks of another before the owner is told.
#include "net/FindTurnResult.h"
#include "roomclient/games/FindGames.h"
#include "roomclient/games/PureGameClientBase.h"

#include <QPixmap>

#include <array>

class CGifCtrl;
class QLabel;

class CFindClient : public CPureGameClientBase {
public:
    explicit CFindClient(const games::FindGame& row);

    void SetDeskInfo(CGameDialogOwner* owner, net::DeskRecord desk) override;
    void RcvMsg(std::span<const uint8_t> relayed) override;
    void ResetGame() override;

    // The selected position (1 to 4), 0 for none.
    uint8_t Selection() const { return selection_; }

protected:
    void OnInitDialog() override;
    void OnTurnResult(const net::ByteReader& data) override;
    void TurnStep() override;  // the reveal
    void BoutOver() override;
    void ResetArrangement() override;

private:
    void OnPictureClicked(uint8_t position);
    void OnCoverClicked(uint8_t position);
    void SelectPos(uint8_t position);
    void CancelPos(uint8_t position);
    void ExchangePos(uint8_t a, uint8_t b);
    void OnHideButton();
    void OnPickButton();
    void ClientRevealStep();
    void MasterRevealStep();
    void NextTurn();
    void ShowCursors();
    QString PickLine(const char* begin, const QString& chances) const;

    QLabel* Picture(uint8_t position) const;
    CGifCtrl* Cover(uint8_t position) const;
    QPixmap ItemPicture(uint8_t item) const;
    QString ItemName(uint8_t item) const;
    static bool IsPosition(uint8_t value) { return value >= 1 && value <= 4; }

    const games::FindGame& row_;
    std::array<QPixmap, 4> itemPictures_;
    std::array<QPixmap, 4> selectedPictures_;
    std::array<QPixmap, 4> positionPictures_;
    std::array<uint8_t, 4> itemAt_{1, 2, 3, 4};
    uint8_t selection_ = 0;
    net::FindTurnResult last_;
    int32_t clientStep_ = 0;
    int32_t masterStep_ = 0;
    int32_t boutStep_ = 0;
};
