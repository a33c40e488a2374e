#pragma once
// Game messages as the small desk client relays them: room message 100 around desk
// message 20 around the game message record.
#include "net/DeskMessage.h"
#include "net/DeskRecord.h"
#include "net/MsgIds.h"
#include "net/MsgRecord.h"
#include "platform/Text.h"

#include <QString>

#include <vector>

inline std::vector<uint8_t> Relayed(uint8_t gameId, std::vector<uint8_t> data = {})
{
    const net::MsgRecord game = net::MsgRecord::Build(gameId, data);
    const net::MsgRecord outer = net::DeskMessage::Build(net::DeskMsg::Game, game.Bytes());
    return {outer.Bytes().begin(), outer.Bytes().end()};
}

inline net::PlayerRecord Player(const QString& name, int32_t points = 0)
{
    net::PlayerRecord player;
    player.name = platform::ToGbk(name).toStdString();
    player.points = points;
    return player;
}

// A desk with `master` on seat 1 and `client` on seat 2; an empty name leaves the seat free.
inline net::DeskRecord Desk(const QString& master, const QString& client)
{
    net::DeskRecord desk;
    if (!master.isEmpty())
        desk.seats[0] = {Player(master, 100), 1, 0};
    if (!client.isEmpty())
        desk.seats[1] = {Player(client, 200), 1, 0};
    return desk;
}
