#pragma once
// The warning when the user closes a game dialog while a game runs: leaving now
// costs points. Only "强行退出" confirms (result 1); cancel, Esc and Enter keep the
// game (result 2).
#include <QDialog>

#include <cstdint>

class CLeaveDlg : public QDialog {
    Q_OBJECT
public:
    enum Result : int32_t { kForcedExit = 1, kCancelled = 2 };

    // `over` as for CGameStartDlg.
    explicit CLeaveDlg(const QWidget* over = nullptr);

    int DoModal();
    int32_t GetResult() const { return result_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int32_t result_ = kCancelled;
    const QWidget* over_;
};
