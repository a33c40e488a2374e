/*
 * The main lobby window: a frameless dialog built from its template, with a hall tree, a lobby
 * page and a tab bar, plus one CHallClient window per open room, all stacked in the same room
 * area. Tabs are keyed by small numbers: 1 is the lobby page, rooms take 2 upwards and freed keys
 * are reused first. The tab bar's activated, deactivated and closed signals drive OnShowTab,
 * OnHideTab and OnTabClosed, which keep rooms_ and currentKey_ in step. OnExit tears the window
 * down in order, and the quit itself is always posted rather than run in place.
 */
#include "lobby/ClientDlg.h"

#include "controls/MyPicBT.h"
#include "controls/MyTabCtrl.h"
#include "lobby/AboutDlg.h"
#include "lobby/HallTree.h"
#include "lobby/LoginDlg.h"
#include "lobby/TipDlg.h"
#include "net/RoomEntry.h"
#include "platform/Clock.h"
#include "platform/DialogBuilder.h"
#include "platform/MessageBoxes.h"
#include "platform/Messages.h"
#include "platform/ModalRunner.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "res/ResourceIds.h"
#include "res/Templates.h"
#include "roomclient/HallClient.h"

#include <QAbstractButton>
#include <QBitmap>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int kExitButton = 1031;
constexpr int kMinimiseButton = 1032;
constexpr int kTreeId = 1005;
constexpr int kHtmlId = 1006;
constexpr int kHideHtmlButton = 1007;
constexpr int kLobbyKey = 1;

struct Layout {
    int background;
    QSize size;
    bool centred;
    QRect tabBar;
    QRect tree;
    QRect roomArea;  // also where the lobby page sits
};

// In both layouts the 25-pixel tab bar sits directly on the room area (80 + 25 = 105), and the
// tree and room area end 5 pixels above the bottom edge: 80 + 515 = 595 of 600, 80 + 683 = 763 of
// 768.
const Layout kSmall{res::IDB_MAIN_SMALL, {800, 600}, true,
                    QRect(205, 80, 590, 25), QRect(5, 80, 195, 515), QRect(205, 105, 590, 490)};
const Layout kLarge{res::IDB_MAIN_LARGE, {1024, 768}, false,
                    QRect(205, 80, 814, 25), QRect(5, 80, 195, 683), QRect(205, 105, 814, 658)};

// A rectangle with corners rounded by an 8 x 8 ellipse.
QRegion RoundRect(const QSize& size)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), size), 4, 4);
    // The rounded path is flattened to a polygon so that it can become the window mask region.
    return QRegion(path.toFillPolygon().toPolygon());
}

// A 16 x 16 tree image with white as its mask colour.
QIcon TreeImage(int id)
{
    QPixmap image = platform::Bitmap(id);
    image.setMask(image.createMaskFromColor(Qt::white));
    return QIcon(image);
}

} // namespace

CClientDlg::CClientDlg() : icon_(platform::Icon(res::IDI_APPLICATION_ICON)), session_(this, this)
{
    // The whole window is built here, so it is complete as soon as it is constructed.
    OnInitDialog();
}

CClientDlg::~CClientDlg()
{
    // Rooms go first, in opening order, while everything they may ask for still exists.
    for (OpenRoomEntry& room : rooms_)
        room.window.reset();
    rooms_.clear();
}

