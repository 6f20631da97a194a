/*
 * Builds and runs the window of offline program banks: a bank list on top, a grid of program slots
 * below, two buttons, a status label and a menu bar built from the Items table. The store in
 * Phantom_Module writes rows through the static WindowLink and GridLink, which forward only to the
 * window held in `made`. The window's handlers set Phantom_Module::PhantomBank and PhantomProg and
 * call the store's functions. The constructor must set `made` and make every row before the store
 * is read in Event_Open, or the store's writes would be dropped or miss their rows.
 */
#include "phantom/PhanSnd.h"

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
#include "commands/ModPop.h"
#include "core/Declaration_Module.h"
#include "core/Declarations.h"
#include "commands/ProgramSend.h"
#include "controls/ListRows.h"
#include "files/FileTypes.h"
#include "files/Files_Module.h"
#include "keyboards/TypedKeys.h"
#include "shell/EditX.h"

namespace {
// The one window. It is set at the end of the constructor and cleared by its destructor; every
// link and editor callback checks it, so store writes made while no window exists are dropped.
PhanSnd* made = nullptr;

constexpr QRgb EvenRow = 0xF1F6FE;
constexpr QRgb OddRow = 0xFFFFFF;
constexpr QRgb GridLine = 0xA0A0A0;
// Every row of both lists is this tall, by the delegate's sizeHint, and the fitted-height sums
// rely on it.
constexpr int RowHeight = 18;
constexpr int StatLeft = 222;
constexpr int GridBottomMargin = 16;
constexpr int NumberWidth = 38;
constexpr int NameWidth = 160;
constexpr int SendWidth = 55;
// The narrowest Category column kept when the minimum window width is worked out.
constexpr int LeastCategoryWidth = 60;
// Column indexes of the grid; column 0 holds the slot number.
constexpr int SendColumn = 3;
constexpr int CategoryColumn = 2;
constexpr int ProgramColumn = 1;

// Both the main Return key and the keypad Enter key count.
bool isReturn(const QKeyEvent& event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; }

// Latin-1 maps each byte to one character, and the explicit size keeps any embedded zero bytes.
QString latin1(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// "001 " and the name as stored.
std::string slotLabel(int slot, const std::string& name) {
    char digits[16];
    // Slots are zero-based here, so slot 4 with name "Pad" gives "005 Pad"; numbers above 999
    // print in full.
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
        // The background goes down before the base paint, so text and selection draw over it; rows
        // 0, 2, 4… take EvenRow.
        painter->fillRect(option.rect, QColor::fromRgb(index.row() % 2 == 0 ? EvenRow : OddRow));
        QStyledItemDelegate::paint(painter, option, index);
        // Drawn after the base paint so the picture lies on top of the cell, 2 pixels in from its
        // corner.
        if (sendColumn_ && index.column() == SendColumn) PhanSnd::SendPh_up(*painter, option.rect.topLeft() + QPoint(2, 2));
        painter->save();
        painter->setPen(QPen(QColor::fromRgb(GridLine), 1, Qt::DotLine));
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        // Both lists get a dotted line on each cell's right edge; only a delegate made with
        // rowLines, the bank list's, adds lines under its rows.
        if (rowLines_) painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The base width is kept, but the height is fixed so every row is exactly RowHeight.
        return {QStyledItemDelegate::sizeHint(option, index).width(), RowHeight};
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            const int row = index.row();
            // textEdited fires only for the user's typing, so each keystroke renames the slot in
            // the store at once; the row is the one captured when the editor was made.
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
    // Null marks a separator; its caption and shortcut are then not used.
    void (*action)(PhanSnd&);
};

// Read on every call, so a menu command acts on the bank shown when it is chosen.
int shown() { return Phantom_Module::PhantomBank; }

// Items appear in table order. The first "&File" item must come before any "Load From" item,
// because the submenu is added to the File menu looked up by that caption.
const Item Items[] = {
    {"&File", "FileLoadBankData", "Load Zuziv Bank Data", "Ctrl+L",
     [](PhanSnd&) { Files_Module::F_LOAD(Files_Module::KindOfflineBank, "", shown(), 0); }},
    {"&File", "FileSaveAs", "Save As", "Ctrl+S", [](PhanSnd&) { Phantom_Module::SaveAs(); }},
    {"Load From", "LoadFromProgramBankA", "Program Bank A", "",
     [](PhanSnd&) { Phantom_Module::LoadFromBankToPhantom(0, shown()); }},
    {"Load From", "LoadFromProgramBankB", "Program Bank B", "",
     [](PhanSnd&) { Phantom_Module::LoadFromBankToPhantom(1, shown()); }},
    {"Load From", "LoadFromProgramBankC", "Program Bank C", "",
     [](PhanSnd&) { Phantom_Module::LoadFromBankToPhantom(2, shown()); }},
    {"Load From", "UntitledMenu1", "-", "", nullptr},
    {"Load From", "LoadFromGeneticsTopOffSpring", "Genetics Top OffSpring", "Ctrl+G",
     [](PhanSnd&) { Phantom_Module::CopyFromTopOffspring(); }},
    {"&File", "UntitledMenu0", "-", "", nullptr},
    {"&File", "FileClose", "Close", "Ctrl+W", [](PhanSnd& window) { window.hide(); }},
    {"&Edit", "EditCopyX", "Copy Program", "Ctrl+C", [](PhanSnd& window) { window.mnuCopy(); }},
    {"&Edit", "EditPaste", "Paste Program", "Ctrl+V", [](PhanSnd& window) { window.mnuPaste(); }},
    {"&Edit", "EditRename", "Rename", "Ctrl+N", [](PhanSnd& window) { window.mnuRename(); }},
    {"&Edit", "UntitledSeparator", "-", "", nullptr},
    {"&Edit", "EditInsterInitialProgram", "Insert Initial Program", "Ctrl+I",
     [](PhanSnd&) { Phantom_Module::InstertInitialPrograms(); }},
    {"&Edit", "EditClearBank", "Remove Bank", "Ctrl+Shift+Alt+I",
     [](PhanSnd&) { Phantom_Module::ClearPhantomBank(shown()); }},
    {"MIDI", "MIDIDumpBanktoBankA", "Dump Bank to Bank A ", "",
     [](PhanSnd&) { Phantom_Module::DumpPhantomBank(0, shown()); }},
    {"MIDI", "MIDIDumpBanktoBankB", "Dump Bank to Bank B", "",
     [](PhanSnd&) { Phantom_Module::DumpPhantomBank(1, shown()); }},
    {"MIDI", "MIDIDumpBanktoBankC", "Dump Bank to Bank C", "",
     [](PhanSnd&) { Phantom_Module::DumpPhantomBank(2, shown()); }},
};

// Rename is offered only when the window set can show the rename window.
bool renameBuilt() { return Outlets::Windows->CanShow(Program_Module::Window::Rename); }

// The store reaches the window through these while it exists.
class WindowLink : public Phantom_Module::PhantomWindow {
public:
    // Each call forwards to the window only while one exists.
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
        // The bank here is zero-based and the transmit selector one-based: bank 0 opens selector
        // 1.
        BankTransfer::OpenTransmit(bank + 1, dumps);
    }
};

class GridLink : public Program_Module::OfflineList {
public:
    // Slot rows take the same path as WindowLink, reaching the grid only while the window exists.
    void WriteOfflineRow(int row, const std::string& name, const std::string& category) override {
        if (made) made->WriteOfflineRow(row, name, category);
    }
};
}

