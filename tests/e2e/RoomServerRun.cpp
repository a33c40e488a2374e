/*
 * Runs the server binary as a child process on a database file in the run's directory, after
 * adding the given players through the same binary's user command. The lobby port is read from the
 * first line the server prints. Restart brings the server back up on that same port. LobbySession
 * speaks the lobby protocol over a blocking socket, and its sends and waits run in the order of a
 * client's login. Until polls a condition while pumping Qt events.
 */
#include "RoomServerRun.h"

#include "net/ByteWriter.h"
#include "net/Envelope.h"
#include "net/LoginRequest.h"
#include "net/MsgIds.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

namespace {

// Upper bound for every blocking wait in this file.
constexpr int kWaitMs = 10000;

} // namespace

// Pumps events for up to 10 ms at a time and sleeps 1 ms between checks; it returns false once
// more than 10 s have passed.
bool Until(const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > kWaitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

RoomServerRun::RoomServerRun(const QStringList& players, const QStringList& options) : options_(options)
{
    for (const QString& name : players) {
        // Each player gets the password pw. On the first failing command the server is not
        // started, and the failure text is kept.
        if (!RunCommand({"--db", Database(), "--hash-cost", "test", "user", "add", name, "pw"}))
            return;
    }
    // Port 0 lets the server choose a free lobby port.
    Start(QStringLiteral("0"));
}

RoomServerRun::~RoomServerRun()
{
    Stop();
}

bool RoomServerRun::Restart()
{
    Stop();
    // The old lobby port is reused, so clients that remember it can reconnect. The field is
    // cleared first so that a failed start leaves no stale port behind.
    const QString port = QString::number(lobbyPort_);
    lobbyPort_ = 0;
    Start(port);
    return Started();
}

QString RoomServerRun::Database() const
{
    return dir_.filePath(QStringLiteral("morvane.db"));
}

void RoomServerRun::Start(const QString& lobbyPort)
{
    server_.start(QStringLiteral(MORVANE_SERVER_BINARY), QStringList{"--db", Database(), "--hash-cost", "test", "--lobby-port",
                                                          lobbyPort, "--room-port-base", "0", "--quiet", "--robots", "0"} + options_);
    QByteArray out;
    // Reads until a newline has arrived, or until one wait times out.
    while (!out.contains('\n') && server_.waitForReadyRead(kWaitMs))
        out += server_.readAllStandardOutput();
    // The port is taken from the text "listening lobby=N"; without a match, stdout and stderr
    // become the failure text.
    const QRegularExpression listening(QStringLiteral("listening lobby=(\\d+)"));
    const QRegularExpressionMatch m = listening.match(QString::fromUtf8(out));
    if (!m.hasMatch()) {
        failure_ = QStringLiteral("no listening line: ") + QString::fromUtf8(out + server_.readAllStandardError());
        return;
    }
    lobbyPort_ = static_cast<uint16_t>(m.captured(1).toUInt());
}

void RoomServerRun::Stop()
{
    // Asks the server to terminate, kills it if it is still running after 10 s, then waits again
    // for it to end.
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        if (!server_.waitForFinished(kWaitMs))
            server_.kill();
        server_.waitForFinished(kWaitMs);
    }
}

bool RoomServerRun::RunCommand(const QStringList& args)
{
    QProcess command;
    command.start(QStringLiteral(MORVANE_SERVER_BINARY), args);
    // A timeout or a nonzero exit code counts as failure, and the command line plus its stderr are
    // kept.
    if (!command.waitForFinished(kWaitMs) || command.exitCode() != 0) {
        failure_ = args.join(' ') + QStringLiteral(": ") + QString::fromUtf8(command.readAllStandardError());
        return false;
    }
    return true;
}

