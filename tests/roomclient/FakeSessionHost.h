#pragma once
// The room window's side of a room session, as the tests need it: every report goes
// into one log in order, so a test reads what the window would have shown.
#include "roomclient/RoomSessionHost.h"

#include "net/ByteReader.h"
#include "net/ChatRecord.h"

#include <QStringList>

#include <functional>

class FakeSessionHost : public CRoomSessionHost {
public:
    void ShowTip(const QString& text) override { tips << QStringLiteral("show ") + text; }
    void HideTip() override { tips << QStringLiteral("hide"); }
    void LoggedIn(uint16_t key) override { log << QStringLiteral("key %1").arg(key); }
    void PlayersListed(const std::vector<net::PlayerEntry>& players) override
    {
        QStringList names;
        for (const net::PlayerEntry& p : players)
            names << Name(p);
        log << QStringLiteral("listed ") + names.join(',');
    }
    void PlayerEntered(const net::PlayerEntry& e) override { log << QStringLiteral("entered ") + Name(e); }
    void PlayerLeft(const net::PlayerEntry& e) override { log << QStringLiteral("left ") + Name(e); }
    void ChatReceived(std::span<const uint8_t> chat) override
    {
        log << QStringLiteral("chat ") + QString::fromStdString(net::ChatRecord::Decode(net::ByteReader(chat)).text);
    }
    void DeskMsgReceived(const net::MsgRecord& record) override
    {
        log << QStringLiteral("desk %1 of %2 bytes").arg(record.Id()).arg(record.Size());
    }
    void CloseRoom() override
    {
        log << QStringLiteral("close");
        if (onClose)
            onClose();
    }

    // The text of the last "show", empty when the last call hid the notice.
    QString Tip() const
    {
        return tips.isEmpty() || tips.last() == QLatin1String("hide") ? QString() : tips.last().mid(5);
    }

    QStringList tips;
    QStringList log;
    std::function<void()> onClose;

private:
    static QString Name(const net::PlayerEntry& e)
    {
        return QStringLiteral("%1/%2").arg(QString::fromStdString(e.player.name.Str())).arg(e.key);
    }
};