// --- the lists ---

void PhanListBox::mousePressEvent(QMouseEvent* event) {
    // A press below the last row finds no index and is reported as row -1, column -1.
    const QModelIndex index = indexAt(event->position().toPoint());
    const int row = index.isValid() ? index.row() : -1;
    const bool contextual = event->button() == Qt::RightButton;
    // The handler sees the press first; when it returns true the tree's own handling is skipped,
    // so the selection and current item stay as they were.
    if (press_ && press_(row, index.isValid() ? index.column() : -1, contextual)) return;
    QTreeWidget::mousePressEvent(event);
}

// Typed keys play the piano and keep their use in the list (moving the
// selection); Return goes on to the window, except while a cell is edited.
void PhanListBox::keyPressEvent(QKeyEvent* event) {
    if (isReturn(*event)) {
        // Accepted only while a cell is being edited, so the editor keeps Return; otherwise it is
        // ignored and goes on to the window, which presses Edit.
        event->setAccepted(Editing());
        return;
    }
    TypedKeys::Play(*event);
    QTreeWidget::keyPressEvent(event);
    // Accepted after the list's own handling so the key never reaches the window's keyPressEvent,
    // which would play the note a second time.
    event->accept();
}

void PhanListBox::keyReleaseEvent(QKeyEvent* event) {
    TypedKeys::Release(*event);
    QTreeWidget::keyReleaseEvent(event);
    event->accept();
}

