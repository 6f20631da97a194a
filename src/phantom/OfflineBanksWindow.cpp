/*
 * A window that shows the offline banks: a bank list of 100 rows and a program grid of 128 slots,
 * with a menu bar built from the Items table. Clicks, keys and menu commands become calls into
 * OfflineBanks on the shown bank (ShownBank) and the chosen slot (ChosenSlot). The store writes
 * back through WindowLink and GridLink, which reach the one built window through `made` and do
 * nothing while there is none. Building the window fills both lists and reads the path list. It
 * then selects bank row 0, whose selection change shows that bank. Closing only hides the window,
 * so it lasts for the run.
 */
#include "phantom/OfflineBanksWindow.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cstdio>

#include "commands/BankTransfer.h"
#include "commands/ProgramListCommands.h"
#include "commands/ProgramSend.h"
#include "controls/ListRows.h"
#include "controls/MenuBarHeight.h"
#include "core/Session.h"
#include "core/SharedState.h"
#include "files/FileTypes.h"
#include "files/UserFiles.h"
#include "keyboards/TypedKeys.h"
#include "shell/MainWindow.h"

namespace {
// Set at the end of the constructor and cleared by the destructor; every link and the cell editor
// check it, so calls from the store before or after the window exists are dropped.
OfflineBanksWindow* made = nullptr;

// Row backgrounds alternate by row index (row 0 is even); the grid lines are dotted in GridLine.
constexpr QRgb EvenRow = 0xF1F6FE;
constexpr QRgb OddRow = 0xFFFFFF;
constexpr QRgb GridLine = 0xA0A0A0;
// Both the delegate's size hint and every height fit use this, so rows and computed list heights
// agree.
constexpr int RowHeight = 18;
// The status label's offset from ListLeft; its width is the list width minus this.
constexpr int StatLeft = 222;
constexpr int GridBottomMargin = 16;
constexpr int NumberWidth = 38;
constexpr int NameWidth = 160;
constexpr int SendWidth = 55;
// Used only for the minimum window size, since the Category column stretches.
constexpr int LeastCategoryWidth = 60;
// Column indexes in the program grid; column 0 holds the slot number.
constexpr int SendColumn = 3;
constexpr int CategoryColumn = 2;
constexpr int ProgramColumn = 1;

// The keypad's Enter counts as Return.
bool isReturn(const QKeyEvent& event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; }

// Each byte becomes one character, so stored names show byte for byte without UTF-8 decoding; the
// explicit length keeps embedded zero bytes.
QString latin1(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// "001 " and the name as stored.
std::string slotLabel(int slot, const std::string& name) {
    // Slot 4 with name "Bass" gives "005 Bass"; an empty name gives "005 " with its trailing
    // blank.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", slot + 1);
    return std::string(digits) + " " + name;
}

// Row backgrounds, dotted grid lines and the Send picture; the in-place
// editor reports every change of its text.
class CellPainter : public QStyledItemDelegate {
public:
    CellPainter(QObject* parent, bool rowLines, bool sendColumn)
        : QStyledItemDelegate(parent), rowLines_(rowLines), sendColumn_(sendColumn) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The background is filled first so the base paint's text and selection highlight land on
        // top of it.
        painter->fillRect(option.rect, QColor::fromRgb(index.row() % 2 == 0 ? EvenRow : OddRow));
        QStyledItemDelegate::paint(painter, option, index);
        // Drawn after the base paint, 2 pixels inside the cell; the 50 x 13 key fits the 55-wide
        // column and 18-high row.
        if (sendColumn_ && index.column() == SendColumn) OfflineBanksWindow::SendPh_up(*painter, option.rect.topLeft() + QPoint(2, 2));
        painter->save();
        painter->setPen(QPen(QColor::fromRgb(GridLine), 1, Qt::DotLine));
        // The right edge of each cell forms the column separators; only lists built with rowLines
        // also get a line under each row.
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        if (rowLines_) painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The width comes from the base delegate, but the height is always RowHeight.
        return {QStyledItemDelegate::sizeHint(option, index).width(), RowHeight};
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            const int row = index.row();
            // textEdited fires for typing only, not for programmatic text changes, so each
            // keystroke renames the slot at once; the row is captured when the editor is made.
            connect(line, &QLineEdit::textEdited, line, [row](const QString& text) {
                if (made) made->LPrGrid_CellTextChange(row, text.toStdString());
            });
        }
        return editor;
    }

private:
    bool rowLines_;
    bool sendColumn_;
};

