/*
 * Builds the Qt window: three BankGrid lists, a round transparency button, OK, and a menu bar made
 * from ProgramBanksMenuBar's tree. Clicks, selection changes and OK are passed on to ProgramBanks.
 * A file-level pointer records the live window, and the link from Link looks it up on every call,
 * so the rest of the editor can write rows whether a window exists or not. Event_Open lays out the
 * widgets, refreshes the menu states, tells ProgramBanks the window is open and refills every
 * list. The close box runs Event_Close, and the next showEvent reopens the window when
 * ProgramBanksOpen reads 0.
 */
#include "banks/ProgramBanksWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <functional>

#include "banks/BankGrid.h"
#include "banks/ProgramBanks.h"
#include "controls/ListRows.h"
#include "controls/MenuBarHeight.h"
#include "core/SharedState.h"
#include "keyboards/TypedKeys.h"
#include "shell/MainWindow.h"
#include "shell/SharedMenus.h"
#include "shell/TransparencyPopup.h"

namespace {
// Set by the constructor and cleared by the destructor of that same window; Find and the link read
// it.
ProgramBanksWindow* openWindow = nullptr;

// Pixel geometry of the lists: the left edge, the gap between two lists and their top.
constexpr int ListLeft = 11;
constexpr int ListGap = 12;
constexpr int ListTop = 8;
// The transparency button right of the lists, inside the window's edge.
constexpr int TransparencyWidth = 17;
constexpr int TransparencyMargin = 3;
constexpr int NumberWidth = 36;
constexpr int NameWidth = 114;
// Used both as the grid's row height and to fit each list to whole rows.
constexpr int RowHeight = 18;
constexpr int FontSize = 11;
constexpr int OkWidth = 80;
// The height limits exclude the menu bar; its height is added where they are applied.
constexpr int MinimumWidth = 600;
constexpr int MinimumHeight = 317;
constexpr int MaximumHeight = 1200;

// Cell colours; a selected cell takes the category text colour as its ground and shows black text.
const QColor Ground(13, 19, 23);
const QColor NumberText(216, 202, 24);
const QColor NameText(0, 255, 255);
const QColor CategoryText(52, 168, 237);
const QColor SelectedGround(52, 168, 237);

// The program banks window reaches ProgramCommands through this, whether it exists or not.
class OpenWindowLink : public ToolWindows::BankLists {
public:
    // Does nothing when no window exists, so callers need no check of their own.
    void SelectBankRow(int bank, int row) override {
        if (ProgramBanksWindow* window = ProgramBanksWindow::Find()) window->SelectBankRow(bank, row);
    }
    void WriteBankRow(int bank, int row, const std::string& name, const std::string& category) override {
        if (ProgramBanksWindow* window = ProgramBanksWindow::Find()) window->WriteBankRow(bank, row, name, category);
    }
};

// The round button that opens the transparency pop-up.
class TransparencyButton : public QWidget {
public:
    TransparencyButton(QWidget* parent, std::function<void()> pressed) : QWidget(parent), pressed_(std::move(pressed)) {
        setToolTip("Window Transparency");
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Inset by 1.5 pixels so the 1-pixel outline stays inside the widget.
        const QRectF disc = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        painter.setPen(QPen(QColor(90, 90, 90), 1));
        painter.setBrush(QColor(210, 210, 210));
        painter.drawEllipse(disc);
        // The lower half dimmed, as a window partly seen through.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(60, 60, 60, 150));
        // Qt angles are in sixteenths of a degree: starting at 180 degrees, the left side, a
        // 180-degree counter-clockwise sweep covers the bottom half.
        painter.drawPie(disc, 180 * 16, 180 * 16);
    }
    // Any mouse button on the disc runs the callback.
    void mousePressEvent(QMouseEvent*) override { pressed_(); }

private:
    std::function<void()> pressed_;
};

// Only ApplicationMenu items get a role: "AppleAbout" takes Qt's About role and the OS update item
// the application-specific one, so Qt can move both into the application menu where the platform
// has one.
QAction::MenuRole RoleOf(const ProgramBanksMenuBar::Item& item) {
    if (item.kind != ProgramBanksMenuBar::Kind::ApplicationMenu) return QAction::NoRole;
    return item.name == "AppleAbout" ? QAction::AboutRole : QAction::ApplicationSpecificRole;
}

// Only the item that carries the check mark shows a box for one.
void ShowCheck(QAction& action, const ProgramBanksMenuBar::Item& item) {
    const bool checked = ProgramBanksMenuBar::Checked(item);
    // Runs again after each trigger and whenever the menu states are refreshed, so the mark
    // follows the model in force.
    action.setCheckable(checked);
    action.setChecked(checked);
}
}