// --- the window ---

PhanSnd* PhanSnd::Existing() { return made; }

Phantom_Module::PhantomWindow& PhanSnd::Link() {
    // A function-local static: one link for the run, made on first use and usable before any
    // window exists.
    static WindowLink link;
    return link;
}

Program_Module::OfflineList& PhanSnd::ListLink() {
    static GridLink link;
    return link;
}

// A small raised key with a play arrow and "Send", 50 x 13.
void PhanSnd::SendPh_up(QPainter& painter, QPoint at) {
    // save and restore leave the delegate's pen, brush and font as they were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The half-pixel offset puts the 1-pixel outline on pixel centres, so antialiasing keeps it
    // sharp.
    const QRectF key(at.x() + 0.5, at.y() + 0.5, 50, 13);
    QLinearGradient face(key.topLeft(), key.bottomLeft());
    face.setColorAt(0, QColor::fromRgb(0xFDFEFF));
    face.setColorAt(1, QColor::fromRgb(0xB9CBE4));
    painter.setPen(QPen(QColor::fromRgb(0x5B7BA6), 1));
    painter.setBrush(face);
    painter.drawRoundedRect(key, 3, 3);
    QPainterPath arrow;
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
    // The text starts 15 pixels in, to the right of the arrow, and is 50 − 17 = 33 pixels wide.
    painter.drawText(QRectF(key.left() + 15, key.top(), key.width() - 17, key.height()), Qt::AlignCenter, "Send");
    painter.restore();
}

