/*
 * Builds and runs the "Program Genetics" window: two parent lists, four breeding buttons, the
 * offspring and top offspring lists, a per-parameter exclusion grid and the group boxes. A click
 * in a parent list records its bank and slot in GemBank/GemProg. A breeding button reads those
 * slots and the flags in ExcFPar through Genetics::Breed, and refills the offspring list.
 * Selecting an offspring or top entry stores its entry index in kdrow or torow and may audition
 * it. Drags and drops go through GeneticsLists. The guard flags sorting_ and marking_ keep list
 * signals raised by the window's own changes from acting as user choices.
 */
#include "generators/GeneticsWindow.h"

#include <QCheckBox>
#include <functional>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>

#include "commands/ProgramListCommands.h"
#include "controls/ListRows.h"
#include "core/Asker.h"
#include "core/SharedState.h"
#include "generators/GeneticsLists.h"
#include "generators/ProgramList.h"
#include "keyboards/TypedKeys.h"
#include "library/ManagerDrops.h"
#include "params/ParameterRouting.h"
#include "shell/MainWindow.h"

namespace {
// The window most recently built; the destructor clears it only if it still points to that window.
GeneticsWindow* instance = nullptr;

constexpr int ParameterRows = Genetics::BredCount;
// The "E" column, which holds each parameter's exclusion check.
constexpr int CheckColumn = 1;
constexpr std::array<const char*, 4> ModeCaptions = {"Mix", "Morph", "Mutate", "Random"};
constexpr std::array<const char*, 3> BankItems = {"Bank A", "Bank B", "Bank C"};

// One character per byte, so 16 name bytes always give 16 characters, whatever their values.
QString Latin1(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }
QString Text(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

QColor Rgb(unsigned rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

QFont PixelFont(const QString& family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

QPushButton* Button(const QString& caption, QWidget* parent, const QRect& where) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(where);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// A list's height at most that high, showing its heading and whole rows.
int WholeRows(const ProgramList& list, int height) {
    return ListRows::FittedHeight(list, list.verticalHeader()->defaultSectionSize(), height);
}

// The row a heading press or a sort leaves selected keeps its number, so the
// entry behind it is found again from column 0.
int EntryOfRow(const ProgramList& list, int row) {
    // Rows may be sorted, so the number text in column 0, not the row position, leads back to the
    // entry.
    return GeneticsLists::EntryOfNumber(list.Cell(row, 0).toStdString());
}
}

GeneticsWindow* GeneticsWindow::Find() { return instance; }

GeneticsWindow::GeneticsWindow() : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) {
    instance = this;
    setWindowTitle("Program Genetics");
    setFocusPolicy(Qt::StrongFocus);
    AddMenuHandlers();
    auto* content = new QWidget(this);
    content->setFixedSize(ContentWidth, ContentHeight);
    setCentralWidget(content);

    // Parents, left.
    const QFont listFont = PixelFont("Helvetica", 12);
    for (int list = 0; list < 2; ++list) {
        const int top = list == 0 ? 8 : 258;
        QPushButton* select = Button(list == 0 ? "Mommy: Bank A" : "Daddy: Bank A", content, {8, top, 160, 22});
        auto* menu = new QMenu(select);
        for (int item = 0; item < static_cast<int>(BankItems.size()); ++item)
            connect(menu->addAction(BankItems[static_cast<std::size_t>(item)]), &QAction::triggered, this,
                    [this, list, item] { list == 0 ? MBSelect_Action(item) : DBSelect_Action(item); });
        select->setMenu(menu);
        (list == 0 ? MBSelect : DBSelect) = select;

        auto* parents = new ProgramList({}, {38, -1}, content);
        // The requested heights are cut down to whole rows below the heading.
        parents->setGeometry(8, top + 26, 160, WholeRows(*parents, list == 0 ? 216 : 220));
        parents->setFont(listFont);
        parents->SetColours({Rgb(0x000000), {Rgb(0xD8CA18), Rgb(0x00FFFF)}, Rgb(0x000000)});
        parents->SetGrid(ProgramList::Grid::Both);
        parents->setToolTip(list == 0 ? "Source 1" : "Source 2");
        connect(parents, &QTableWidget::cellClicked, this, [this, list](int row, int) { PrList_CellClick(list, row); });
        PrList[static_cast<std::size_t>(list)] = parents;
    }

    // Breeding, offspring and top offspring, middle.
    for (std::size_t mode = 0; mode < GenR.size(); ++mode) {
        GenR[mode] = Button(ModeCaptions[mode], content, {176 + 68 * static_cast<int>(mode), 8, 64, 24});
        connect(GenR[mode], &QPushButton::clicked, this, [this, mode] { GenR_Action(static_cast<int>(mode)); });
    }
    const QFont systemFont = PixelFont(font().family(), 12);
    TopList = new ProgramList({"No.", "Top Offspring"}, {45, 170}, content);
    // Shows only the heading until the first entry is added.
    TopList->setGeometry(176, 40, 231, WholeRows(*TopList, GeneticsLists::HeadingOnlyHeight));
    TopList->setFont(systemFont);
    TopList->SetColours({Rgb(0x000000), {Rgb(0x00FFFF)}, Rgb(0x000000)});
    TopList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TopList->setDragEnabled(true);
    TopList->setAcceptDrops(true);
    TopList->setDragDropMode(QAbstractItemView::DragDrop);
    // A press clears any earlier drag, so only a drag started from this press can be dropped.
    TopList->pressed = [] { SharedState::DragList.clear(); };
    TopList->dragRow = [this](int row) { return TopList_DragRow(row); };
    TopList->dropped = [this](const QMimeData& data) { TopList_DropObject(data); };
    TopList->headerPressed = [this](int column) { TopList_HeaderPressed(column); };
    connect(TopList, &QTableWidget::itemSelectionChanged, this, [this] { TopList_Change(); });

    BevelButton3 = Button("<", content, {411, 40, 27, 22});
    BevelButton3->setToolTip("Add Selected Kid to Top Offspring");
    // Hidden until the first breeding fills the offspring list.
    BevelButton3->hide();
    connect(BevelButton3, &QPushButton::clicked, this, [this] { BevelButton3_Action(); });

    Kids = new ProgramList({"No.", "The Kids"}, {45, 170}, content);
    Kids->setGeometry(442, 40, 231, WholeRows(*Kids, GeneticsLists::HeadingOnlyHeight));
    Kids->setFont(systemFont);
    Kids->SetColours({Rgb(0x000000), {Rgb(0xFFCC66)}, Rgb(0x000000)});
    Kids->setDragEnabled(true);
    // Drag only: programs can be dragged out of the offspring list but not dropped onto it.
    Kids->setDragDropMode(QAbstractItemView::DragOnly);
    Kids->pressed = [] { SharedState::DragList.clear(); };
    Kids->dragRow = [this](int row) { return Kids_DragRow(row); };
    Kids->headerPressed = [this](int column) { Kids_HeaderPressed(column); };
    connect(Kids, &QTableWidget::itemSelectionChanged, this, [this] { Kids_Change(); });

    // The parameter grid and the audition, below them.
    PPGrid = new ProgramList({"No.", "E", "Parameter"}, {30, 16, 170}, content);
    PPGrid->setGeometry(176, 340, 236, WholeRows(*PPGrid, 164));
    PPGrid->SetColours({Rgb(0x2E1F10), {Rgb(0xFFFFFF)}, Rgb(0x000000)});
    PPGrid->SetGrid(ProgramList::Grid::Vertical);
    connect(PPGrid, &QTableWidget::cellClicked, this, [this](int row, int column) { PPGrid_CellClick(row, column); });
    connect(PPGrid, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { PPGrid_CellAction(item->row(), item->column()); });

    AutoA = new QCheckBox("Auto Audition", content);
    AutoA->setGeometry(424, 344, 200, 20);
    // Auditioning starts switched on, so a click in any list sends its program.
    AutoA->setChecked(true);
    AutoA->setFocusPolicy(Qt::NoFocus);
    AutoA->setToolTip("Sends selected program to Zuziv edit buffer for auditioning");
    PushButton1 = Button("Edit", content, {424, 372, 90, 26});
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    PushButton2 = Button("Write", content, {520, 372, 90, 26});
    connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });

