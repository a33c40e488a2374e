#include "server/DuelTable.h"

#include <algorithm>

namespace server {

namespace {

constexpr std::array<DuelTable, 3> kTables{{
    // 草船借箭: 进攻, 借箭, 骚扰 against 放箭, 观望, 嘲笑; borrowing arrows wins
    // against a volley, an attack against a watcher, harassing against mockery.
    {3, 2, -1, {{{-1, 1, 0}, {1, 0, -1}, {0, -1, 1}}}},
    // 武松打虎: one set of five for both; each card beats two and loses to two.
    {4, 3, -2, {{{0, 1, -1, 1, -1}, {-1, 0, 1, -1, 1}, {1, -1, 0, 1, -1}, {-1, 1, -1, 0, 1}, {1, -1, 1, -1, 0}}}},
    // 幸福守则: three against three in a circle.
    {8, 1, -1, {{{0, 1, -1}, {-1, 0, 1}, {1, -1, 0}}}},
}};

} // namespace

const DuelTable* DuelTable::Find(uint8_t gameType)
{
    const auto it = std::find_if(kTables.begin(), kTables.end(), [&](const DuelTable& t) { return t.gameType == gameType; });
    return it == kTables.end() ? nullptr : &*it;
}

} // namespace server