void CClientDlg::OnInitDialog()
{
    platform::DialogBuilder builder(*res::FindTemplate(res::IDD_CLIENT_DIALOG));
    // Replacements must be registered before Build; tree_ is assigned inside this callback while
    // Build runs.
    builder.Replace(kTreeId, [this](const res::ControlTemplate&, QWidget* parent) {
        tree_ = new CHallTree(parent);
        return tree_;
    });
    for (int id : {kExitButton, kMinimiseButton})
        builder.Replace(id, [](const res::ControlTemplate&, QWidget* parent) { return new CMyPicBT(parent); });
    controls_ = builder.Build(*this);
    setWindowIcon(icon_);
    session_.SetLocalAddress(platform::LocalIPv4Address());

    // A finished login goes to the session; the other callback quits the application.
    login_ = new CLoginDlg(this, [this](const LoginRecord& record) { session_.OnLogin(record); },
                           [this] { PostQuit(); });
    tip_ = new CTipDlg(this);
    ShowLoginDlg();

    // controls_.at throws when the template lacks these ids.
    auto* exit = qobject_cast<CMyPicBT*>(controls_.at(kExitButton));
    auto* minimise = qobject_cast<CMyPicBT*>(controls_.at(kMinimiseButton));
    minimise->SetImages(res::IDB_MINIMISE, res::IDB_MINIMISE, res::IDB_MINIMISE_HOVER);
    exit->SetImages(res::IDB_EXIT, res::IDB_EXIT, res::IDB_EXIT_HOVER);
    // exit_ and minimise_ must be set before ApplyLayout, which moves them.
    exit_ = exit;
    minimise_ = minimise;
    connect(exit_, &QAbstractButton::clicked, this, &CClientDlg::OnExit);
    connect(minimise_, &QAbstractButton::clicked, this, &QWidget::showMinimized);
    connect(qobject_cast<QAbstractButton*>(controls_.at(kHideHtmlButton)), &QAbstractButton::clicked, this,
            [this] { html_.hide(); });
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, &CClientDlg::OnDblclkTree);

    CreateImageList();
    if (!html_.CreateFromStatic(kHtmlId, this))
        qFatal("CClientDlg: the lobby page has no placeholder");
    // After this, Control(kHtmlId) returns the lobby page itself rather than its placeholder.
    controls_[kHtmlId] = &html_;

    tab_ = new CMyTabCtrl;
    // This first rectangle is provisional: ApplyLayout below sets the tab bar to its layout's
    // rectangle.
    tab_->Create(QRect(200, 80, 595, 25), this, kTabBarId);
    tab_->AddDefaultButton(QStringLiteral("游戏大厅"), kLobbyKey);
    connect(tab_, &CMyTabCtrl::TabDeactivated, this, &CClientDlg::OnHideTab);
    connect(tab_, &CMyTabCtrl::TabActivated, this, &CClientDlg::OnShowTab);
    connect(tab_, &CMyTabCtrl::TabClosed, this, &CClientDlg::OnTabClosed);

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    large_ = false;
    ApplyLayout(false);
}

void CClientDlg::CreateImageList()
{
    tree_->SetImageList({TreeImage(res::IDB_TREE_GROUP), TreeImage(res::IDB_TREE_COMMON),
                         TreeImage(res::IDB_TREE_CHALLENGE)});
}

QWidget* CClientDlg::Control(int id) const
{
    const auto found = controls_.find(id);
    // Unknown ids give null; using find rather than operator[] leaves the map unchanged.
    return found == controls_.end() ? nullptr : found->second;
}

void CClientDlg::ApplyLayout(bool large)
{
    const Layout& layout = large ? kLarge : kSmall;
    background_ = platform::Bitmap(layout.background);
    setMask(RoundRect(layout.size));
    const QSize screen = platform::FullScreenSize();
    // On a 1920 x 1080 screen the small layout is placed at ((1920 - 800) / 2, (1080 - 600) / 2) =
    // (560, 240); the large one always goes to the top-left corner.
    const QPoint place = layout.centred ? QPoint((screen.width() - layout.size.width()) / 2,
                                                 (screen.height() - layout.size.height()) / 2)
                                        : QPoint(0, 0);
    setFixedSize(layout.size);
    move(place);
    // tab_ is null once OnExit has deleted it.
    if (tab_)
        tab_->setGeometry(layout.tabBar);
    tree_->setGeometry(layout.tree);
    html_.setGeometry(layout.roomArea);
    roomArea_ = layout.roomArea;
    // Every room is resized, but only the active one is repainted; the others have updates
    // disabled by OnHideTab.
    for (OpenRoomEntry& room : rooms_) {
        room.window->setGeometry(roomArea_);
        if (room.active)
            room.window->update();
    }
    // The buttons stay anchored to the right edge, with their right sides 15 and 40 pixels in from
    // it, and keep their heights.
    exit_->move(width() - 15 - exit_->width(), exit_->y());
    minimise_->move(width() - 40 - minimise_->width(), minimise_->y());
    if (large)
        update();
}

void CClientDlg::ToggleLayout()
{
    // large_ records that the window was toggled, not which layout is on show: on a screen 800 or
    // fewer pixels wide, toggling applies the small layout yet sets large_, and the next toggle
    // applies small again and clears it.
    if (large_) {
        ApplyLayout(false);
        large_ = false;
        return;
    }
    ApplyLayout(platform::FullScreenSize().width() > 800);
    large_ = true;
}

void CClientDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Only the part of the background that fits the window, taken from its top-left corner, is
    // drawn.
    p.drawPixmap(0, 0, background_, 0, 0, width(), height());
}

void CClientDlg::mousePressEvent(QMouseEvent* event)
{
    // The whole body drags the window, as a caption would.
    if (event->button() == Qt::LeftButton)
        dragOffset_ = event->globalPosition().toPoint() - pos();
    QDialog::mousePressEvent(event);
}

void CClientDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - dragOffset_);
    QDialog::mouseMoveEvent(event);
}

void CClientDlg::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        ToggleLayout();
    QDialog::mouseDoubleClickEvent(event);
}

void CClientDlg::contextMenuEvent(QContextMenuEvent* event)
{
    // The system menu's about item lives in the window body's context menu.
    const QString about = platform::String(res::IDS_ABOUTBOX);
    // With no about string there is no menu at all.
    if (about.isEmpty())
        return;
    QMenu menu(this);
    connect(menu.addAction(about), &QAction::triggered, this, [this] { OnSysCommand(kAboutCommand); });
    menu.exec(event->globalPos());
}

void CClientDlg::OnSysCommand(int command)
{
    if (command != kAboutCommand)
        return;
    // The about box runs modally through the platform's modal runner.
    CAboutDlg about(this);
    platform::modalRunner().Run(about);
}

void CClientDlg::OnDblclkTree()
{
    // Only leaf items open rooms; a leaf without a room entry is ignored.
    const QTreeWidgetItem* item = tree_->currentItem();
    // After the exit's clean-up there is no tab bar to open a room in.
    if (!tab_ || !item || item->childCount() > 0)
        return;
    if (const net::RoomEntry* entry = tree_->RoomEntryOf(item))
        OpenRoom(*entry);
}

void CClientDlg::OpenRoom(const net::RoomEntry& entry)
{
    // An open room is recognised by its hall number and room id together, so each room is opened
    // at most once; reopening the active room does nothing, and an inactive one is switched to and
    // its tab made active.
    const auto open = std::find_if(rooms_.begin(), rooms_.end(), [&](const OpenRoomEntry& room) {
        return room.window->HallNumber() == entry.hallNumber && room.window->RoomId() == entry.roomId;
    });
    if (open == rooms_.end()) {
        SwitchTo(CreateRoom(entry));
        return;
    }
    if (open->active)
        return;
    const uint8_t key = open->key;
    SwitchTo(key);
    tab_->SetActiveAndShow(key);
}

uint8_t CClientDlg::CreateRoom(const net::RoomEntry& entry)
{
    // With no freed keys, the open rooms hold exactly keys 2 to size + 1, so size + 2 is unused:
    // with 2 and 3 open the next is 4. When 2 is closed it is reused before any new number.
    uint8_t key = static_cast<uint8_t>(rooms_.size() + 2);
    if (!freeKeys_.empty()) {
        key = freeKeys_.front();
        freeKeys_.pop_front();
    }
    auto window = std::make_unique<CHallClient>(this);
    window->SetRoomEntry(entry);
    CHallClient* room = window.get();
    // The entry starts inactive; the caller's SwitchTo activates it.
    rooms_.push_back({false, std::move(window), key});
    room->Create(this, roomArea_, key + kRoomIdBase);
    room->SetMyInfo(session_.MyInfo());
    // The room name is a fixed-size GBK field, converted over its full length.
    tab_->AddTabButton(platform::FromGbk(entry.roomName.Bytes().data(), entry.roomName.kSize), key);
    return key;
}

void CClientDlg::SwitchTo(uint8_t key)
{
    // The new tab is shown and raised before the previous one is hidden.
    if (key == currentKey_)
        return;
    const uint8_t previous = currentKey_;
    OnShowTab(key);
    OnHideTab(previous);
}

void CClientDlg::OnShowTab(int key)
{
    // currentKey_ is updated even when no room has this key.
    currentKey_ = static_cast<uint8_t>(key);
    if (key == kLobbyKey) {
        html_.setEnabled(true);
        html_.show();
        html_.raise();
        return;
    }
    if (OpenRoomEntry* room = Find(key)) {
        room->active = true;
        room->window->setEnabled(true);
        // Updates are switched back on because hiding a room switched them off.
        room->window->setUpdatesEnabled(true);
        // Windows paints the active room over the others; here it also has to be on top
        // to get the mouse.
        room->window->raise();
        room->window->update();
    }
}