    // Exclusion groups, right.
    Label1 = new QLabel("Exclude Program Parameters:", content);
    Label1->setGeometry(681, 8, 146, 34);
    Label1->setWordWrap(true);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    for (std::size_t group = 0; group < EXCL.size(); ++group) {
        auto* box = new QCheckBox(content);
        box->setGeometry(681, 44 + 22 * static_cast<int>(group), 146, 20);
        box->setFocusPolicy(Qt::NoFocus);
        connect(box, &QCheckBox::toggled, this, [this, group] { EXCL_Action(static_cast<int>(group)); });
        EXCL[group] = box;
    }
    ResetC = Button("Reset", content, {681, 470, 80, 26});
    connect(ResetC, &QPushButton::clicked, this, [this] { ResetC_Action(); });

    // The lists are filled before adjustSize, and setFixedSize then freezes the window at that
    // size.
    Event_Open();
    adjustSize();
    setFixedSize(size());
}

GeneticsWindow::~GeneticsWindow() {
    if (instance == this) instance = nullptr;
}

void GeneticsWindow::AddMenuHandlers() {
    QMenu* file = menuBar()->addMenu("&File");
    QMenu* edit = menuBar()->addMenu("Edit");
    connect(file, &QMenu::aboutToShow, this, [this] { UpdateCommands(); });
    const auto add = [this](QMenu* menu, const char* name, const char* caption, const char* shortcut,
                            std::function<void()> action) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(name);
        // An empty shortcut string adds no shortcut.
        if (*shortcut) item->setShortcut(QKeySequence(shortcut));
        connect(item, &QAction::triggered, this, std::move(action));
    };
    add(file, "FileRezavidBankManagerLibrarian", "Zuziv Bank Manager/Librarian", "Ctrl+L",
        [] { ProgramListCommands::OpenFeatureWindow(ProgramListCommands::OpenBankManager, 0, 0); });
    add(file, "FilePhantomProgramBanks", "Phantom Program Banks", "Ctrl+Shift+L",
        [] { ProgramListCommands::OpenFeatureWindow(ProgramListCommands::OpenOfflineBanks, 0, 0); });
    // Close only hides the window; it stays alive, and Find still returns it.
    add(file, "FileQuit", "Close", "Ctrl+W", [this] { hide(); });
    add(edit, "EditClearToKids", "Clear Top Offspring", "", [this] { EditClearToKids_Action(); });
}

