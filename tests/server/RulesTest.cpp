// The rules of the three families alone: typed choices in, typed results out.
#include "server/DuelTable.h"
#include "server/Rules.h"

#include "net/ByteWriter.h"
#include "net/Games.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using server::Choice;
using server::Role;

// Collects the games of one family, in the order net::Games lists them.
std::vector<const net::GameFacts*> Family(net::GameFamily family)
{
    std::vector<const net::GameFacts*> out;
    for (const net::GameFacts& g : net::Games())
        if (g.family == family)
            out.push_back(&g);
    return out;
}

// A bare position with an empty arrangement. Position 0 stands for a pass.
Choice Pick(uint8_t p) { return {p, {}}; }

// A find master's arrangement: the target item at `target`, the rest in order.
Choice Arrangement(const net::GameFacts& g, uint8_t target)
{
    // The items start in order, and the target item is swapped into position target. For example,
    // with targetItem 2 and target 4, items[3] and items[1] swap, {1,2,3,4} becomes {1,4,3,2}, and
    // item 2 sits at position 4.
    Choice c{target, {target, {1, 2, 3, 4}}};
    std::swap(c.arrangement.items[target - 1], c.arrangement.items[g.targetItem - 1]);
    return c;
}

// Who won a turn: +1 the master, -1 the client.
int TurnWinner(const server::TurnResult& r)
{
    // The master wins a hide turn only if he hid somewhere and the guess missed. A hidden 0 goes
    // to the client.
    if (const auto* h = std::get_if<net::HideTurnResult>(&r))
        return h->hidden != 0 && h->hidden != h->guessed ? 1 : -1;
    if (const auto* f = std::get_if<net::FindTurnResult>(&r))
        return f->target != 0 && f->target != f->chosen ? 1 : -1;
    const auto& d = std::get<net::DuelTurnResult>(r);
    // The sign of the difference: 1 if the master gained more, -1 if the client did, and 0 for a
    // draw, which callers count as no master win.
    return (d.masterChange > d.clientChange) - (d.clientChange > d.masterChange);
}

struct GuessTurn {
    uint8_t hidden, guessed;   // 0 = a pass
    uint8_t chancesLeft;
    int bout;                  // 0 none yet, 1 the master won it, 2 the client
};

struct GuessCase {
    const char* name;
    std::vector<GuessTurn> turns;
};

const std::vector<GuessCase>& GuessCases()
{
    // Each turn reads hidden, guessed, chancesLeft, bout. With two chances, AllChancesMissed
    // misses twice and the second miss gives the bout to the master. HiddenPositionZero and
    // BothPass give it to the client at once.
    static const std::vector<GuessCase> cases = {
        {"HitOnTheFirstChance", {{2, 2, 0, 2}}},
        {"HitOnTheLastChance", {{1, 3, 0, 0}, {3, 3, 0, 2}}},
        {"AllChancesMissed", {{1, 2, 0, 0}, {2, 3, 0, 1}}},
        {"HiddenPositionZero", {{0, 2, 0, 2}}},
        {"BothPass", {{0, 0, 0, 2}}},
        {"ClientPassIsAMiss", {{1, 0, 0, 0}, {3, 1, 0, 1}}},
    };
    return cases;
}