ProgramBanksWindow* ProgramBanksWindow::Find() { return openWindow; }

ToolWindows::BankLists& ProgramBanksWindow::Link() {
    // A static instance that outlives any window; each of its calls looks the window up afresh.
    static OpenWindowLink link;
    return link;
}

ProgramBanksWindow::ProgramBanksWindow() {
    // Registered first, so Find already returns this window while the rest of the constructor and
    // Event_Open run.
    openWindow = this;
    setWindowTitle("Program Banks");
    setFocusPolicy(Qt::StrongFocus);
    AddMenuHandlers();
    auto* content = new QWidget(this);
    setCentralWidget(content);

    for (int bank = 0; bank < 3; ++bank) {
        // Three columns: number, name and category.
        auto* list = new BankGrid(3, RowHeight, FontSize, content);
        list->setObjectName(QString("PrgGrd%1").arg(bank));
        list->setShowGrid(true);
        list->setGridStyle(Qt::SolidLine);
        list->horizontalHeader()->hide();
        list->setColumnWidth(0, NumberWidth);
        list->setColumnWidth(1, NameWidth);
        // The category column takes whatever width the number and name columns leave.
        list->horizontalHeader()->setStretchLastSection(true);
        // The window keeps the keyboard: typed keys play the piano.
        list->setFocusPolicy(Qt::NoFocus);
        list->SetPainting(
            [](QPainter& painter, const QRect& cell, int, int, bool selected) {
                painter.fillRect(cell, selected ? SelectedGround : Ground);
            },
            [](int, int column, bool selected) {
                if (selected) return QColor(Qt::black);
                return column == 0 ? NumberText : column == 1 ? NameText : CategoryText;
            });
        // Each list captures its own bank, so one handler serves all three.
        list->SetCellClick([this, bank](int row, int column, bool contextual) {
            return PrgGrd_CellClick(bank, row, column, contextual);
        });
        // The selection reaches ProgramBanks directly, not through a window method.
        connect(list, &BankGrid::SelectionMoved, this, [bank](int row) { ProgramBanks::PrgGrd_Change(bank, row); });
        PrgGrd_[static_cast<std::size_t>(bank)] = list;
    }

    // The pop-up is given the window and its entry number in the transparency table.
    ChangeTrans_ = new TransparencyButton(content, [this] { TransparencyPopup::Get().ShowMe(this, TransparencyNumber); });

    PushOK_ = new QPushButton("OK", content);
    // Without auto-default or focus, Return never presses OK, and typed keys keep reaching the
    // window's piano.
    PushOK_->setAutoDefault(false);
    PushOK_->setFocusPolicy(Qt::NoFocus);
    connect(PushOK_, &QPushButton::clicked, this, [this] { PushOK_Action(); });

    // The content area runs from 317 to 1200 pixels high; the width runs from 600 up to Width
    // (875), and the window opens at 875 by 485 plus the menu bar.
    setMinimumSize(MinimumWidth, MinimumHeight + MenuBarHeight(*this));
    setMaximumSize(Width, MaximumHeight + MenuBarHeight(*this));
    resize(Width, Height + MenuBarHeight(*this));
    // Comes last, because it lays out and fills the widgets made above.
    Event_Open();
}

ProgramBanksWindow::~ProgramBanksWindow() {
    // Only the registered window clears the pointer and reports the close.
    if (openWindow == this) {
        openWindow = nullptr;
        ProgramBanks::Event_Close();
    }
}

void ProgramBanksWindow::AddMenuHandlers() {
    for (const ProgramBanksMenuBar::Menu& menu : ProgramBanksMenuBar::Tree()) {
        QMenu* shown = menuBar()->addMenu(QString::fromLatin1(menu.caption));
        shown->setObjectName(QString::fromLatin1(menu.name));
        AddItems(*shown, menu.items);
    }
}

