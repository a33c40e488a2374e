#pragma once
// One open room as the player sees it: a child window of the main dialog that fills its
// room area with a title bar, the desk ground, the player list and the chat, and folds
// its right-hand column away. Its conversation with the room server is its room session,
// which it owns and whose reports it shows.
#include "roomclient/RoomSession.h"
#include "roomclient/RoomSessionHost.h"

#include <QRect>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class CChatCtrl;
class CGameDeskGround;
class CHallClientOwner;
class CSplitButton;
class CSWListCtrl;
class CTitleBar;

class CHallClient : public QWidget, private CRoomSessionHost {
    Q_OBJECT
public:
    // The owner (the main dialog) outlives the room window.
    explicit CHallClient(CHallClientOwner* owner);
    // Ends the session (its goodbye when logged in), then deletes the children.
    ~CHallClient() override;

    // Copies the room entry in; done once, before Create.
    void SetRoomEntry(const net::RoomEntry& entry) { session_->SetRoomEntry(entry); }
    const net::RoomEntry& RoomEntry() const { return session_->RoomEntry(); }
    // The pair by which the main dialog finds an already open room.
    uint16_t HallNumber() const { return RoomEntry().hallNumber; }
    uint16_t RoomId() const { return RoomEntry().roomId; }

    // Becomes a visible child of `parent` at `rect` with the control id (tab key + 120),
    // creates the children and starts the session, which logs in 500 ms later.
    void Create(QWidget* parent, const QRect& rect, int controlId);
    int ControlId() const { return controlId_; }

    // The own player record: at opening and whenever the lobby sends a new one (27).
    void SetMyInfo(const net::PlayerRecord& record);
    const net::PlayerRecord& MyInfo() const { return session_->MyInfo(); }
    // From the desk ground: the own points changed, a game of this room runs or ended.
    void SetMyPoints(int32_t points);
    void SetGameFlag(bool playing);

    bool IsExpanded() const { return expanded_; }
    CRoomSession* Session() const { return session_.get(); }

    CTitleBar* TitleBar() const { return m_pTitleBar; }
    CSplitButton* SplitButton() const { return m_pSplitButton; }
    CGameDeskGround* DeskGround() const { return m_pGameDeskGround; }
    CSWListCtrl* PlayerList() const { return m_pPlayerList; }
    CChatCtrl* ChatCtrl() const { return m_pChatCtrl; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateChildren();
    void Relayout();
    void OnFold();
    void OnUnfold();
    void AddPlayerRow(const net::PlayerEntry& entry);

    // CRoomSessionHost
    void ShowTip(const QString& text) override;
    void HideTip() override;
    void LoggedIn(uint16_t key) override;
    void PlayersListed(const std::vector<net::PlayerEntry>& players) override;
    void PlayerEntered(const net::PlayerEntry& entry) override;
    void PlayerLeft(const net::PlayerEntry& entry) override;
    void ChatReceived(std::span<const uint8_t> chatRecord) override;
    void DeskMsgReceived(const net::MsgRecord& record) override;
    void CloseRoom() override;

    CHallClientOwner* owner_;
    int controlId_ = 0;
    bool expanded_ = true;
    std::unique_ptr<CRoomSession> session_;

    CTitleBar* m_pTitleBar = nullptr;
    CSplitButton* m_pSplitButton = nullptr;
    CGameDeskGround* m_pGameDeskGround = nullptr;
    CSWListCtrl* m_pPlayerList = nullptr;
    CChatCtrl* m_pChatCtrl = nullptr;
};
