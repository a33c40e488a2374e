#pragma once
// The dialog of the three hide-and-guess games (CPureClientTJSM, CPureClientHUARONG,
// CPureClientQINGYUAN, one row each): the master moves the three items around and
// hides item 1, the client guesses its position; message 35 reveals the turn, a
// pause of 5 s starts the next one, 6 s after the bout result the owner is told.
#include "net/HideTurnResult.h"
#include "roomclient/games/HideGuessGames.h"
#include "roomclient/games/PureGameClientBase.h"

#include <QPixmap>

#include <array>

class CGifCtrl;
class QFrame;
class QLabel;

class CHideGuessClient : public CPureGameClientBase {
public:
    explicit CHideGuessClient(const games::HideGuessGame& row);

    void SetDeskInfo(CGameDialogOwner* owner, net::DeskRecord desk) override;
    void RcvMsg(std::span<const uint8_t> relayed) override;
    void ResetGame() override;

    // The selected position (1 to 3), 0 for none.
    uint8_t Selection() const { return selection_; }

protected:
    void OnInitDialog() override;
    void OnTurnResult(const net::ByteReader& data) override;
    void TurnStep() override;  // NextTurn
    void BoutOver() override;
    void ResetArrangement() override;

private:
    void LoadGameGifs();
    void OnGifClicked(uint8_t item);
    void OnPictureClicked(uint8_t position);
    void MasterPick(uint8_t position);
    void ClientGifPick(uint8_t position);
    void ExchangePos(uint8_t a, uint8_t b);
    void OnHideButton();
    void OnGuessButton();
    bool ButtonAllowed(uint8_t role) const;
    void AfterSend(int button, const QString& waitLine);
    void ShowCursors();
    void Reveal(CGifCtrl* shownOver);
    void MarkClientPick();

    CGifCtrl* ItemGif(uint8_t item) const;
    CGifCtrl* GifAt(uint8_t position) const { return ItemGif(itemAt_[position - 1]); }
    QLabel* Picture(uint8_t position) const;
    static bool IsPosition(uint8_t value) { return value >= 1 && value <= 3; }

    const games::HideGuessGame& row_;
    std::array<QPixmap, 3> normal_;
    std::array<QPixmap, 3> selected_;
    std::array<uint8_t, 3> itemAt_{1, 2, 3};
    uint8_t selection_ = 0;
    std::array<uint8_t, 3> positionOf_{1, 2, 3};
    net::HideTurnResult last_;
    // A frame around the client's paused pick, which would otherwise show only by
    // standing still.
    QFrame* pickMark_ = nullptr;
};
