/*
 * Builds and runs one server process. Start opens the account store, adds the default accounts,
 * reads the halls, then makes the shared context, one room listener per hall and finally the lobby
 * listener. All of them run on the single io_context that Run drives until a signal arrives or
 * Stop is called. Everything made in Start must outlive the sessions that the listeners create,
 * which is why the destructor tears things down in a fixed order.
 */
#include "server/Server.h"

#include "server/Cat.h"
#include "server/HallCatalog.h"
#include "server/LobbySession.h"
#include "server/Log.h"
#include "server/RoomSession.h"
#include "server/UserAdmin.h"

#include "net/ByteWriter.h"

#include <cstdlib>

namespace server {

Server::Server(ServerOptions options)
    : options_(std::move(options)), signals_(io_, SIGINT, SIGTERM), perAddress_(options_.perAddress)
{
    // BYTES, or BYTES@ADDRESS for the connections from one address only.
    if (const char* sndbuf = std::getenv("MORVANE_TEST_SNDBUF")) {
        // For "BYTES@ADDR", atoi stops reading at '@', so the size is BYTES and the text after '@'
        // names the one peer it applies to; without '@' the size applies to every connection.
        const std::string_view hook(sndbuf);
        const size_t at = hook.find('@');
        options_.limits.sendBufferBytes = std::atoi(sndbuf);
        if (at != std::string_view::npos)
            options_.limits.sendBufferPeer = hook.substr(at + 1);
    }
}

Server::~Server()
{
    // Sessions go with the loop's pending work, before what they point to.
    rooms_.clear();
    // The listeners are dropped before the halls and the hash pool, because room sessions hold a
    // Hall& and the context refers to the pool.
    lobby_.reset();
    halls_.clear();
    hashes_.reset();
}

bool Server::Start(std::string& error)
{
    // An empty --db falls back to the data-folder path from DefaultDatabasePath.
    const std::string db = options_.db.empty() ? DefaultDatabasePath() : options_.db;
    store_ = AccountStore::Open(db, error);
    if (!store_)
        return false;
    if (!SeedDefaultAccounts(*store_, options_.hashCost)) {
        error = "cannot add the default accounts to " + db;
        return false;
    }
    std::optional<net::HallList> halls;
    RobotCounts robots;
    if (options_.hallsFile.empty()) {
        // The built-in hall list gives clients the room address, or the listen host when no room
        // address was set.
        const std::string address = options_.roomAddress.empty() ? options_.host : options_.roomAddress;
        halls = HallCatalog::BuiltIn(address, options_.roomPortBase);
    } else {
        // Only a halls file can set robot counts; with the built-in list they stay at their
        // defaults.
        halls = HallCatalog::Load(options_.hallsFile, error, &robots);
        if (!halls)
            return false;
    }
    hashes_ = std::make_unique<HashPool>(io_, options_.hashWorkers, options_.hashWaiting);
    const char* hooks = std::getenv("MORVANE_TEST_HOOKS");
    // The test hooks are on only when MORVANE_TEST_HOOKS starts with '1'.
    context_ = std::make_unique<ServerContext>(
        ServerContext{*store_, online_, guard_, *hashes_, options_.version, {}, hooks && *hooks == '1'});

    ledger_ = std::make_unique<StoreLedger>(*context_);
    desks_ = std::make_unique<DeskServices>(DeskServices{clock_, *ledger_, options_.games});
    // Entries are taken by reference so that the port written back below ends up in the list
    // encoded after the loop.
    for (net::HallEntry& entry : halls->halls) {
        // Each Hall sits in its own unique_ptr, so the address the session factory captures stays
        // valid as halls_ grows.
        halls_.push_back(std::make_unique<Hall>(entry, options_.roomCapacity, *desks_, robots));
        Hall& hall = *halls_.back();
        auto listener = std::make_unique<Listener>(io_, options_.limits, perAddress_, RoomSession::Rules(),
            [this, &hall](Link& link) { return std::make_unique<RoomSession>(*context_, hall, link); });
        if (!listener->Open(options_.host, static_cast<uint16_t>(entry.hall.port), error))
            return false;
        // Clients learn the port in use, also when a free one was picked.
        entry.hall.port = listener->Port();
        rooms_.push_back(std::move(listener));
    }
    // The hall list is encoded only after the loop, so it carries every port that was actually
    // bound; any Open failure above returns before this.
    context_->hallList = net::Encoded(*halls);

    lobby_ = std::make_unique<Listener>(io_, options_.limits, perAddress_, LobbySession::Rules(),
        [this](Link& link) { return std::make_unique<LobbySession>(*context_, link); });
    if (!lobby_->Open(options_.host, options_.lobbyPort, error))
        return false;
    // Only a delivered signal stops the loop; a wait that ends with an error code, such as a
    // cancelled one, does nothing.
    signals_.async_wait([this](const asio::error_code& ec, int) {
        if (!ec) {
            LogLine("stopping");
            Stop();
        }
    });
    return true;
}

std::string Server::ListeningLine() const
{
    // The first room port has no comma before it, so three halls give "rooms=A,B,C".
    std::string line = Cat("listening lobby=", lobby_->Port(), " rooms=");
    for (size_t i = 0; i < rooms_.size(); ++i)
        line += Cat(i ? "," : "", rooms_[i]->Port());
    return line;
}

void Server::Run() { io_.run(); }

void Server::Stop() { io_.stop(); }

} // namespace server