QAction* GeneticsWindow::MenuItem(const QString& name) const { return menuBar()->findChild<QAction*>(name); }

// The items and buttons of windows that are not built yet stay disabled.
void GeneticsWindow::UpdateCommands() {
    using ToolWindows::Window;
    // Run each time the File menu opens and each time the window is shown.
    if (QAction* item = MenuItem("FileRezavidBankManagerLibrarian"))
        item->setEnabled(Outlets::Windows->CanShow(Window::BankManager));
    if (QAction* item = MenuItem("FilePhantomProgramBanks"))
        item->setEnabled(Outlets::Windows->CanShow(Window::OfflineBanks));
    PushButton2->setEnabled(Outlets::Windows->CanShow(Window::WriteProgram));
}

void GeneticsWindow::Event_Open() {
    SharedState::GeneticsOpen = 1;
    // Both parent lists start on bank A.
    BnkM_Click(0);
    BnkD_Click(0);
    SetParGrid();
    for (std::size_t group = 0; group < EXCL.size(); ++group)
        EXCL[group]->setText(Latin1(SharedState::GroupCaptions[group]));
}

void GeneticsWindow::SetParGrid() {
    // Blocked so that rebuilding the rows does not reach PPGrid_CellAction.
    const QSignalBlocker quiet(PPGrid);
    PPGrid->setRowCount(0);
    for (int i = 0; i < ParameterRows; ++i) {
        // The parameter number in three digits: 7 shows "007".
        PPGrid->AppendRow({QString("%1").arg(i, 3, 10, QChar('0')), QString(),
                           Latin1(SharedState::ParameterLabels[static_cast<std::size_t>(i)])});
        QTableWidgetItem* check = PPGrid->item(i, CheckColumn);
        // The list's cell drawing toggles the check on a click in the cell.
        check->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // Every check starts clear, whatever ExcFPar holds at that moment.
        check->setCheckState(Qt::Unchecked);
    }
}

void GeneticsWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    UpdateCommands();
}

void GeneticsWindow::keyPressEvent(QKeyEvent* event) {
    // Return or Enter presses Edit; every other key goes to TypedKeys.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        PushButton1->click();
        return;
    }
    TypedKeys::Pressed(*event);
}

void GeneticsWindow::keyReleaseEvent(QKeyEvent* event) { TypedKeys::Released(*event); }

// Breeding.

void GeneticsWindow::GenR_Action(int mode) {
    // Marked before the parent check, so the always-excluded flags are set even when the run stops
    // at the notice.
    Genetics::MarkAlwaysExcluded(ExcFPar);
    if (PrList[0]->SelectedRow() < 0 || PrList[1]->SelectedRow() < 0) {
        Outlets::Messages->Notice("Please select Parent 1 and 2!");
        return;
    }
    // An invalid bank or slot ends the run silently.
    if (!SharedState::InStore(GemBankM, GemProgM) || !SharedState::InStore(GemBankD, GemProgD)) return;
    const Zuziv_program& mommy = SharedState::Slot(GemBankM, GemProgM);
    const Zuziv_program& daddy = SharedState::Slot(GemBankD, GemProgD);
    // A failed breeding leaves the offspring list as it was.
    if (!Genetics::Breed(mode, ExcFPar, mommy, daddy)) return;
    std::vector<QStringList> rows;
    for (const GeneticsLists::Row& row : GeneticsLists::KidRows()) rows.push_back({Text(row.number), Latin1(row.name)});
    {
        // Blocked so that refilling the rows does not audition anything through Kids_Change.
        const QSignalBlocker quiet(Kids);
        Kids->SetRows(rows);
        // New rows arrive in entry order, so any old sort indicator no longer applies.
        Kids->horizontalHeader()->setSortIndicatorShown(false);
    }
    Kids->show();
    Kids->setFixedHeight(WholeRows(*Kids, GeneticsLists::KidsHeight));
    Kids->setFocus();
    BevelButton3->show();
}

void GeneticsWindow::EXCL_Action(int group) {
    if (group < 0 || group >= Genetics::GroupCount) return;
    const bool ticked = EXCL[static_cast<std::size_t>(group)]->isChecked();
    // Ticking sets the whole group and unticking clears it, even flags set one by one in the grid.
    for (int i : Genetics::ExcludeParameters(InstrumentModel::Current, group, ticked, ExcFPar)) ShowExcluded(i);
}

void GeneticsWindow::ResetC_Action() {
    for (int i = 0; i < ParameterRows; ++i) {
        // Each flag is cleared and its check redrawn, while the boxes' own unticking below clears
        // their groups again.
        ExcFPar[static_cast<std::size_t>(i)] = false;
        ShowExcluded(i);
    }
    // A ticked box clears its group again as it is unticked.
    for (QCheckBox* box : EXCL) box->setChecked(false);
}