// Menus are built first, then the widgets; `made` is set only once all of them exist.
PhanSnd::PhanSnd()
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
    // Being the default button only marks it; Return reaches it through keyPressEvent.
    PushButton1->setDefault(true);
    Stat = new QLabel("-", content_);
    Stat->setGeometry(ListLeft + StatLeft, 3, 219, 20);
    Stat->setTextFormat(Qt::PlainText);
    // Without focus the buttons never take typed keys, which stay with the lists and the piano.
    for (QPushButton* button : {AddBT, PushButton1}) button->setFocusPolicy(Qt::NoFocus);
    connect(AddBT, &QPushButton::clicked, this, [this] { AddBT_Action(); });
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    // Each Send restarts the single-shot timer, so the status clears 1000 ms after the last send.
    TimerStat.setSingleShot(true);
    TimerStat.setInterval(StatusMs);
    connect(&TimerStat, &QTimer::timeout, this, [this] { Stat->clear(); });

    pathList = new PhanListBox(content_);
    pathList->setGeometry(ListLeft, 30, 445, 93);
    pathList->setColumnCount(3);
    pathList->setHeaderLabels({"Bank", "File", "Path"});
    pathList->setSelectionMode(QAbstractItemView::SingleSelection);
    pathList->setItemDelegate(new CellPainter(pathList, true, false));
    // Sizes in pixels, as the column widths are.
    QFont listFont = pathList->font();
    listFont.setPixelSize(12);
    pathList->setFont(listFont);

    LPrGrid = new PhanListBox(content_);
    LPrGrid->setGeometry(ListLeft, GridTop, 445, 254);
    LPrGrid->setColumnCount(4);
    LPrGrid->setHeaderLabels({"No.", "Program", "Category", "Send"});
    LPrGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The grid is never edited by the usual triggers; editing starts only from
    // LPrGrid_DoubleClick, which first makes the item editable.
    LPrGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LPrGrid->setItemDelegate(new CellPainter(LPrGrid, false, true));
    QFont gridFont("Helvetica");
    gridFont.setPixelSize(11);
    LPrGrid->setFont(gridFont);

    for (PhanListBox* list : {pathList, LPrGrid}) {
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
    pathList->header()->setSectionResizeMode(QHeaderView::Interactive);
    pathList->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    pathList->setColumnWidth(0, NumberWidth);
    pathList->setColumnWidth(1, NameWidth);
    LPrGrid->header()->setSectionResizeMode(QHeaderView::Fixed);
    LPrGrid->header()->setSectionResizeMode(CategoryColumn, QHeaderView::Stretch);
    LPrGrid->setColumnWidth(0, NumberWidth);
    LPrGrid->setColumnWidth(ProgramColumn, NameWidth);
    LPrGrid->setColumnWidth(SendColumn, SendWidth);

    // The bank list's height is fitted to whole rows within the room between its top and one pixel
    // above GridTop: 124 − 1 − 30 = 93 pixels.
    pathList->setFixedHeight(ListRows::FittedHeight(*pathList, RowHeight, GridTop - 1 - pathList->y()));
    // Small enough still to show three rows of the grid and its columns beside its scroll bar.
    const int menuBarHeight = menuBar()->isNativeMenuBar() ? 0 : menuBar()->sizeHint().height();
    // 38 + 160 + 55 + 60 = 313 pixels of columns, to which margins, frames and the scroll bar are
    // added below.
    const int columns = NumberWidth + NameWidth + SendWidth + LeastCategoryWidth;
    setMinimumSize(2 * ListLeft + 2 * LPrGrid->frameWidth() + LPrGrid->verticalScrollBar()->sizeHint().width() + columns,
                   menuBarHeight + GridTop + ListRows::HeightFor(*LPrGrid, RowHeight, 3) + GridBottomMargin);
    setMaximumSize(32000, 32000);
    resize(460, 384);

    connect(pathList, &QTreeWidget::itemSelectionChanged, this, [this] { pathList_Change(); });
    // Only a right press on a row makes LPrGrid_CellClick return true; then the menu shows at the
    // pointer and the tree's own handling is skipped, so a multi-row selection survives for Copy.
    LPrGrid->SetPressHandler([this](int row, int column, bool contextual) {
        if (!LPrGrid_CellClick(row, column, contextual)) return false;
        if (contextual && row >= 0) {
            MenuPresenter& menus = Outlets::Menus.Get();
            LPrGrid_ContextualMenuAction(menus.Show(LPrGrid_ConstructContextualMenu(), menus.PointerPosition()));
        }
        return true;
    });
    connect(LPrGrid, &QTreeWidget::itemDoubleClicked, this, [this] { LPrGrid_DoubleClick(); });
    // closeEditor fires when an edit ends, committed or cancelled, and takes back the editable
    // flag.
    connect(LPrGrid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { LPrGrid_LostFocus(); });

    // Set before Event_Open, because the store's writes during the read reach the window only
    // through `made`.
    made = this;
    Event_Open();
}

PhanSnd::~PhanSnd() {
    // Cleared only when this is the registered window.
    if (made == this) made = nullptr;
}

