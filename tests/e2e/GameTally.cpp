/*
 * Wraps each game dialog class in a subclass that counts game messages after the dialog has
 * handled them. The maker builds the wrapped dialog that fits the game's family. TallyOf finds the
 * count again through the non-template Tallied base, which is shared by every wrapped dialog.
 */
#include "GameTally.h"

#include "roomclient/games/FindClient.h"
#include "roomclient/games/GameClientDuiKang.h"
#include "roomclient/games/HideGuessClient.h"

#include "net/DeskMessage.h"
#include "net/MsgIds.h"

namespace {

// A polymorphic, non-template base, so that a dynamic_cast from any dialog can reach the tally
// whichever dialog type was wrapped.
class Tallied {
public:
    virtual ~Tallied() = default;
    GameTally tally;
};

template <class Dialog>
class TalliedDialog : public Dialog, public Tallied {
public:
    using Dialog::Dialog;

    void RcvMsg(std::span<const uint8_t> relayed) override
    {
        // The dialog reacts first, so a test that sees the count rise also sees the message's
        // effect.
        Dialog::RcvMsg(relayed);
        // Bout starts and turn results are counted; every other game message leaves the tally
        // unchanged.
        switch (net::DeskMessage::GameOf(net::ByteReader(relayed)).Id()) {
        case net::GameMsg::FirstBout:
        case net::GameMsg::NextBout:
            ++tally.bouts;
            break;
        case net::GameMsg::TurnResult:
            ++tally.turns;
            break;
        default:
            break;
        }
    }
};

} // namespace

CSmallDeskClient::DialogMaker TalliedDialogMaker()
{
    return [](const net::GameFacts& game) -> std::unique_ptr<CPureGameClientBase> {
        switch (game.family) {
        case net::GameFamily::HideAndGuess:
            return std::make_unique<TalliedDialog<CHideGuessClient>>(*games::FindHideGuessGame(game.gameType));
        case net::GameFamily::Find:
            return std::make_unique<TalliedDialog<CFindClient>>(*games::FindFindGame(game.gameType));
        case net::GameFamily::Duel:
            return std::make_unique<TalliedDialog<CGameClientDuiKang>>(*games::FindDuelGame(game.gameType));
        }
        // A family outside the switch gets no dialog.
        return nullptr;
    };
}

const GameTally* TallyOf(const CPureGameClientBase* dialog)
{
    // dynamic_cast yields null both for a null dialog and for one not made by TalliedDialogMaker.
    const auto* tallied = dynamic_cast<const Tallied*>(dialog);
    return tallied ? &tallied->tally : nullptr;
}