void PlayGuessCase(const net::GameFacts& g, const GuessCase& c, uint8_t chances)
{
    SCOPED_TRACE(std::string(g.caption) + " " + c.name);
    const auto rules = server::Rules::Make(g);
    rules->NewBout();
    // The expected chances are counted here: a hidden 0, or a guess equal to the hidden position,
    // is a hit and leaves left unchanged, while every miss, a client pass included, takes one.
    uint8_t left = chances;
    for (size_t i = 0; i < c.turns.size(); ++i) {
        const GuessTurn& t = c.turns[i];
        const bool hit = t.hidden == 0 || t.hidden == t.guessed;
        if (!hit)
            --left;
        // A Find master who hides somewhere sends a whole arrangement. A hidden 0 is sent as a
        // bare pass, and the result then shows the items in order.
        const Choice master = g.family == net::GameFamily::Find && t.hidden ? Arrangement(g, t.hidden) : Pick(t.hidden);
        const server::TurnOutcome out = rules->Turn(master, Pick(t.guessed));
        if (g.family == net::GameFamily::HideAndGuess) {
            EXPECT_EQ(std::get<net::HideTurnResult>(out.result), (net::HideTurnResult{t.hidden, t.guessed, left}));
        } else {
            const auto& f = std::get<net::FindTurnResult>(out.result);
            EXPECT_EQ(f.items, t.hidden ? master.arrangement.items : (std::array<uint8_t, 4>{1, 2, 3, 4}));
            EXPECT_EQ(f.target, t.hidden);
            EXPECT_EQ(f.chosen, t.guessed);
            EXPECT_EQ(f.chancesLeft, left);
        }
        const bool last = i + 1 == c.turns.size();
        // A bout result may come only on the case's last turn, and only if that turn names a
        // winner.
        ASSERT_EQ(out.bout.has_value(), last && t.bout != 0) << "turn " << i + 1;
        if (out.bout) {
            // BoutResult holds two flags, the master's win and the client's.
            EXPECT_EQ(*out.bout, (net::BoutResult{t.bout == 1, t.bout == 2}));
        }
    }
}

TEST(HideRules, ChancesHitsAndPassesOverTheThreeGames)
{
    for (const net::GameFacts* g : Family(net::GameFamily::HideAndGuess))
        for (const GuessCase& c : GuessCases())
            PlayGuessCase(*g, c, 2);
}

TEST(FindRules, ThreeChancesAndTheArrangementInTheResult)
{
    std::vector<GuessCase> cases = GuessCases();
    cases.push_back({"ThreeMisses", {{1, 2, 0, 0}, {4, 3, 0, 0}, {2, 1, 0, 1}}});
    // Two misses leave the last chance: the bout is not over yet.
    for (GuessCase& c : cases)
        if (std::string(c.name) == "AllChancesMissed" || std::string(c.name) == "ClientPassIsAMiss")
            c.turns.push_back({4, 4, 0, 2});
    // ThreeMisses uses all three chances and ends with the master winning.
    for (const net::GameFacts* g : Family(net::GameFamily::Find))
        for (const GuessCase& c : cases)
            PlayGuessCase(*g, c, 3);
}

TEST(DuelRules, EveryTableIsFairAndCompleteForItsCards)
{
    for (const net::GameFacts* g : Family(net::GameFamily::Duel)) {
        SCOPED_TRACE(std::string(g->caption));
        const server::DuelTable* t = server::DuelTable::Find(g->gameType);
        ASSERT_NE(t, nullptr);
        EXPECT_GT(t->winChange, t->loseChange);
        // outcome[k][j] is master card k+1 against client card j+1: 1 the master wins, -1 the
        // client wins. No card may beat every card of the other side.
        for (int k = 0; k < g->choices; ++k) {
            bool masterCardBeatsAll = true, clientCardBeatsAll = true;
            for (int j = 0; j < g->choices; ++j) {
                masterCardBeatsAll = masterCardBeatsAll && t->outcome[k][j] == 1;
                clientCardBeatsAll = clientCardBeatsAll && t->outcome[j][k] == -1;
            }
            EXPECT_FALSE(masterCardBeatsAll) << "master card " << k + 1;
            EXPECT_FALSE(clientCardBeatsAll) << "client card " << k + 1;
        }
    }
    // 武松打虎: both hold the same cards, so the table is the same from either side.
    const server::DuelTable* same = server::DuelTable::Find(4);
    for (int k = 0; k < 5; ++k)
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(same->outcome[k][j], -same->outcome[j][k]) << k + 1 << " against " << j + 1;
}