void PhanSnd::AddMenuHandlers() {
    std::map<std::string, QMenu*> menus;
    for (const Item& item : Items) {
        // Each menu is made the first time an item names it; every menu refreshes the Rename
        // item's state just before it opens.
        QMenu*& menu = menus[item.menu];
        if (!menu) {
            // Compared by content, since the captions are separate string literals.
            const bool sub = item.menu == std::string("Load From");
            menu = sub ? menus["&File"]->addMenu("Load From") : menuBar()->addMenu(item.menu);
            menu->setObjectName(sub ? "FileLoadFrom" : item.menu);
            connect(menu, &QMenu::aboutToShow, this, [this] { UpdateCommands(); });
        }
        // Separators are named and recorded too, so MenuItem finds them by name.
        QAction* action = item.action ? menu->addAction(QString::fromLatin1(item.caption)) : menu->addSeparator();
        action->setObjectName(item.name);
        menuItems_.emplace_back(action, item.name);
        if (!item.action) continue;
        // PortableText parses "Ctrl+…" the same way on every platform.
        if (*item.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut), QKeySequence::PortableText));
        const auto run = item.action;
        // The function pointer is captured by value, so each action runs its own table entry.
        connect(action, &QAction::triggered, this, [this, run] { run(*this); });
    }
    // Set once at the start too, since shortcuts work without the menu ever being opened.
    UpdateCommands();
}

// Rename needs the rename dialog; every other item always runs.
void PhanSnd::UpdateCommands() {
    if (QAction* rename = MenuItem("EditRename")) rename->setEnabled(renameBuilt());
}

QAction* PhanSnd::MenuItem(const std::string& name) const {
    for (const auto& [action, itemName] : menuItems_)
        if (itemName == name) return action;
    return nullptr;
}