// The menu bar's items, menu by menu, and what each one runs on the window.
struct Item {
    const char* menu;  // the menu's caption; a caption of "Load From" goes into that submenu
    const char* name;
    const char* caption;
    const char* shortcut;
    // A null action makes the entry a separator, and its caption and shortcut go unused.
    void (*action)(OfflineBanksWindow&);
};

// Read when an item runs, not when the menu is built, so commands act on the bank shown at that
// moment.
int shown() { return OfflineBanks::ShownBank; }

// Order matters: menus are created in first-appearance order, and "&File" must come before any
// "Load From" item because that submenu is added to the File menu already in the map.
const Item Items[] = {
    {"&File", "FileLoadBankData", "Load Zuziv Bank Data", "Ctrl+L",
     [](OfflineBanksWindow&) { UserFiles::Load(UserFiles::KindOfflineBank, "", shown(), 0); }},
    {"&File", "FileSaveAs", "Save As", "Ctrl+S", [](OfflineBanksWindow&) { OfflineBanks::SaveAs(); }},
    {"Load From", "LoadFromProgramBankA", "Program Bank A", "",
     [](OfflineBanksWindow&) { OfflineBanks::LoadFromBankToPhantom(0, shown()); }},
    {"Load From", "LoadFromProgramBankB", "Program Bank B", "",
     [](OfflineBanksWindow&) { OfflineBanks::LoadFromBankToPhantom(1, shown()); }},
    {"Load From", "LoadFromProgramBankC", "Program Bank C", "",
     [](OfflineBanksWindow&) { OfflineBanks::LoadFromBankToPhantom(2, shown()); }},
    {"Load From", "UntitledMenu1", "-", "", nullptr},
    {"Load From", "LoadFromGeneticsTopOffSpring", "Genetics Top OffSpring", "Ctrl+G",
     [](OfflineBanksWindow&) { OfflineBanks::CopyFromTopOffspring(); }},
    {"&File", "UntitledMenu0", "-", "", nullptr},
    {"&File", "FileClose", "Close", "Ctrl+W", [](OfflineBanksWindow& window) { window.hide(); }},
    {"&Edit", "EditCopyX", "Copy Program", "Ctrl+C", [](OfflineBanksWindow& window) { window.mnuCopy(); }},
    {"&Edit", "EditPaste", "Paste Program", "Ctrl+V", [](OfflineBanksWindow& window) { window.mnuPaste(); }},
    {"&Edit", "EditRename", "Rename", "Ctrl+N", [](OfflineBanksWindow& window) { window.mnuRename(); }},
    {"&Edit", "UntitledSeparator", "-", "", nullptr},
    {"&Edit", "EditInsterInitialProgram", "Insert Initial Program", "Ctrl+I",
     [](OfflineBanksWindow&) { OfflineBanks::InstertInitialPrograms(); }},
    {"&Edit", "EditClearBank", "Remove Bank", "Ctrl+Shift+Alt+I",
     [](OfflineBanksWindow&) { OfflineBanks::ClearPhantomBank(shown()); }},
    {"MIDI", "MIDIDumpBanktoBankA", "Dump Bank to Bank A ", "",
     [](OfflineBanksWindow&) { OfflineBanks::DumpPhantomBank(0, shown()); }},
    {"MIDI", "MIDIDumpBanktoBankB", "Dump Bank to Bank B", "",
     [](OfflineBanksWindow&) { OfflineBanks::DumpPhantomBank(1, shown()); }},
    {"MIDI", "MIDIDumpBanktoBankC", "Dump Bank to Bank C", "",
     [](OfflineBanksWindow&) { OfflineBanks::DumpPhantomBank(2, shown()); }},
};

// Rename is offered only when the tool windows report that the Rename window can be shown.
bool renameBuilt() { return Outlets::Windows->CanShow(ToolWindows::Window::Rename); }

