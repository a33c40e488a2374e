#pragma once
// One entry desk of a challenge room and the ladder behind it: the placements (a
// LadderBook), a desk of the level's game for every ladder desk, and the players who
// joined here. Every change of the ladder goes to all of them (41-46), each player's
// own news to him (61-64, 28); the room hears when the first game starts and the last
// one ends. A ladder game has no confirmations: its first decided bout decides it.
// A player alone at his ladder desk for the robot wait gets a robot opponent, which
// leaves the ladder when it wins: it never takes a place a human could reach.
#include "server/Alarm.h"
#include "server/Desk.h"
#include "server/DeskServices.h"
#include "server/Ground.h"
#include "server/LadderBook.h"
#include "server/LadderSeat.h"
#include "server/RobotSeat.h"

#include "net/Games.h"
#include "net/Ladder.h"
#include "net/LadderState.h"

#include <map>
#include <memory>
#include <vector>

namespace server {

class EntryDesk : private DeskHost {
public:
    EntryDesk(uint8_t number, const net::LadderKindFacts& kind, GroundHost& host, const DeskServices& services,
              std::string name);
    ~EntryDesk() override;

    bool Busy() const { return running_ > 0; }
    bool Has(const Participant& who) const { return members_.contains(who.Key()); }
    // Desk message 1: 2 and a place, or 3 when the ladder is full.
    void Join(Participant& who);
    // Desk bytes from a player who joined here; anything not matching his place is ignored.
    void OnDeskMsg(Participant& from, uint8_t subChannel, const net::RecordView& record);
    // Leaving the room or a dropped connection: as a forced exit.
    void Leave(Participant& who);

    net::LadderState State() const;
    const LadderBook& Book() const { return book_; }

private:
    struct Member {
        Participant* who;
        uint8_t tag;
        std::unique_ptr<LadderSeat> seat;
    };

    void Apply(const std::vector<LadderEvent>& events);
    // A robot's seat events: it sits down at its desk, or is gone.
    void ApplyRobot(const LadderEvent& e);
    // Starts the robot wait of each desk where a player newly sits alone, and stops it
    // where nobody does any more.
    void WatchLoneSeats();
    // The player leaves the ladder from wherever he is. A game of his decided but not yet
    // settled is settled first: he leaves from the place it gave him.
    void Quit(LadderPlayer key);
    // The decided game of ladder desk `desk` is settled for the winner of its bout.
    void SettleDecided(uint8_t desk);
    // The game at `desk` of `level` is won by `winner`: level points, then he goes up.
    void Settle(int level, int desk, LadderPlayer winner);
    void ToAll(uint8_t id, std::span<const uint8_t> data);
    void Ignored(const std::string& what) const;
    Desk& DeskOf(int level, int desk) { return *desks_[static_cast<size_t>(ladder_.DeskNumber(level, desk) - 1)]; }

    void SeatTaken(uint8_t desk, uint8_t seat, const net::SeatEntry& entry) override;
    void SeatFreed(uint8_t desk, uint8_t seat) override;
    void GameStarted(uint8_t desk) override;
    void GameEnded(uint8_t desk) override;
    void Unanswered(uint8_t desk, uint8_t seat) override;
    void BoutDecided(uint8_t desk, const net::BoutResult& result) override;

    uint8_t number_;
    net::Ladder ladder_;
    GroundHost& host_;
    const DeskServices& services_;
    std::string name_;
    LadderBook book_;
    std::vector<std::unique_ptr<Desk>> desks_;     // ladder desk g at g - 1
    // A decided game is settled after its bout's frame, or at once when one of its
    // players leaves before.
    struct Decision {
        std::unique_ptr<Alarm> settle;
        uint8_t winnerSeat = 0;
    };
    std::vector<Decision> decisions_; // ladder desk g at g - 1
    std::map<LadderPlayer, Member> members_;
    struct LoneSeat {
        LadderPlayer alone = 0;
        std::unique_ptr<Alarm> robotWait;
    };
    std::vector<LoneSeat> lone_; // ladder desk g at g - 1
    std::map<LadderPlayer, std::unique_ptr<RobotSeat>> robots_;
    LadderPlayer lastRobot_ = kFirstRobot - 1;
    uint8_t lastTag_ = 0;
    int running_ = 0;
};

} // namespace server