TEST(DuelRules, FiveTurnsRunningTotalsPassesAndADraw)
{
    for (const net::GameFacts* g : Family(net::GameFamily::Duel)) {
        SCOPED_TRACE(std::string(g->caption));
        const server::DuelTable& t = *server::DuelTable::Find(g->gameType);
        // A pair of cards the master wins with, and one that nobody wins.
        std::pair<uint8_t, uint8_t> masterWins{}, nobody{};
        // Any matching pair will do, so each loop keeps the last one it finds.
        for (uint8_t m = 1; m <= g->choices; ++m)
            for (uint8_t c = 1; c <= g->choices; ++c) {
                if (t.outcome[m - 1][c - 1] == 1)
                    masterWins = {m, c};
                if (t.outcome[m - 1][c - 1] == 0)
                    nobody = {m, c};
            }
        // Cards start at 1, so a first value of 0 means the table had no such pair.
        ASSERT_NE(masterWins.first, 0);
        ASSERT_NE(nobody.first, 0);
        const auto rules = server::Rules::Make(*g);
        rules->NewBout();
        struct Turn {
            Choice master, client;
            int8_t masterChange, clientChange;
        };
        const Choice mw = Pick(masterWins.first), cl = Pick(masterWins.second);
        // The master's total is 3·winChange+loseChange and the client's is winChange+3·loseChange.
        // Their difference, 2·(winChange−loseChange), is positive by the check above, so the bout
        // goes to the master.
        const std::vector<Turn> turns = {
            {mw, cl, t.winChange, t.loseChange},
            {Choice{}, cl, t.loseChange, t.winChange},   // a pass loses the turn
            {mw, Choice{}, t.winChange, t.loseChange},
            {Choice{}, Choice{}, 0, 0},
            {mw, cl, t.winChange, t.loseChange},
        };
        int8_t masterTotal = 0, clientTotal = 0;
        for (size_t i = 0; i < turns.size(); ++i) {
            const Turn& turn = turns[i];
            // The totals are kept as int8_t, the type of the result fields, so the expected sums
            // are narrowed the same way.
            masterTotal = static_cast<int8_t>(masterTotal + turn.masterChange);
            clientTotal = static_cast<int8_t>(clientTotal + turn.clientChange);
            const server::TurnOutcome out = rules->Turn(turn.master, turn.client);
            EXPECT_EQ(std::get<net::DuelTurnResult>(out.result),
                      (net::DuelTurnResult{static_cast<int8_t>(turn.master.pick), static_cast<int8_t>(turn.client.pick),
                                           turn.masterChange, turn.clientChange, masterTotal, clientTotal}))
                << "turn " << i + 1;
            // The bout ends only after the fifth turn.
            EXPECT_EQ(out.bout.has_value(), i == 4) << "turn " << i + 1;
            if (out.bout) {
                EXPECT_EQ(*out.bout, (net::BoutResult{1, 0}));
            }
        }
        // Five turns that nobody wins: equal totals give the bout to nobody.
        rules->NewBout();
        std::optional<net::BoutResult> draw;
        for (int i = 0; i < 5; ++i)
            draw = rules->Turn(Pick(nobody.first), Pick(nobody.second)).bout;
        ASSERT_TRUE(draw);
        EXPECT_EQ(*draw, (net::BoutResult{0, 0}));
    }
}

TEST(Rules, EveryBrokenChoiceIsRefused)
{
    for (const net::GameFacts& g : net::Games()) {
        SCOPED_TRACE(std::string(g.caption));
        const auto rules = server::Rules::Make(g);
        const bool find = g.family == net::GameFamily::Find;
        // choices+1 is the first position past the last valid one.
        const auto tooFar = static_cast<uint8_t>(g.choices + 1);
        for (Role role : {Role::Master, Role::Client}) {
            const bool arranges = find && role == Role::Master;
            for (uint8_t p = 1; p <= g.choices; ++p)
                EXPECT_TRUE(rules->Valid(role, arranges ? Arrangement(g, p) : Pick(p))) << "position " << int(p);
            EXPECT_FALSE(rules->Valid(role, Pick(0))) << "position 0";
            EXPECT_FALSE(rules->Valid(role, Pick(tooFar))) << "past the last";
            EXPECT_FALSE(rules->Valid(role, Pick(255)));
        }
        // Only a Find master's arrangement has the further rules checked below.
        if (!find)
            continue;
        struct Broken {
            const char* name;
            Choice choice;
        };
        Choice repeated = Arrangement(g, 1);
        repeated.arrangement.items[(g.targetItem % 4)] = g.targetItem;  // the target twice
        Choice wrongTarget = Arrangement(g, 2);
        // Position 2 holds the target item, so a target of 3 points at another item.
        wrongTarget.pick = wrongTarget.arrangement.target = 3;           // position 3 holds another item
        Choice outside = Arrangement(g, 4);
        outside.pick = outside.arrangement.target = 5;
        Choice itemFive = Arrangement(g, 1);
        itemFive.arrangement.items[g.targetItem == 4 ? 0 : 3] = 5;
        const Broken broken[] = {
            {"NotAPermutation", repeated},
            {"TargetPositionWithoutTheTargetItem", wrongTarget},
            {"TargetPositionOutside", outside},
            {"ItemOutsideOneToFour", itemFive},
        };
        for (const Broken& b : broken)
            EXPECT_FALSE(rules->Valid(Role::Master, b.choice)) << b.name;
    }
}