LobbySession::LobbySession(uint16_t port, const char* name)
{
    socket_.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket_.waitForConnected(kWaitMs)) {
        failure_ = QStringLiteral("lobby connect failed");
        return;
    }
    // Version, login, player record and hall list are requested in turn, each waiting for its
    // reply; the first missing reply ends the constructor with failure_ set.
    Send(net::LobbyMsg::VersionRequest, {});
    if (Expect(net::LobbyMsg::Version).Empty())
        return;
    net::LoginRequest login;
    login.name = name;
    login.password = "pw";
    login.address = "127.0.0.1";
    Send(net::LobbyMsg::LoginRequest, net::Encoded(login));
    if (Expect(net::LobbyMsg::LoginAccepted).Empty())
        return;
    Send(net::LobbyMsg::PlayerRecordRequest, {});
    const net::MsgRecord record = Expect(net::LobbyMsg::PlayerRecord);
    if (record.Empty())
        return;
    me_ = net::PlayerRecord::Decode(record.Data());
    // The hall list request alone goes out in the LobbyList envelope kind.
    Send(net::LobbyMsg::HallListRequest, {}, true);
    const net::MsgRecord halls = Expect(net::LobbyMsg::HallList);
    if (!halls.Empty())
        halls_ = net::HallList::Decode(halls.Data());
}

void LobbySession::Send(uint8_t id, std::span<const uint8_t> data, bool hallList)
{
    const net::MsgRecord record = net::MsgRecord::Build(id, data);
    const std::vector<uint8_t> bytes = net::BuildLobbyEnvelope(
        hallList ? net::EnvelopeKind::LobbyList : net::EnvelopeKind::Lobby, record.Bytes());
    socket_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    // Blocks until the bytes are written or the wait runs out.
    socket_.waitForBytesWritten(kWaitMs);
}

net::MsgRecord LobbySession::Expect(uint8_t id)
{
    for (;;) {
        // Records with other ids are consumed and dropped while waiting for the wanted one.
        while (std::optional<net::MsgRecord> record = NextRecord())
            if (record->Id() == id)
                return std::move(*record);
        if (!socket_.waitForReadyRead(kWaitMs)) {
            failure_ = QStringLiteral("no lobby message %1").arg(id);
            // An empty record signals failure to the caller.
            return {};
        }
        pending_ += socket_.readAll();
    }
}

void LobbySession::ChallengeLeft()
{
    Send(net::LobbyMsg::ChallengeLeft, {});
}

std::optional<net::PlayerRecord> LobbySession::Pushed()
{
    pending_ += socket_.readAll();
    // Only PlayerRecordChanged is handled; the latest record is kept and passed to the callback,
    // and any other record is dropped.
    while (std::optional<net::MsgRecord> record = NextRecord())
        if (record->Id() == net::LobbyMsg::PlayerRecordChanged) {
            pushed_ = net::PlayerRecord::Decode(record->Data());
            if (onPush_)
                onPush_(*pushed_);
        }
    return pushed_;
}

void LobbySession::OnPush(std::function<void(const net::PlayerRecord&)> pushed)
{
    onPush_ = std::move(pushed);
    // The socket is also the context object, so the connection ends when the socket does.
    QObject::connect(&socket_, &QTcpSocket::readyRead, &socket_, [this] { Pushed(); });
}

std::optional<net::MsgRecord> LobbySession::NextRecord()
{
    // Each record is a 4-byte length followed by that many bytes. With 14 bytes pending and a
    // length of 10, one record is returned and the buffer empties; with a length of 12, nothing is
    // returned and the bytes stay.
    if (pending_.size() < 4)
        return std::nullopt;
    const net::ByteReader head({reinterpret_cast<const uint8_t*>(pending_.constData()), 4});
    const qsizetype length = head.U32(0);
    if (pending_.size() - 4 < length)
        return std::nullopt;
    net::MsgRecord record(static_cast<size_t>(length));
    std::copy(pending_.begin() + 4, pending_.begin() + 4 + length, record.MutableBytes().begin());
    pending_.remove(0, 4 + length);
    return record;
}
