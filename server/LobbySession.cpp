/*
 * Answers one client's lobby requests, each a single checked record on envelope target 0. OnFrame
 * dispatches by record id. Login runs in two halves: Login checks the name and the address lock
 * and hands the password to the hash pool, and Verified finishes when the pool answers. The shared
 * alive_ flag keeps that answer from reaching a session that is already gone. Once logged in, the
 * name is registered online and the record requests read it through the context; Logout and
 * OnClosed undo the registration.
 */
#include "server/LobbySession.h"

#include "server/CheckRecord.h"
#include "server/Log.h"

#include "net/ByteWriter.h"
#include "net/Envelope.h"
#include "net/LoginRequest.h"
#include "net/MsgRecord.h"

namespace server {

EnvelopeRules LobbySession::Rules()
{
    // The smallest frame is an envelope holding just a record header; the largest is the envelope
    // plus 0xFFFF bytes; the mask admits only the Lobby and LobbyList kinds.
    return {static_cast<uint32_t>(net::kEnvelopeSize + net::kRecordHeaderSize),
            static_cast<uint32_t>(net::kEnvelopeSize + 0xFFFF),
            (1u << static_cast<uint32_t>(net::EnvelopeKind::Lobby)) | (1u << static_cast<uint32_t>(net::EnvelopeKind::LobbyList))};
}

LobbySession::LobbySession(ServerContext& context, Link& link) : context_(context), link_(link) {}

// A pending password callback holds its own copy of alive_, so clearing it here makes that
// callback do nothing.
LobbySession::~LobbySession() { *alive_ = false; }

void LobbySession::Reply(uint8_t id, std::span<const uint8_t> data)
{
    link_.Send(MakeOutFrame(net::MsgRecord::Build(id, data)));
}

bool LobbySession::OnFrame(const InFrame& frame)
{
    const std::optional<net::RecordView> record = CheckRecord(frame.payload);
    // Returns false for a malformed record or a nonzero target; after this point only a too-short
    // login returns false.
    if (!record || frame.target != 0)
        return false;
    // The hall list request alone travels as kind 2.
    const bool listKind = frame.kind == static_cast<uint32_t>(net::EnvelopeKind::LobbyList);
    // A kind mismatch either way (the list request sent as kind 1, or any other request sent as
    // kind 2) is dropped without an answer, but the frame is still accepted.
    if (listKind != (record->Id() == net::LobbyMsg::HallListRequest))
        return true;
    switch (record->Id()) {
    case net::LobbyMsg::VersionRequest:
        // The version goes out as four bytes; without a configured version the client gets
        // VersionMissing with no data.
        if (context_.version) {
            uint8_t data[4];
            net::ByteWriter(data).U32(0, *context_.version);
            Reply(net::LobbyMsg::Version, data);
        } else {
            Reply(net::LobbyMsg::VersionMissing);
        }
        return true;
    case net::LobbyMsg::LoginRequest:
        return Login(*record);
    case net::LobbyMsg::PlayerRecordRequest:
        SendRecord(net::LobbyMsg::PlayerRecord, net::LobbyMsg::PlayerRecordMissing);
        return true;
    case net::LobbyMsg::ChallengeLeft:
        // ChallengeLeft is answered with the current record, under the changed or change-failed
        // ids.
        SendRecord(net::LobbyMsg::PlayerRecordChanged, net::LobbyMsg::PlayerRecordChangeFailed);
        return true;
    case net::LobbyMsg::HallListRequest:
        Reply(net::LobbyMsg::HallList, context_.hallList);
        return true;
    case net::LobbyMsg::Logout:
        Logout();
        return true;
    default:
        return true;
    }
}

bool LobbySession::Login(const net::RecordView& request)
{
    // Repeats while logged in, or while a check is pending, are ignored rather than refused.
    if (request.DataLength() < net::LoginRequest::kSize)
        return false;
    if (loggedIn_ || checking_)
        return true;
    const net::LoginRequest login = net::LoginRequest::Decode(request.Data());
    const std::string name = login.name.Str();
    const std::optional<Account> account = context_.store.Find(name);
    // An unknown name is refused before the lock check or any hashing, so it never adds a strike.
    if (!account) {
        Refuse(net::LoginRefusal::UnknownUser);
        return true;
    }
    // A locked name and address pair is answered as a wrong password, without hashing.
    if (context_.guard.Locked(name, link_.Address(), std::chrono::steady_clock::now())) {
        Refuse(net::LoginRefusal::WrongPassword);
        return true;
    }
    // The callback captures alive_ by value; if the session has closed or been destroyed
    // meanwhile, *alive is false and the answer is dropped.
    auto done = [this, alive = alive_, name](std::optional<bool> ok) {
        if (*alive)
            Verified(name, ok);
    };
    // When the pool does not take the job, the client is refused as Unlisted and checking_ stays
    // false, so he may try again.
    if (!context_.hashes.Submit(account->passwordHash, login.password.Str(), std::move(done))) {
        Refuse(net::LoginRefusal::Unlisted);
        return true;
    }
    // Set only after a successful submit; it blocks a second login until Verified clears it.
    checking_ = true;
    return true;
}

void LobbySession::Verified(const std::string& name, std::optional<bool> passwordOk)
{
    checking_ = false;
    const auto now = std::chrono::steady_clock::now();
    if (!passwordOk) {
        // Not checked (the worker died): try again, and no strike against the address.
        Refuse(net::LoginRefusal::Unlisted);
        return;
    }
    if (!*passwordOk) {
        context_.guard.Failed(name, link_.Address(), now);
        Refuse(net::LoginRefusal::WrongPassword);
        return;
    }
    context_.guard.Succeeded(name, link_.Address());
    // The account is read again after the check, so a removal or state change made meanwhile is
    // seen.
    const std::optional<Account> account = context_.store.Find(name);
    if (!account) {
        Refuse(net::LoginRefusal::UnknownUser);
        return;
    }
    if (account->state == AccountState::Unopened) {
        Refuse(net::LoginRefusal::NotOpened);
        return;
    }
    if (account->state == AccountState::Suspended) {
        Refuse(net::LoginRefusal::Suspended);
        return;
    }
    // If Add fails, the name is not kept and the session stays logged out.
    if (!context_.online.Add(name, link_.Address(), *this)) {
        Refuse(net::LoginRefusal::AlreadyOnline);
        return;
    }
    // name_ is set only here, after every check has passed.
    name_ = name;
    loggedIn_ = true;
    link_.LoggedIn();
    LogLine("lobby login " + link_.Address());
    Reply(net::LobbyMsg::LoginAccepted);
}

void LobbySession::Refuse(net::LoginRefusal reason)
{
    const uint8_t data[] = {static_cast<uint8_t>(reason)};
    Reply(net::LobbyMsg::LoginRefused, data);
}

void LobbySession::SendRecord(uint8_t id, uint8_t missingId)
{
    // Without a login the missing id is sent, the same answer as for a name with no stored record.
    const std::optional<net::PlayerRecord> r = loggedIn_ ? context_.Record(name_) : std::nullopt;
    if (r)
        Reply(id, net::Encoded(*r));
    else
        Reply(missingId);
}

void LobbySession::PushRecord(const net::PlayerRecord& record)
{
    // Pushed changes are dropped for a session that is not logged in.
    if (loggedIn_)
        Reply(net::LobbyMsg::PlayerRecordChanged, net::Encoded(record));
}

void LobbySession::Logout()
{
    if (!loggedIn_)
        return;
    context_.online.Remove(name_, *this);
    // Cleared after the online entry is removed, so later record requests get the missing ids.
    loggedIn_ = false;
}

void LobbySession::OnClosed()
{
    Logout();
    *alive_ = false;
}

} // namespace server
