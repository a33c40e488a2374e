#pragma once
// The challenge panel: the own name, points, tally and place on the left, the ladder
// window on the right. A resizable modeless dialog that only displays; the exit button
// is the one way out (Esc and the close box do nothing).
#include "net/LadderState.h"
#include "net/PlayerRecord.h"

#include <QDialog>

#include <cstdint>
#include <map>
#include <span>

class CColGameDeskGround;
class CColPanelOwner;
class QPushButton;

class CColPanelDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLeftWidth = 150;
    static constexpr int kLadderId = 101;
    static constexpr int kMinWidth = 600;
    static constexpr int kMinHeight = 500;
    // Below this width (a minimised panel) the children stay where they were.
    static constexpr int kLayoutWidth = 500;
    enum Control { kName = 1030, kPoints = 1033, kTally = 1034, kLevel = 1035, kDesk = 1036 };

    // Creates the panel hidden, with its ladder window for `ladderKind`.
    CColPanelDlg(CColPanelOwner* owner, uint8_t ladderKind, QWidget* parent = nullptr);

    void SetMyInfo(const net::PlayerRecord& record);
    void LoadLadder(const net::LadderState& state);
    // A ladder message: the desk message record (id at 0, data from 8).
    void PassLadderMsg(std::span<const uint8_t> record);
    // Level and ladder desk g; g = 0 while waiting.
    void ShowPlace(int level, int g);
    void ResetPanel();

    QString Text(int id) const;
    CColGameDeskGround* Ladder() const { return ladder_; }
    QPushButton* ExitButton() const { return exit_; }

    void accept() override; // the exit button, also Enter
    void reject() override; // Esc: nothing

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetText(int id, const QString& text);
    void PlaceChildren();

    CColPanelOwner* owner_;
    std::map<int, QWidget*> controls_;
    QPushButton* exit_ = nullptr;
    CColGameDeskGround* ladder_ = nullptr;
};