void ProgramBanksWindow::AddItems(QMenu& menu, const std::vector<ProgramBanksMenuBar::Item>& items) {
    // Every menu and submenu refreshes the states of all items just before it opens.
    connect(&menu, &QMenu::aboutToShow, this, &ProgramBanksWindow::UpdateCommands);
    for (const ProgramBanksMenuBar::Item& item : items) {
        QAction* action = nullptr;
        if (item.kind == ProgramBanksMenuBar::Kind::Separator) {
            action = menu.addSeparator();
        } else if (item.kind == ProgramBanksMenuBar::Kind::Submenu) {
            QMenu* inner = menu.addMenu(QString::fromLatin1(item.caption));
            inner->setObjectName(QString::fromLatin1(item.name));
            AddItems(*inner, item.items);
            // The submenu's head action is recorded under the submenu's name, so MenuItem finds
            // heads too.
            action = inner->menuAction();
        } else {
            action = menu.addAction(QString::fromLatin1(item.caption));
            // Cmd and Option are first rewritten to Ctrl and Alt, then parsed as portable text; an
            // empty shortcut gives an empty key sequence.
            action->setShortcut(QKeySequence(QString::fromStdString(ProgramBanksMenuBar::PortableShortcut(item.shortcut)),
                                             QKeySequence::PortableText));
            action->setMenuRole(RoleOf(item));
            ShowCheck(*action, item);
            // The handler _<name>_Action.
            connect(action, &QAction::triggered, this, [this, &item, action] {
                if (item.kind == ProgramBanksMenuBar::Kind::Close) {
                    close();
                    return;
                }
                if (item.action) item.action();
                ShowCheck(*action, item);
            });
        }
        action->setObjectName(QString::fromLatin1(item.name));
        // Each action is paired with its tree item, so UpdateCommands can evaluate Enabled and
        // Checked again later.
        menuItems_[item.name] = {action, &item};
    }
}

QAction* ProgramBanksWindow::MenuItem(const std::string& name) const {
    const auto found = menuItems_.find(name);
    return found == menuItems_.end() ? nullptr : found->second.first;
}

void ProgramBanksWindow::UpdateCommands() {
    for (const auto& [name, bound] : menuItems_) {
        const auto& [action, item] = bound;
        // Separators and submenu heads keep their state; only command items are enabled, disabled
        // or checked.
        if (item->kind == ProgramBanksMenuBar::Kind::Separator || item->kind == ProgramBanksMenuBar::Kind::Submenu) continue;
        action->setEnabled(ProgramBanksMenuBar::Enabled(*item));
        ShowCheck(*action, *item);
    }
}


// The three lists share the width left of the transparency button and show
// whole rows in the height the window leaves them; OK sits under the last list's
// right end.
void ProgramBanksWindow::LayOut() {
    // ProgramBanks is given the content height without the menu bar.
    const ProgramBanks::Layout layout = ProgramBanks::Resized(height() - MenuBarHeight(*this));
    const int button = width() - TransparencyMargin - TransparencyWidth;
    const int listsRight = button - TransparencyMargin;
    // At the full width of 875: the button sits at 875 - 3 - 17 = 855, the lists end at 852, and
    // each list is (852 - 11 - 24) / 3 = 272 pixels wide, which puts them at x = 11, 295 and 579.
    const int listWidth = (listsRight - ListLeft - 2 * ListGap) / 3;
    for (int bank = 0; bank < 3; ++bank) {
        BankGrid& list = PrgGrd(bank);
        list.setGeometry(ListLeft + bank * (listWidth + ListGap), ListTop, listWidth,
                         ListRows::FittedHeight(list, RowHeight, layout.listHeight));
    }
    ChangeTrans_->setGeometry(button, ListTop, TransparencyWidth, 18);
    // geometry().right() is the last pixel column, so adding 1 and subtracting OkWidth lines OK's
    // right edge up with the third list's right edge.
    PushOK_->setGeometry(PrgGrd(2).geometry().right() + 1 - OkWidth, layout.okTop, OkWidth, 18);
}