TEST(Rules, ChoicesDecodeOnlyAtTheGamesOwnSize)
{
    const net::GameFacts& xingfu = *net::FindGame(8);
    const uint8_t four[] = {9, 9, 2, 9};
    // This game's choice is four bytes long, and the pick is read from byte 2. One byte is too
    // short and is refused.
    const auto picked = Choice::Decode(xingfu, Role::Client, net::ByteReader(four));
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->pick, 2) << "幸福守则 picks in byte 2";
    EXPECT_FALSE(Choice::Decode(xingfu, Role::Client, net::ByteReader(std::span(four, 1))));
    const net::GameFacts& find = *net::FindGame(2);
    const uint8_t arrangement[] = {1, 1, 2, 3, 4};
    // A Find master sends five bytes: the target position, then the items of positions 1 to 4.
    // Four bytes are refused, and so are five from the client.
    const auto arranged = Choice::Decode(find, Role::Master, net::ByteReader(arrangement));
    ASSERT_TRUE(arranged);
    EXPECT_EQ(arranged->pick, 1);
    EXPECT_EQ(arranged->arrangement, (net::FindChoice{1, {1, 2, 3, 4}}));
    EXPECT_FALSE(Choice::Decode(find, Role::Master, net::ByteReader(std::span(arrangement, 4))));
    EXPECT_FALSE(Choice::Decode(find, Role::Client, net::ByteReader(arrangement))) << "the client sends one byte";
}

TEST(Rules, RobotAnswersWinOrLoseTheTurnAsAsked)
{
    for (const net::GameFacts& g : net::Games()) {
        SCOPED_TRACE(std::string(g.caption));
        const bool find = g.family == net::GameFamily::Find;
        for (Role role : {Role::Master, Role::Client}) {
            const Role other = server::Other(role);
            for (uint8_t p = 1; p <= g.choices; ++p) {
                const Choice theirs = find && other == Role::Master ? Arrangement(g, p) : Pick(p);
                for (bool win : {true, false}) {
                    const auto rules = server::Rules::Make(g);
                    rules->NewBout();
                    // Answer returns a choice for role that wins or loses the turn as asked. A
                    // pass is not checked with Valid, but it still has to give the asked result.
                    const Choice mine = rules->Answer(role, theirs, win);
                    if (!mine.IsPass()) {
                        EXPECT_TRUE(rules->Valid(role, mine));
                    }
                    const auto out = role == Role::Master ? rules->Turn(mine, theirs) : rules->Turn(theirs, mine);
                    const int masterWon = TurnWinner(out.result);
                    // The master wins the turn exactly when the robot plays master and was asked
                    // to win. A draw counts as a master loss.
                    EXPECT_EQ(masterWon == 1, (role == Role::Master) == win)
                        << "role " << int(role) << " against " << int(p) << (win ? " to win" : " to lose");
                }
            }
            const auto rules = server::Rules::Make(g);
            // Any takes a seed, and the choices for eight seeds must all pass Valid.
            for (uint32_t r = 0; r < 8; ++r)
                EXPECT_TRUE(rules->Valid(role, rules->Any(role, r))) << "a random choice keeps the rules";
        }
    }
}

} // namespace