void PhanSnd::Event_Open() {
    // Set to -1 before any bank row exists or is selected.
    Phantom_Module::mPhantomBank = -1;
    // Lays the lists out to the current size before their rows are made.
    Event_Resized();
    for (int row = 0; row < Phantom_Module::BankRows; ++row) {
        auto* item = new QTreeWidgetItem(pathList);
        // Banks are numbered "1.", "2.", …; File and Path stay empty until the store writes them.
        item->setText(0, QString::number(row + 1) + ".");
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    for (int slot = 0; slot < Phantom_Module::Slots; ++slot) {
        auto* item = new QTreeWidgetItem(LPrGrid);
        char number[16];
        // Slot 0 shows "S001".
        std::snprintf(number, sizeof number, "S%03d", slot + 1);
        item->setText(0, number);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    // The read sends its writes through the links into the rows made above; selecting row 0
    // afterwards fires itemSelectionChanged and so pathList_Change.
    Phantom_Module::ReadWritePHAN("R");
    SelectBankRow(0);
}

void PhanSnd::Event_Resized() {
    const QSize area = content_->size();
    // At least 1 pixel wide, so a very small window never gives a zero or negative width.
    const int listWidth = std::max(area.width() - 2 * ListLeft, 1);
    pathList->resize(listWidth, pathList->height());
    // The label keeps pace with the list: at a list width of 445 it is 223 pixels wide.
    Stat->resize(std::max(listWidth - StatLeft, 0), Stat->height());
    LPrGrid->setGeometry(ListLeft, GridTop, listWidth,
                         ListRows::FittedHeight(*LPrGrid, RowHeight, area.height() - GridTop - GridBottomMargin));
}

void PhanSnd::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Event_Resized();
}

// Hidden, never closed: the window keeps its lists and selection for the run.
void PhanSnd::closeEvent(QCloseEvent* event) {
    // Ignoring the event stops the close, so the window is only hidden.
    event->ignore();
    hide();
}

// Return presses "Edit", the default button.
void PhanSnd::keyPressEvent(QKeyEvent* event) {
    if (isReturn(*event)) {
        // While a cell is edited, Return belongs to the editor and Edit is not pressed.
        if (!LPrGrid->Editing()) PushButton1->click();
        return;
    }
    TypedKeys::Play(*event);
    // Ignored so the key goes on through the usual handling of unhandled keys.
    event->ignore();
}

void PhanSnd::keyReleaseEvent(QKeyEvent* event) {
    TypedKeys::Release(*event);
    event->ignore();
}

// --- what the store shows ---

void PhanSnd::WriteBankRow(int row, const std::string& file, const std::string& path) {
    QTreeWidgetItem* item = pathList->topLevelItem(row);
    // Rows outside the list are skipped.
    if (!item) return;
    item->setText(1, QString::fromStdString(file));
    item->setText(2, QString::fromStdString(path));
}

void PhanSnd::SelectBankRow(int row) {
    // In single selection setCurrentItem also selects the row, which runs pathList_Change.
    if (QTreeWidgetItem* item = pathList->topLevelItem(row)) pathList->setCurrentItem(item);
}

void PhanSnd::WriteOfflineRow(int row, const std::string& name, const std::string& category) {
    QTreeWidgetItem* item = LPrGrid->topLevelItem(row);
    if (!item) return;
    item->setText(ProgramColumn, latin1(name));
    item->setText(CategoryColumn, latin1(category));
}

// The grid is not redrawn for each of many row changes.
void PhanSnd::BeginFill() {
    // A counter, so nested pairs work: Begin, Begin, End leaves updates off until the second End.
    if (filling_++ == 0) LPrGrid->setUpdatesEnabled(false);
}

void PhanSnd::EndFill() {
    // An End with no matching Begin does nothing.
    if (filling_ > 0 && --filling_ == 0) LPrGrid->setUpdatesEnabled(true);
}

// --- the bank list and the buttons ---

void PhanSnd::pathList_Change() {
    // While Declarations::GONOT is set, selection changes do not switch banks.
    if (Declarations::GONOT) return;
    const QList<QTreeWidgetItem*> selected = pathList->selectedItems();
    if (selected.isEmpty()) return;
    // Single selection, so the first selected item is the only one.
    Phantom_Module::ChangePhanBank(pathList->indexOfTopLevelItem(selected.front()));
}

void PhanSnd::AddBT_Action() { Phantom_Module::AddCurrentProgram(); }

void PhanSnd::PushButton1_Action() {
    const Zuziv_program* program = Phantom_Module::Program(Phantom_Module::PhantomBank, Phantom_Module::PhantomProg);
    if (!program) return;
    {
        // The guard covers only the send, not the hide and show that follow.
        const Declarations::ScopedGonot guard;
        ZZZZZ::Send_Edit_Program(*program, true);
    }
    hide();
    EditX& editor = EditX::Get();
    editor.show();
    editor.raise();
    editor.activateWindow();
}

// --- the program grid ---

bool PhanSnd::LPrGrid_CellClick(int row, int column, bool contextual) {
    // PhantomProg is set for every press on a row, right presses included, so the menu and its
    // commands act on the pressed slot.
    if (Declarations::GONOT || row < 0) return false;
    Phantom_Module::PhantomProg = row;
    // True skips the tree's handling and keeps the selection as it was.
    if (contextual) return true;
    const Zuziv_program* program = Phantom_Module::Program(Phantom_Module::PhantomBank, row);
    // An empty slot gets no category, no send and no silence, but its row is still selected.
    if (!program) return false;
    if (column == CategoryColumn) {
        // A negative result means no category was chosen, and the slot keeps its own.
        const int category = ModPop::SetCategory();
        if (category >= 0) Phantom_Module::SetSlotCategory(row, category);
    } else if (column == SendColumn) {
        const Declarations::ScopedGonot guard;
        TimerStat.start();
        Stat->setText(latin1("Sent: " + program->Name()));
        ZZZZZ::Send_Edit_Program(*program, Declaration_Module::LIVEEDIT);
    }
    // Every left press on a filled slot silences the piano.
    Key_Piano_Module::Set_Silence();
    // False lets the tree select the row as usual.
    return false;
}

void PhanSnd::LPrGrid_DoubleClick() {
    const std::vector<int> selected = SelectedSlots();
    if (selected.empty()) return;
    // The first selected slot in slot order, which need not be the row double-clicked.
    const int row = selected.front();
    if (!Phantom_Module::Program(Phantom_Module::PhantomBank, row)) return;
    // Kept so LPrGrid_LostFocus clears the flag on this row when the edit ends.
    lastRow = row;
    QTreeWidgetItem* item = LPrGrid->topLevelItem(row);
    // The row is editable only for this edit.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    LPrGrid->editItem(item, ProgramColumn);
}

void PhanSnd::LPrGrid_CellTextChange(int row, const std::string& text) {
    Phantom_Module::RenameSlot(row, text);
}

void PhanSnd::LPrGrid_LostFocus() {
    if (QTreeWidgetItem* item = LPrGrid->topLevelItem(lastRow)) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
}

MenuModel PhanSnd::LPrGrid_ConstructContextualMenu() const {
    using namespace Phantom_Module;
    const Zuziv_program* program = Program(PhantomBank, PhantomProg);
    // An empty slot gives a label such as "005 " with no name.
    const std::string label = slotLabel(PhantomProg, program ? program->Name() : std::string());
    const auto& clipboard = Declaration_Module::COPY_PRG;
    std::string paste = "Paste";
    // One copied program gives "Paste Name", several "Paste First...Last", none just "Paste".
    if (clipboard.size() == 1) paste += " " + clipboard.front().Name();
    if (clipboard.size() > 1) paste += " " + clipboard.front().Name() + "..." + clipboard.back().Name();
    MenuModel menu;
    menu.push_back(MenuItem::Choice(program ? "Copy " + label : "Copy", TagCopy));
    menu.push_back(MenuItem::Choice(paste, TagPaste));
    // Without the rename dialog there is nothing to rename with.
    if (renameBuilt()) menu.push_back(MenuItem::Choice(program ? "Rename " + label : "Rename", TagRename));
    menu.push_back(MenuItem::Separator());
    // Initialize is offered even for an empty slot.
    menu.push_back(MenuItem::Choice("Initialize " + label, TagInit));
    return menu;
}

void PhanSnd::LPrGrid_ContextualMenuAction(int tag) {
    switch (tag) {
    case TagCopy: mnuCopy(); break;
    case TagPaste: mnuPaste(); break;
    case TagRename: mnuRename(); break;
    case TagInit: mnuInit(); break;
    // Any other value does nothing.
    default: break;
    }
}

std::vector<int> PhanSnd::SelectedSlots() const {
    std::vector<int> rows;
    // selectedItems is not in row order, hence the sort.
    for (QTreeWidgetItem* item : LPrGrid->selectedItems()) rows.push_back(LPrGrid->indexOfTopLevelItem(item));
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Every selected slot is copied, not only the current one.
void PhanSnd::mnuCopy() { Phantom_Module::CopySlots(SelectedSlots()); }

void PhanSnd::mnuPaste() { Phantom_Module::PasteClipboard(); }

void PhanSnd::mnuRename() {
    using namespace Phantom_Module;
    const Zuziv_program* program = Program(PhantomBank, PhantomProg);
    // Nothing happens for an empty slot or without the rename window.
    if (!program || !renameBuilt()) return;
    Outlets::Windows->Set_Rename(*program, PhantomBank, PhantomProg, Program_Module::RenameSource::Offline);
    // The bank is marked changed as the rename window is set up, before any new name is given.
    MarkChanged(PhantomBank);
}

// Works on whatever slot the store takes as current; the window passes no slot.
void PhanSnd::mnuInit() { Phantom_Module::InitializeSlot(); }