// The store reaches the window through these while it exists.
class WindowLink : public OfflineBanks::OfflineBanksView {
public:
    void WriteBankRow(int row, const std::string& file, const std::string& path) override {
        if (made) made->WriteBankRow(row, file, path);
    }
    void SelectBankRow(int row) override {
        if (made) made->SelectBankRow(row);
    }
    void BeginFill() override {
        if (made) made->BeginFill();
    }
    void EndFill() override {
        if (made) made->EndFill();
    }
    // The dumps become the bank queue of the "Transmit" window (selector 1-3).
    void TransmitBank(int bank, const std::vector<std::vector<std::uint8_t>>& dumps) override {
        // Needs no window: bank 0-2 is passed on as 1-3.
        BankTransfer::OpenTransmit(bank + 1, dumps);
    }
};

class GridLink : public ToolWindows::OfflineList {
public:
    void WriteOfflineRow(int row, const std::string& name, const std::string& category) override {
        // Rows outside the grid are ignored by WriteOfflineRow.
        if (made) made->WriteOfflineRow(row, name, category);
    }
};
}

// --- the lists ---

void OfflineBankList::mousePressEvent(QMouseEvent* event) {
    // A press on empty space gives row -1 and column -1.
    const QModelIndex index = indexAt(event->position().toPoint());
    const int row = index.isValid() ? index.row() : -1;
    const bool contextual = event->button() == Qt::RightButton;
    // A handler that returns true consumes the press, so the base class never moves the selection;
    // without a handler the press goes straight to the base class.
    if (press_ && press_(row, index.isValid() ? index.column() : -1, contextual)) return;
    QTreeWidget::mousePressEvent(event);
}

// Typed keys play the piano and keep their use in the list (moving the
// selection); Return goes on to the window, except while a cell is edited.
void OfflineBankList::keyPressEvent(QKeyEvent* event) {
    if (isReturn(*event)) {
        event->setAccepted(Editing());
        return;
    }
    // The key is played before the list uses it and then accepted, so the window's own
    // keyPressEvent does not play it a second time.
    TypedKeys::Play(*event);
    QTreeWidget::keyPressEvent(event);
    event->accept();
}

void OfflineBankList::keyReleaseEvent(QKeyEvent* event) {
    // Accepted for the same reason, so the window does not release the key twice.
    TypedKeys::Release(*event);
    QTreeWidget::keyReleaseEvent(event);
    event->accept();
}

// --- the window ---

OfflineBanksWindow* OfflineBanksWindow::Existing() { return made; }

OfflineBanks::OfflineBanksView& OfflineBanksWindow::Link() {
    // A function-local static built on first use lasts for the run, so the store may keep this
    // reference even before the window exists.
    static WindowLink link;
    return link;
}

ToolWindows::OfflineList& OfflineBanksWindow::ListLink() {
    static GridLink link;
    return link;
}

// A small raised key with a play arrow and "Send", 50 x 13.
void OfflineBanksWindow::SendPh_up(QPainter& painter, QPoint at) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The half-pixel offset puts the 1-pixel antialiased outline on whole pixels.
    const QRectF key(at.x() + 0.5, at.y() + 0.5, 50, 13);
    QLinearGradient face(key.topLeft(), key.bottomLeft());
    face.setColorAt(0, QColor::fromRgb(0xFDFEFF));
    face.setColorAt(1, QColor::fromRgb(0xB9CBE4));
    painter.setPen(QPen(QColor::fromRgb(0x5B7BA6), 1));
    painter.setBrush(face);
    painter.drawRoundedRect(key, 3, 3);
    QPainterPath arrow;
    // A triangle from x+6 to x+12, vertically centred with 3 pixels of margin; the text fills the
    // width to its right, less 2 pixels.
    arrow.moveTo(key.left() + 6, key.top() + 3);
    arrow.lineTo(key.left() + 12, key.center().y());
    arrow.lineTo(key.left() + 6, key.bottom() - 3);
    arrow.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(0x2D6A2D));
    painter.drawPath(arrow);
    QFont font("Arial");
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(0x1E3250));
    painter.drawText(QRectF(key.left() + 15, key.top(), key.width() - 17, key.height()), Qt::AlignCenter, "Send");
    // Restoring the painter leaves the delegate's pen, brush and font as they were.
    painter.restore();
}