void ProgramBanksWindow::Event_Open() {
    LayOut();
    UpdateCommands();
    // ProgramBanks learns of the opening before the lists are filled, as its Event_Open expects.
    ProgramBanks::Event_Open();
    for (int bank = 0; bank < 3; ++bank) {
        BankGrid& list = PrgGrd(bank);
        // Hidden while its rows are filled, so that it is drawn once.
        list.hide();
        // Drops the old rows first, then sets the count that Rows returns: 128 for each of banks
        // 0-2.
        list.SetRowCount(0);
        const std::vector<ProgramBanks::BankRow> rows = ProgramBanks::Rows(bank);
        list.SetRowCount(static_cast<int>(rows.size()));
        for (std::size_t slot = 0; slot < rows.size(); ++slot) {
            const int row = static_cast<int>(slot);
            list.SetCell(row, ProgramBanks::NumberColumn, rows[slot].number);
            list.SetCell(row, ProgramBanks::NameColumn, rows[slot].name);
            list.SetCell(row, ProgramBanks::CategoryColumn, rows[slot].category);
        }
        list.show();
    }
    // Transparency gives nothing for 0, 100 or any value outside 1-99, and the opacity is then
    // left as it is.
    if (const auto opacity = ProgramBanks::Transparency(
            SharedState::WindowTransparency[static_cast<std::size_t>(TransparencyNumber)]))
        setWindowOpacity(*opacity);
}

void ProgramBanksWindow::Event_Close() { ProgramBanks::Event_Close(); }

bool ProgramBanksWindow::PrgGrd_CellClick(int bank, int row, int column, bool contextual) {
    // Number and name cells go to ProgramBanks, whose answer decides whether the list handles the
    // click itself.
    if (column != ProgramBanks::CategoryColumn) return ProgramBanks::PrgGrd_CellClick(bank, row, column, contextual);
    // The category menu for the slot; the list then selects the row itself.
    if (SharedState::InStore(bank, row)) {
        SharedMenus& categories = SharedMenus::Get();
        categories.Bn = bank;
        categories.Pr = row;
        categories.PopCatMenu("BN");
    }
    return false;
}

void ProgramBanksWindow::PushOK_Action() {
    ProgramBanks::PushOK_Action();
    // hide sends no close event, so Event_Close does not run and the rest of the editor keeps
    // writing into the lists.
    hide();
}

void ProgramBanksWindow::SelectBankRow(int bank, int row) {
    // A bank outside 0-2 is ignored.
    if (bank >= 0 && bank < 3) PrgGrd(bank).SelectRow(row);
}

void ProgramBanksWindow::WriteBankRow(int bank, int row, const std::string& name, const std::string& category) {
    if (bank < 0 || bank >= 3) return;
    // The number cell is left as it was.
    PrgGrd(bank).SetCell(row, ProgramBanks::NameColumn, name);
    PrgGrd(bank).SetCell(row, ProgramBanks::CategoryColumn, category);
}

void ProgramBanksWindow::showEvent(QShowEvent* event) {
    // First shown over the main window.
    if (!placed_) {
        placed_ = true;
        if (const MainWindow* main = MainWindow::Find()) {
            const QRect over = main->frameGeometry();
            move(over.left() + std::max(0, (over.width() - width()) / 2), over.top() + std::max(0, (over.height() - height()) / 2));
        }
    }
    // Closed by its close box: this showing opens it afresh.
    if (SharedState::ProgramBanksOpen == 0) Event_Open();
    // The commands' states may have changed while the window was hidden.
    UpdateCommands();
    QMainWindow::showEvent(event);
}

void ProgramBanksWindow::closeEvent(QCloseEvent* event) {
    Event_Close();
    QMainWindow::closeEvent(event);
}

void ProgramBanksWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Lays out after the base class has taken the new size.
    LayOut();
}

void ProgramBanksWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // No list keeps the keyboard.
        setFocus();
        // The states may have changed while another window was active.
        UpdateCommands();
    }
    QMainWindow::changeEvent(event);
}

// Both presses and releases go to TypedKeys, so a note played on a key press ends when the key is
// released.
void ProgramBanksWindow::keyPressEvent(QKeyEvent* event) { TypedKeys::Pressed(*event); }
void ProgramBanksWindow::keyReleaseEvent(QKeyEvent* event) { TypedKeys::Released(*event); }