void GeneticsWindow::ShowExcluded(int row) {
    QTableWidgetItem* check = PPGrid->item(row, CheckColumn);
    // Rows outside the grid have no item and are ignored.
    if (!check || row >= ParameterRows) return;
    // Raised around the change so that PPGrid_CellAction ignores the itemChanged it causes.
    marking_ = true;
    check->setCheckState(ExcFPar[static_cast<std::size_t>(row)] ? Qt::Checked : Qt::Unchecked);
    marking_ = false;
}

void GeneticsWindow::PPGrid_CellAction(int row, int column) {
    if (marking_ || row < 0 || row >= ParameterRows || column != CheckColumn) return;
    // The check's new state becomes the flag, so grid and flags agree.
    ExcFPar[static_cast<std::size_t>(row)] = PPGrid->item(row, column)->checkState() == Qt::Checked;
}

void GeneticsWindow::PPGrid_CellClick(int row, int column) {
    // Clicks in the check column reach the flag through itemChanged; clicks in any other column
    // toggle it here.
    if (row < 0 || row >= ParameterRows || column == CheckColumn) return;
    auto& flag = ExcFPar[static_cast<std::size_t>(row)];
    flag = !flag;
    ShowExcluded(row);
}

// Parents.

void GeneticsWindow::BnkM_Click(int bank) { ShowBank(0, bank); }
void GeneticsWindow::BnkD_Click(int bank) { ShowBank(1, bank); }

void GeneticsWindow::ShowBank(int list, int bank) {
    if (!SharedState::InStore(bank, 0)) return;
    (list == 0 ? GemBankM : GemBankD) = bank;
    std::vector<QStringList> rows;
    for (const GeneticsLists::Row& row : GeneticsLists::ParentRows(bank)) rows.push_back({Text(row.number), Latin1(row.name)});
    PrList[static_cast<std::size_t>(list)]->SetRows(rows);
}

void GeneticsWindow::MBSelect_Action(int item) { PickBank(0, item); }
void GeneticsWindow::DBSelect_Action(int item) { PickBank(1, item); }

void GeneticsWindow::PickBank(int list, int item) {
    // Only items 0-2 pick a bank; the button text follows the bank shown.
    if (item < 0 || item >= static_cast<int>(BankItems.size())) return;
    ShowBank(list, item);
    (list == 0 ? MBSelect : DBSelect)->setText(QString(list == 0 ? "MOMMY: " : "DADDY: ") +
                                               BankItems[static_cast<std::size_t>(item)]);
}

void GeneticsWindow::PrList_CellClick(int list, int row) {
    if (row < 0 || list < 0 || list > 1) return;
    const int bank = list == 0 ? GemBankM : GemBankD;
    (list == 0 ? GemProgM : GemProgD) = row;
    // Audition happens only when Auto Audition is ticked and the slot exists.
    if (AutoA->isChecked() && SharedState::InStore(bank, row))
        GeneticsLists::Audition(SharedState::Slot(bank, row));
}

// Offspring and top offspring.

void GeneticsWindow::Kids_Change() {
    // Selection changes caused by a sort are not the user's choice, so they audition nothing.
    if (sorting_) return;
    const int row = Kids->SelectedRow();
    if (row < 0 || Kids->rowCount() == 0) return;
    const int entry = EntryOfRow(*Kids, row);
    if (entry < 0) return;
    // Remembered for the "<" button, which adds this entry to the top offspring.
    kdrow = entry;
    const Zuziv_program* kid = GeneticsLists::KidEntry(kdrow);
    if (kid && AutoA->isChecked()) GeneticsLists::Audition(*kid);
}

void GeneticsWindow::TopList_Change() {
    if (sorting_) return;
    const int row = TopList->SelectedRow();
    if (row < 0 || TopList->rowCount() == 0) return;
    const int entry = EntryOfRow(*TopList, row);
    if (entry < 0) return;
    // Remembered for dragging, since TopList_DragRow uses this entry, not the row it is passed.
    torow = entry;
    const Zuziv_program* top = GeneticsLists::TopEntry(torow);
    if (top && AutoA->isChecked()) GeneticsLists::Audition(*top);
}