// A top-level window with title, close, minimize and maximize buttons.
OfflineBanksWindow::OfflineBanksWindow()
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint) {
    setWindowTitle("Phantom Program Banks");
    AddMenuHandlers();
    content_ = new QWidget(this);
    setCentralWidget(content_);

    AddBT = new QPushButton("Add Current Program", content_);
    AddBT->setGeometry(ListLeft, 3, 147, 20);
    PushButton1 = new QPushButton("Edit", content_);
    PushButton1->setGeometry(ListLeft + 152, 3, 63, 20);
    // The buttons never take focus, so Return reaches keyPressEvent, which clicks Edit.
    PushButton1->setDefault(true);
    Stat = new QLabel("-", content_);
    Stat->setGeometry(ListLeft + StatLeft, 3, 219, 20);
    // Plain text, so a program name is never read as markup.
    Stat->setTextFormat(Qt::PlainText);
    for (QPushButton* button : {AddBT, PushButton1}) button->setFocusPolicy(Qt::NoFocus);
    connect(AddBT, &QPushButton::clicked, this, [this] { AddBT_Action(); });
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    // Each start() restarts the countdown, so the status clears StatusMs after the last message.
    TimerStat.setSingleShot(true);
    TimerStat.setInterval(StatusMs);
    connect(&TimerStat, &QTimer::timeout, this, [this] { Stat->clear(); });

    pathList = new OfflineBankList(content_);
    pathList->setGeometry(ListLeft, 30, 445, 93);
    pathList->setColumnCount(3);
    pathList->setHeaderLabels({"Bank", "File", "Path"});
    pathList->setSelectionMode(QAbstractItemView::SingleSelection);
    pathList->setItemDelegate(new CellPainter(pathList, true, false));
    // Sizes in pixels, as the column widths are.
    QFont listFont = pathList->font();
    listFont.setPixelSize(12);
    pathList->setFont(listFont);

    LPrGrid = new OfflineBankList(content_);
    LPrGrid->setGeometry(ListLeft, GridTop, 445, 254);
    LPrGrid->setColumnCount(4);
    LPrGrid->setHeaderLabels({"No.", "Program", "Category", "Send"});
    LPrGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The grid never opens an editor on its own; only LPrGrid_DoubleClick opens one, after making
    // the item editable.
    LPrGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LPrGrid->setItemDelegate(new CellPainter(LPrGrid, false, true));
    QFont gridFont("Helvetica");
    gridFont.setPixelSize(11);
    LPrGrid->setFont(gridFont);

    for (OfflineBankList* list : {pathList, LPrGrid}) {
        list->setRootIsDecorated(false);
        list->setUniformRowHeights(true);
        list->setSortingEnabled(false);
        list->setDragEnabled(false);
        list->setAcceptDrops(false);
        list->setDragDropMode(QAbstractItemView::NoDragDrop);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        list->header()->setSectionsMovable(false);
        list->header()->setStretchLastSection(false);
    }
    // The bank list's columns can be resized and Path takes the rest; in the grid only Category
    // stretches, so the other widths stay fixed.
    pathList->header()->setSectionResizeMode(QHeaderView::Interactive);
    pathList->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    pathList->setColumnWidth(0, NumberWidth);
    pathList->setColumnWidth(1, NameWidth);
    LPrGrid->header()->setSectionResizeMode(QHeaderView::Fixed);
    LPrGrid->header()->setSectionResizeMode(CategoryColumn, QHeaderView::Stretch);
    LPrGrid->setColumnWidth(0, NumberWidth);
    LPrGrid->setColumnWidth(ProgramColumn, NameWidth);
    LPrGrid->setColumnWidth(SendColumn, SendWidth);

    // Only whole rows fit in the space between the bank list's top and the grid (GridTop - 1 - y).
    pathList->setFixedHeight(ListRows::FittedHeight(*pathList, RowHeight, GridTop - 1 - pathList->y()));
    // Small enough still to show three rows of the grid and its columns beside its scroll bar.
    const int columns = NumberWidth + NameWidth + SendWidth + LeastCategoryWidth;
    // Width is the two margins, two frames, the scroll bar and 38 + 160 + 55 + 60 = 313 pixels of
    // columns; height is the menu bar, GridTop, three rows and 16.
    setMinimumSize(2 * ListLeft + 2 * LPrGrid->frameWidth() + LPrGrid->verticalScrollBar()->sizeHint().width() + columns,
                   MenuBarHeight(*this) + GridTop + ListRows::HeightFor(*LPrGrid, RowHeight, 3) + GridBottomMargin);
    setMaximumSize(32000, 32000);
    // The resize raises resizeEvent, which lays out the lists for this size.
    resize(460, 384);

    connect(pathList, &QTreeWidget::itemSelectionChanged, this, [this] { pathList_Change(); });
    // Left clicks return false, so the list selects as usual; a right click on a row sets
    // ChosenSlot, shows the menu at the pointer, runs the chosen tag and keeps the selection.
    LPrGrid->SetPressHandler([this](int row, int column, bool contextual) {
        if (!LPrGrid_CellClick(row, column, contextual)) return false;
        if (contextual && row >= 0) {
            MenuPresenter& menus = Outlets::Menus.Get();
            LPrGrid_ContextualMenuAction(menus.Show(LPrGrid_ConstructContextualMenu(), menus.PointerPosition()));
        }
        return true;
    });
    connect(LPrGrid, &QTreeWidget::itemDoubleClicked, this, [this] { LPrGrid_DoubleClick(); });
    // closeEditor fires when the edit ends, whether committed or cancelled, and clears the
    // editable flag.
    connect(LPrGrid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { LPrGrid_LostFocus(); });

    // Set before Event_Open, whose path-list read and row-0 selection reach this window through
    // the links that check `made`.
    made = this;
    Event_Open();
}

