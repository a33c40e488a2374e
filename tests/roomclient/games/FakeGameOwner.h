/*
 * Stands in for a game dialog's owner. Every relayed message is copied byte for byte into sent.
 * Each close or bout-over notice bumps its counter and then runs the matching callback, if one is
 * set, so a test can react while the call is still under way.
 */
#pragma once
// A game dialog's owner that records what the dialog asks of it.
#include "net/MsgRecord.h"
#include "roomclient/games/GameDialogOwner.h"

#include <functional>
#include <vector>

class FakeGameOwner : public CGameDialogOwner {
public:
    void RelayMsg(const uint8_t* msg, uint16_t length) override { sent.emplace_back(msg, msg + length); }
    void NotifyClose() override
    {
        ++closes;
        if (onClose)
            onClose();
    }
    void NotifyJuOver() override
    {
        ++boutsOver;
        if (onJuOver)
            onJuOver();
    }

    // Lists message ids in send order. at(0) throws on an empty message instead of reading past
    // it.
    std::vector<uint8_t> SentIds() const
    {
        std::vector<uint8_t> ids;
        for (const auto& msg : sent)
            ids.push_back(msg.at(0));
        return ids;
    }

    std::vector<std::vector<uint8_t>> sent;
    int closes = 0;
    int boutsOver = 0;
    std::function<void()> onClose;
    std::function<void()> onJuOver;
};