void CClientDlg::OnHideTab(int key)
{
    if (key == kLobbyKey) {
        html_.setEnabled(false);
        html_.hide();
        return;
    }
    if (OpenRoomEntry* room = Find(key)) {
        room->active = false;
        // A hidden room stays alive and connected, but it neither paints nor takes input.
        room->window->setUpdatesEnabled(false);
        room->window->setEnabled(false);
    }
}

void CClientDlg::OnTabClosed(int key)
{
    const auto closed = std::find_if(rooms_.begin(), rooms_.end(), [key](const OpenRoomEntry& r) { return r.key == key; });
    if (closed == rooms_.end())
        return;
    // The key goes to freeKeys_ for CreateRoom to reuse.
    freeKeys_.push_back(closed->key);
    std::unique_ptr<CHallClient> window = std::move(closed->window);
    rooms_.erase(closed);
    // When the room asked for its own closing, it is still on the call stack, so its deletion is
    // deferred to the event loop; otherwise the window is destroyed as this function returns.
    if (closingFromRoom_)
        window.release()->deleteLater();
}

CClientDlg::OpenRoomEntry* CClientDlg::Find(int key)
{
    for (OpenRoomEntry& room : rooms_)
        if (room.key == key)
            return &room;
    return nullptr;
}

CClientDlg::OpenRoomEntry* CClientDlg::Find(const CHallClient* window)
{
    for (OpenRoomEntry& room : rooms_)
        if (room.window.get() == window)
            return &room;
    return nullptr;
}

void CClientDlg::SetGameFlag(CHallClient* room, bool playing)
{
    if (OpenRoomEntry* open = Find(room))
        tab_->SetBtGameFlag(open->key, playing);
}

void CClientDlg::CloseRoom(CHallClient* room)
{
    OpenRoomEntry* open = Find(room);
    if (!open)
        return;
    // OnTabClosed, when reached from inside CloseTabButton, sees this flag and defers the room's
    // deletion.
    closingFromRoom_ = true;
    tab_->CloseTabButton(open->key);
    closingFromRoom_ = false;
}

void CClientDlg::ShowTip(const QString& text)
{
    if (tip_)
        tip_->ShowTip(text);
}

void CClientDlg::HideTip()
{
    if (tip_)
        tip_->HideTip();
}

void CClientDlg::ShowLoginDlg()
{
    if (login_)
        login_->Show();
}

void CClientDlg::FillHallTree(const net::HallList& halls)
{
    // One login's list: a login after a lost connection replaces what the last one brought.
    tree_->clear();
    tree_->Fill(halls);
}

void CClientDlg::MyInfoChanged(const net::PlayerRecord& record)
{
    // Every open room gets the player's new record.
    for (OpenRoomEntry& room : rooms_)
        room.window->SetMyInfo(record);
}

void CClientDlg::OnExit()
{
    // Exit is refused while the tab bar reports a running game.
    if (tab_ && tab_->AnyGameRunning()) {
        platform::MessageBox(QStringLiteral("请先关闭游戏客户端"));
        return;
    }
    hide();
    HideTip();
    // Rooms go first, then the login, tip and tab bar; nulling each pointer turns ShowTip,
    // HideTip, ShowLoginDlg, OnDblclkTree and the tab part of ApplyLayout into no-ops.
    for (OpenRoomEntry& room : rooms_)
        room.window.reset();
    rooms_.clear();
    delete login_;
    login_ = nullptr;
    delete tip_;
    tip_ = nullptr;
    delete tab_;
    tab_ = nullptr;
    session_.EndSession();
    // The quit waits kExitDelay after the session ends; the timer kills itself in its own callback
    // so that it fires only once.
    platform::clock().SetTimer(this, kExitTimer, kExitDelay, [this] {
        platform::clock().KillTimer(this, kExitTimer);
        PostQuit();
    });
}

void CClientDlg::PostQuit()
{
    // Posting lets the caller, for example a login callback, return before the dialog ends.
    platform::PostMessage(this, [this] { EndDialog(); });
}

void CClientDlg::EndDialog()
{
    // quit_ is set before Quit is emitted and the dialog closes as accepted.
    quit_ = true;
    emit Quit();
    QDialog::done(QDialog::Accepted);
}

void CClientDlg::ChallengeLeft()
{
    // The session handles the challenge room's leaving only after the current call has returned.
    platform::PostMessage(this, [this] { session_.OnChallengeLeft(); });
}