OfflineBanksWindow::~OfflineBanksWindow() {
    // Only the registered window clears it.
    if (made == this) made = nullptr;
}

void OfflineBanksWindow::AddMenuHandlers() {
    std::map<std::string, QMenu*> menus;
    for (const Item& item : Items) {
        // Menus are keyed by caption, so all items of one menu gather in one QMenu.
        QMenu*& menu = menus[item.menu];
        if (!menu) {
            const bool sub = item.menu == std::string("Load From");
            menu = sub ? menus["&File"]->addMenu("Load From") : menuBar()->addMenu(item.menu);
            menu->setObjectName(sub ? "FileLoadFrom" : item.menu);
            // Each time a menu opens, the Rename item's state is refreshed.
            connect(menu, &QMenu::aboutToShow, this, [this] { UpdateCommands(); });
        }
        QAction* action = item.action ? menu->addAction(QString::fromLatin1(item.caption)) : menu->addSeparator();
        action->setObjectName(item.name);
        // Names are kept for MenuItem's lookup, separators included.
        menuItems_.emplace_back(action, item.name);
        if (!item.action) continue;
        // Portable text parses shortcuts such as "Ctrl+Shift+Alt+I" the same on every platform.
        if (*item.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut), QKeySequence::PortableText));
        const auto run = item.action;
        connect(action, &QAction::triggered, this, [this, run] { run(*this); });
    }
    // Set before any menu opens, so the Ctrl+N shortcut of a disabled Rename does nothing.
    UpdateCommands();
}

// Rename needs the rename dialog; every other item always runs.
void OfflineBanksWindow::UpdateCommands() {
    if (QAction* rename = MenuItem("EditRename")) rename->setEnabled(renameBuilt());
}

// A linear search over the menu items; an unknown name gives null.
QAction* OfflineBanksWindow::MenuItem(const std::string& name) const {
    for (const auto& [action, itemName] : menuItems_)
        if (itemName == name) return action;
    return nullptr;
}

void OfflineBanksWindow::Event_Open() {
    // The first selection, row 0 at the end of this method, asks nothing about unsaved changes.
    OfflineBanks::LastTakenBank = -1;
    Event_Resized();
    // Rows are labelled "1." to "100." and are not editable, so bank cells never open an editor.
    for (int row = 0; row < OfflineBanks::BankRows; ++row) {
        auto* item = new QTreeWidgetItem(pathList);
        item->setText(0, QString::number(row + 1) + ".");
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    for (int slot = 0; slot < OfflineBanks::Slots; ++slot) {
        auto* item = new QTreeWidgetItem(LPrGrid);
        char number[16];
        // Slots are labelled "S001" to "S128".
        std::snprintf(number, sizeof number, "S%03d", slot + 1);
        item->setText(0, number);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    OfflineBanks::ReadWritePathList("R");
    // Selecting row 0 raises itemSelectionChanged, so pathList_Change shows the first bank unless
    // sending is suppressed.
    SelectBankRow(0);
}

void OfflineBanksWindow::Event_Resized() {
    const QSize area = content_->size();
    // The width is kept at least 1 and the status width at least 0; the grid's height is fitted to
    // whole rows within the space below GridTop, less 16.
    const int listWidth = std::max(area.width() - 2 * ListLeft, 1);
    pathList->resize(listWidth, pathList->height());
    Stat->resize(std::max(listWidth - StatLeft, 0), Stat->height());
    LPrGrid->setGeometry(ListLeft, GridTop, listWidth,
                         ListRows::FittedHeight(*LPrGrid, RowHeight, area.height() - GridTop - GridBottomMargin));
}

void OfflineBanksWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Event_Resized();
}

// Hidden, never closed: the window keeps its lists and selection for the run.
void OfflineBanksWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    hide();
}

