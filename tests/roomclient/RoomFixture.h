#pragma once
// A room window in a shown top-level window, talking to a scripted room peer on the
// manual clock, with a recording owner and recorded message boxes.
#include "FakeRoomOwner.h"
#include "RoomMessages.h"
#include "ScriptedRoomPeer.h"

#include "roomclient/ChatCtrl.h"
#include "roomclient/HallClient.h"

#include "platform/testing/ManualClock.h"
#include "platform/testing/RecordingMessageBoxes.h"

#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace roomtest {

class RoomFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        top = std::make_unique<QWidget>();
        top->resize(600, 500);
        top->show();
        room = new CHallClient(&owner);
        room->SetRoomEntry(RoomAt(peer.Port()));
        room->Create(top.get(), QRect(0, 0, 590, 490), 122);
        room->SetMyInfo(Record("tavik", 120));
    }

    bool Until(const std::function<bool()>& done) { return ScriptedRoomPeer::WaitFor(done); }

    // Timer 1 and the server's acceptance.
    void LogIn(uint16_t key = 5)
    {
        clock.Advance(CRoomSession::kTimerPeriod);
        ASSERT_TRUE(peer.WaitForEnvelopes(1));
        peer.Send(KeyMsg(key));
        ASSERT_TRUE(Until([&] { return room->Session()->IsLoggedIn(); }));
    }
    // Through the player list to the desk list request.
    void LoadPlayers(const std::vector<net::PlayerEntry>& players)
    {
        clock.Advance(CRoomSession::kTimerPeriod);
        peer.Send(Msg(net::RoomMsg::PlayerList, net::PlayerEntry::EncodeList(players)));
        const QString loadingDesks = QStringLiteral("正在下载游戏桌信息，请稍候^_^");
        ASSERT_TRUE(Until([&] { return owner.Tip() == loadingDesks; }));
    }
    QString History() { return room->ChatCtrl()->History()->toPlainText(); }

    platform::ManualClock clock;
    platform::RecordingMessageBoxes boxes;
    ScriptedRoomPeer peer;
    FakeRoomOwner owner;
    std::unique_ptr<QWidget> top;
    QPointer<CHallClient> room;
};

} // namespace roomtest
