#pragma once
// The real morvane-server for the room tests: a temporary database with the given
// players (password "pw"), free loopback ports, stopped with the test. And a lobby
// session for one player, which the server wants before it lets him into a room.
#include "net/HallList.h"
#include "net/MsgRecord.h"
#include "net/PlayerRecord.h"

#include <QProcess>
#include <QStringList>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <functional>
#include <optional>

// Runs the event loop until `done` holds; false after 10 s without.
bool Until(const std::function<bool()>& done);

class RoomServerRun {
public:
    // `options` go after the defaults (no robots), so they may override them.
    explicit RoomServerRun(const QStringList& players, const QStringList& options = {});
    ~RoomServerRun();

    bool Started() const { return lobbyPort_ != 0; }
    uint16_t LobbyPort() const { return lobbyPort_; }
    const QString& Failure() const { return failure_; }
    // Stops the server and starts it again on the same lobby port and database.
    bool Restart();

private:
    QString Database() const;
    void Start(const QString& lobbyPort);
    void Stop();
    bool RunCommand(const QStringList& args);

    QStringList options_;
    QTemporaryDir dir_;
    QProcess server_;
    uint16_t lobbyPort_ = 0;
    QString failure_;
};

class LobbySession {
public:
    // Logs in (version, login, player record, hall list); Failure() says what went wrong.
    LobbySession(uint16_t port, const char* name);

    bool LoggedIn() const { return failure_.isEmpty(); }
    const QString& Failure() const { return failure_; }
    const net::PlayerRecord& Me() const { return me_; }
    const net::HallList& Halls() const { return halls_; }
    // The latest own record the lobby pushed since the login (message 27, sent when the
    // account's points change), from what has arrived so far; never waits.
    std::optional<net::PlayerRecord> Pushed();
    // Request 26, as the main window sends it at the end of a climb; the answer comes
    // as a push.
    void ChallengeLeft();
    // Called with every pushed record as it arrives, as the main window hands it to its
    // room windows.
    void OnPush(std::function<void(const net::PlayerRecord&)> pushed);

private:
    void Send(uint8_t id, std::span<const uint8_t> data, bool hallList = false);
    // The next record with `id`, skipping others; empty after a few seconds without it.
    net::MsgRecord Expect(uint8_t id);
    // The next whole record of what has arrived; nullopt when none is whole yet.
    std::optional<net::MsgRecord> NextRecord();

    QTcpSocket socket_;
    QByteArray pending_;
    net::PlayerRecord me_;
    net::HallList halls_;
    std::optional<net::PlayerRecord> pushed_;
    std::function<void(const net::PlayerRecord&)> onPush_;
    QString failure_;
};