// Return presses "Edit", the default button.
void OfflineBanksWindow::keyPressEvent(QKeyEvent* event) {
    if (isReturn(*event)) {
        // While a cell is edited, Return stays with the editor.
        if (!LPrGrid->Editing()) PushButton1->click();
        return;
    }
    TypedKeys::Play(*event);
    event->ignore();
}

void OfflineBanksWindow::keyReleaseEvent(QKeyEvent* event) {
    TypedKeys::Release(*event);
    event->ignore();
}

// --- what the store shows ---

void OfflineBanksWindow::WriteBankRow(int row, const std::string& file, const std::string& path) {
    QTreeWidgetItem* item = pathList->topLevelItem(row);
    // A row outside 0-99 has no item and is ignored.
    if (!item) return;
    // The cells are decoded as UTF-8, unlike the program grid's Latin-1.
    item->setText(1, QString::fromStdString(file));
    item->setText(2, QString::fromStdString(path));
}

void OfflineBanksWindow::SelectBankRow(int row) {
    // In single selection this also selects the row, so pathList_Change runs as for a click unless
    // sending is suppressed.
    if (QTreeWidgetItem* item = pathList->topLevelItem(row)) pathList->setCurrentItem(item);
}

void OfflineBanksWindow::WriteOfflineRow(int row, const std::string& name, const std::string& category) {
    QTreeWidgetItem* item = LPrGrid->topLevelItem(row);
    if (!item) return;
    item->setText(ProgramColumn, latin1(name));
    item->setText(CategoryColumn, latin1(category));
}

// The grid is not redrawn for each of many row changes.
void OfflineBanksWindow::BeginFill() {
    // A counter, so nested pairs re-enable updates only at the outermost end: Begin, Begin, End
    // leaves updates off until the second End.
    if (filling_++ == 0) LPrGrid->setUpdatesEnabled(false);
}

void OfflineBanksWindow::EndFill() {
    // An End without a Begin does nothing.
    if (filling_ > 0 && --filling_ == 0) LPrGrid->setUpdatesEnabled(true);
}

// --- the bank list and the buttons ---

void OfflineBanksWindow::pathList_Change() {
    // While sending is suppressed, selection changes leave the shown bank alone.
    if (Session::SendSuppressed) return;
    const QList<QTreeWidgetItem*> selected = pathList->selectedItems();
    if (selected.isEmpty()) return;
    OfflineBanks::ChangePhanBank(pathList->indexOfTopLevelItem(selected.front()));
}

void OfflineBanksWindow::AddBT_Action() { OfflineBanks::AddCurrentProgram(); }

void OfflineBanksWindow::PushButton1_Action() {
    // Acts on the slot last clicked; an empty slot does nothing.
    const Zuziv_program* program = OfflineBanks::Program(OfflineBanks::ShownBank, OfflineBanks::ChosenSlot);
    if (!program) return;
    {
        // Sending is suppressed only inside this block; the guard ends before the main window is
        // raised.
        const Session::SuppressSending guard;
        ProgramSend::Send_Edit_Program(*program, true);
    }
    hide();
    MainWindow& editor = MainWindow::Get();
    editor.show();
    editor.raise();
    editor.activateWindow();
}

// --- the program grid ---

bool OfflineBanksWindow::LPrGrid_CellClick(int row, int column, bool contextual) {
    // Clicks on empty space or while sending is suppressed return false, so the base class still
    // handles the press.
    if (Session::SendSuppressed || row < 0) return false;
    // Any click on a row, right clicks and empty slots included, moves ChosenSlot.
    OfflineBanks::ChosenSlot = row;
    // True lets the press handler show the context menu.
    if (contextual) return true;
    const Zuziv_program* program = OfflineBanks::Program(OfflineBanks::ShownBank, row);
    // An empty slot gets no category, no send and no silence.
    if (!program) return false;
    if (column == CategoryColumn) {
        // A negative result leaves the category as it was.
        const int category = ProgramListCommands::SetCategory();
        if (category >= 0) OfflineBanks::SetSlotCategory(row, category);
    } else if (column == SendColumn) {
        const Session::SuppressSending guard;
        TimerStat.start();
        Stat->setText(latin1("Sent: " + program->Name()));
        ProgramSend::Send_Edit_Program(*program, SharedState::ShowSentProgram);
    }
    // Every left click on a filled slot silences the notes being played.
    PlayedNotes::Set_Silence();
    // False lets the base press select the row.
    return false;
}