void GeneticsWindow::Kids_HeaderPressed(int column) { SortBy(*Kids, column); }
void GeneticsWindow::TopList_HeaderPressed(int column) { SortBy(*TopList, column); }

// A press on the same heading again turns the order round. What the sort does
// to the selection is no choice of the user's, so it auditions nothing; the
// flag is the window's own and is down again before the press returns.
void GeneticsWindow::SortBy(ProgramList& list, int column) {
    QHeaderView* heading = list.horizontalHeader();
    const bool again = heading->isSortIndicatorShown() && heading->sortIndicatorSection() == column;
    // The first press on a column sorts ascending, a second press on it sorts descending, and a
    // third sorts ascending again; a press on another column starts ascending.
    const Qt::SortOrder order =
        again && heading->sortIndicatorOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    sorting_ = true;
    list.sortItems(column, order);
    heading->setSortIndicatorShown(true);
    heading->setSortIndicator(column, order);
    sorting_ = false;
    // The selected row, wherever the sort moved it, is scrolled into view.
    if (list.SelectedRow() >= 0) list.scrollToItem(list.item(list.SelectedRow(), 0));
}

bool GeneticsWindow::AddToTopOf(const Zuziv_program& program) {
    if (!GeneticsLists::AddToTopOf(program)) return false;
    // The new entry is the last one, so its index is the size minus one.
    AppendTopRow(static_cast<int>(SharedState::TopOffspring.size()) - 1);
    return true;
}

void GeneticsWindow::AppendTopRow(int entry) {
    const Zuziv_program* program = GeneticsLists::TopEntry(entry);
    if (!program) return;
    TopList->AppendRow({Text(GeneticsLists::EntryNumber(entry)), Latin1(program->Name())});
    const GeneticsLists::ListHeight height = GeneticsLists::TopListHeight(TopList->rowCount());
    // Over 16 rows the height stops at 292 and the scroll bar appears.
    TopList->setFixedHeight(WholeRows(*TopList, height.pixels));
    TopList->setVerticalScrollBarPolicy(height.scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void GeneticsWindow::BevelButton3_Action() {
    if (const Zuziv_program* kid = GeneticsLists::KidEntry(kdrow)) AddToTopOf(*kid);
}

QString GeneticsWindow::Kids_DragRow(int row) {
    // An empty tag refuses the drag; otherwise the tag names the offspring list as the source.
    if (row < 0 || !GeneticsLists::DragKid(EntryOfRow(*Kids, row))) return {};
    return Text(BankManager::TagTheKid);
}

// The entry chosen last is dragged: pressing a row selects it first.
QString GeneticsWindow::TopList_DragRow(int) {
    if (!GeneticsLists::DragTop(torow)) return {};
    return Text(BankManager::TagTopOffspring);
}

void GeneticsWindow::TopList_DropObject(const QMimeData& data) {
    const std::string tag = ProgramList::TagOf(data).toStdString();
    // Only drags of bank presets, offspring and library panel programs are taken. A drag from the
    // top list itself is not taken, but its drag list is still emptied.
    const bool takes = tag == BankManager::TagBankPreset || tag == BankManager::TagTheKid || tag == BankManager::TagLibPanel;
    const int before = static_cast<int>(SharedState::TopOffspring.size());
    const int added = GeneticsLists::DropOnTop(takes);
    // The new entries are exactly those from the old size on, so one row is appended for each.
    for (int entry = before; entry < before + added; ++entry) AppendTopRow(entry);
}

void GeneticsWindow::PushButton1_Action() {
    MainWindow& editor = MainWindow::Get();
    editor.show();
    editor.raise();
    editor.activateWindow();
}

void GeneticsWindow::PushButton2_Action() { Outlets::Windows->Show(ToolWindows::Window::WriteProgram); }

void GeneticsWindow::EditClearToKids_Action() {
    // The store and its rows are cleared together, so entry numbers start again at "001".
    SharedState::TopOffspring.clear();
    TopList->SetRows({});
}