void OfflineBanksWindow::LPrGrid_DoubleClick() {
    const std::vector<int> selected = SelectedSlots();
    if (selected.empty()) return;
    // The lowest selected slot, not always the one clicked; an empty slot opens no editor.
    const int row = selected.front();
    if (!OfflineBanks::Program(OfflineBanks::ShownBank, row)) return;
    // Remembered so LPrGrid_LostFocus clears the flag on the same item.
    lastRow = row;
    QTreeWidgetItem* item = LPrGrid->topLevelItem(row);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    LPrGrid->editItem(item, ProgramColumn);
}

void OfflineBanksWindow::LPrGrid_CellTextChange(int row, const std::string& text) {
    OfflineBanks::RenameSlot(row, text);
}

void OfflineBanksWindow::LPrGrid_LostFocus() {
    // A row with no item, such as one outside the grid, is skipped.
    if (QTreeWidgetItem* item = LPrGrid->topLevelItem(lastRow)) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
}

MenuModel OfflineBanksWindow::LPrGrid_ConstructContextualMenu() const {
    using namespace OfflineBanks;
    const Zuziv_program* program = Program(ShownBank, ChosenSlot);
    const std::string label = slotLabel(ChosenSlot, program ? program->Name() : std::string());
    const auto& clipboard = SharedState::Clipboard;
    std::string paste = "Paste";
    // One clipboard program "A" gives "Paste A", three from "A" to "C" give "Paste A...C", and an
    // empty clipboard gives "Paste".
    if (clipboard.size() == 1) paste += " " + clipboard.front().Name();
    if (clipboard.size() > 1) paste += " " + clipboard.front().Name() + "..." + clipboard.back().Name();
    MenuModel menu;
    menu.push_back(MenuItem::Choice(program ? "Copy " + label : "Copy", TagCopy));
    menu.push_back(MenuItem::Choice(paste, TagPaste));
    // Without the rename dialog there is nothing to rename with.
    if (renameBuilt()) menu.push_back(MenuItem::Choice(program ? "Rename " + label : "Rename", TagRename));
    menu.push_back(MenuItem::Separator());
    // Always labelled, even for an empty slot, e.g. "Initialize 005 ".
    menu.push_back(MenuItem::Choice("Initialize " + label, TagInit));
    return menu;
}

void OfflineBanksWindow::LPrGrid_ContextualMenuAction(int tag) {
    switch (tag) {
    case TagCopy: mnuCopy(); break;
    case TagPaste: mnuPaste(); break;
    case TagRename: mnuRename(); break;
    case TagInit: mnuInit(); break;
    // Any other tag does nothing.
    default: break;
    }
}

std::vector<int> OfflineBanksWindow::SelectedSlots() const {
    std::vector<int> rows;
    for (QTreeWidgetItem* item : LPrGrid->selectedItems()) rows.push_back(LPrGrid->indexOfTopLevelItem(item));
    // Selection order follows the user's clicks; sorting gives the slot order CopySlots expects.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void OfflineBanksWindow::mnuCopy() { OfflineBanks::CopySlots(SelectedSlots()); }

void OfflineBanksWindow::mnuPaste() { OfflineBanks::PasteClipboard(); }

void OfflineBanksWindow::mnuRename() {
    using namespace OfflineBanks;
    const Zuziv_program* program = Program(ShownBank, ChosenSlot);
    if (!program || !renameBuilt()) return;
    Outlets::Windows->Set_Rename(*program, ShownBank, ChosenSlot, ToolWindows::RenameSource::Offline);
    // The bank is marked changed as soon as the dialog is set up, before any name is typed.
    MarkChanged(ShownBank);
}

void OfflineBanksWindow::mnuInit() { OfflineBanks::InitializeSlot(); }
