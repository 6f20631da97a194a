/*
 * The Qt main window of the bank manager. It builds the bank list, the library list, the category
 * labels with their counts, the buttons, the arrows and a menu bar from the BankManager menu
 * table. Each user action goes to a BankManager function together with a ManagerView snapshot
 * built by View(). One window is tracked through openWindow. The nested Link forwards outlet calls
 * to it and does nothing while it is absent, except that ShowCategory and BeginAdding first bring
 * it up. Activation refills the bank list and reselects the current program under a send guard;
 * closing only hides, and keys the window does not use play the piano.
 */
#include "library/BankManagerWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>

#include "controls/ControlFaces.h"
#include "controls/ListRows.h"
#include "controls/MenuBarHeight.h"
#include "core/Categories.h"
#include "core/CurrentProgram.h"
#include "core/Session.h"
#include "core/SharedState.h"
#include "core/WebSite.h"
#include "keyboards/TypedKeys.h"
#include "library/ManagerControls.h"
#include "library/ManagerDrops.h"
#include "library/ProgramListBox.h"
#include "shell/MainWindow.h"
#include "shell/ShellOutlets.h"
#include "shell/TransparencyPopup.h"

namespace {
// Set by the constructor and cleared by the destructor only while it still points at that window;
// Find and every Link call read it.
BankManagerWindow* openWindow = nullptr;

// The transparency kept for the bank manager (shared with the morpher).
constexpr int TransparencyNumber = 7;
// Pixel positions inside the fixed content area, shared by construction, ShowCategory and the hit
// test in Event_MouseDown.
constexpr int CategoryNameLeft = 387;
constexpr int CountLeft = 566;
constexpr int MarkerLeft = 377;
constexpr int LibraryListLeft = 641;
constexpr int LibraryListTop = 37;
constexpr int LibraryListWidth = 249;
// Used both when the rename field is made and when CatN_DblClick lays it over a label.
constexpr int EditFieldHeight = 22;
// The height of the band below a count row's top that Event_MouseDown accepts as a press on that
// row.
constexpr int CountRowHeight = 16;

struct Place {
    int left, top, width, height;
};

// Place is read as left, top, width, height, in that order.
void Put(QWidget& widget, const Place& place) { widget.setGeometry(place.left, place.top, place.width, place.height); }

// Tops of the category rows: one every 20 pixels, the last two pixels lower.
int NameTop(int category) { return category == 23 ? 499 : 37 + 20 * category; }
// The first three count rows sit two pixels below their name rows: category 1 has its count at 59
// and its name at 57. From category 3 on they match, with 23 at 499.
int CountTop(int category) {
    if (category < 3) return 39 + 20 * category;
    return category == 23 ? 499 : 37 + 20 * category;
}

struct ButtonPlace {
    const char* caption;
    Place place;
    int textSize;
};
// PushB by index: 0 and 5-7 on the library side, 1-4 on the bank side.
constexpr std::array<ButtonPlace, 8> PushButtons = {{
    {"Add Current Program", {337, 3, 149, 20}, 11},
    {"Load", {6, 2, 62, 20}, 11},
    {"Save", {80, 2, 62, 20}, 11},
    {"Receive", {154, 2, 62, 20}, 11},
    {"Transmit", {228, 2, 62, 20}, 11},
    {"Load", {590, 2, 62, 20}, 11},
    {"Save", {664, 2, 62, 20}, 11},
    {"New", {516, 2, 62, 20}, 11},
}};
// Bank A, B and C buttons: the index is the bank number passed to ShowBank.
constexpr std::array<Place, 3> BankButtons = {{{8, 66, 97, 22}, {109, 66, 97, 22}, {210, 66, 96, 22}}};

// Converts byte for byte with an explicit length, so each byte becomes one Latin-1 character and
// no terminator is needed.
QString Latin1(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

QPushButton* MakeButton(const char* caption, const Place& place, int textSize, QWidget* parent) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    Put(*button, place);
    button->setFont(ControlFaces::TextFont(textSize));
    // The window keeps the keyboard, so typed keys play the piano.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Builds a check box or a radio button; a null tip leaves it without a tool tip.
template <class Box>
Box* MakeBox(const char* caption, const Place& place, const char* tip, QWidget* parent) {
    auto* box = new Box(QString::fromLatin1(caption), parent);
    Put(*box, place);
    box->setFont(ControlFaces::TextFont(10));
    box->setFocusPolicy(Qt::NoFocus);
    if (tip) box->setToolTip(QString::fromLatin1(tip));
    return box;
}

// Only items flagged for the application menu get a role. About gets AboutRole and the others
// ApplicationSpecificRole, which lets Qt move them into the macOS application menu.
QAction::MenuRole RoleOf(const BankManager::MenuEntry& entry) {
    if (!entry.applicationMenu) return QAction::NoRole;
    return entry.command == BankManager::Command::About ? QAction::AboutRole : QAction::ApplicationSpecificRole;
}
}

namespace BankManager {
// Splits the shortcut at each '+', renames "Cmd" to "Ctrl" and "Option" to "Alt", and keeps the
// other parts: "Cmd+Option+S" becomes "Ctrl+Alt+S". An empty string gives an empty string.
std::string PortableShortcut(const std::string& shortcut) {
    std::string portable;
    std::size_t start = 0;
    while (start < shortcut.size()) {
        const std::size_t plus = shortcut.find('+', start);
        std::string part = shortcut.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        if (part == "Cmd") part = "Ctrl";
        else if (part == "Option") part = "Alt";
        if (!portable.empty()) portable += '+';
        portable += part;
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    return portable;
}
}

BankManagerWindow::BankManagerWindow() : QMainWindow(nullptr) {
    // Registered first, so Find already names this window while the controls are being built.
    openWindow = this;
    setWindowTitle("Zuziv Bank Manager");
    // The window itself keeps the keyboard focus, so typed keys reach it.
    setFocusPolicy(Qt::StrongFocus);
    content_ = new QWidget;
    // Presses on the content background reach eventFilter, which hit-tests the move-to arrow's
    // column.
    content_->installEventFilter(this);
    content_->setFixedSize(ContentWidth, ContentHeight);
    // A smaller window scrolls its controls rather than cutting them off.
    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidget(content_);
    setCentralWidget(scroller);
    BuildMenuBar();
    BuildControls();
    // Never larger than the content.
    setMinimumSize(343, 100 + MenuBarHeight(*this));
    setMaximumSize(ContentWidth, ContentHeight + MenuBarHeight(*this));
    resize(ContentWidth, ContentHeight + MenuBarHeight(*this));

    // WriteIntoShownBank reads this flag to decide whether to patch a row for a bank that is not
    // current.
    SharedState::BankManagerOpen = 1;
    for (int category = 0; category < Categories; ++category)
        CatN(category)->setText(Latin1(BankManager::CategoryCaption(category)));
    // The library as it stands, also when it was filled before the window existed.
    for (int category = 0; category < Categories; ++category)
        ShowCount(category, ProgramLibrary::CountLabel(ProgramLibrary::CategorySizes(category)));
    ShowCategory(ProgramLibrary::ShownCategory, ProgramLibrary::Rows(ProgramLibrary::ShownCategory));
    UpdateCommands();
}

BankManagerWindow::~BankManagerWindow() {
    SharedState::BankManagerOpen = 0;
    // A newer window that took openWindow keeps it.
    if (openWindow == this) openWindow = nullptr;
}

BankManagerWindow* BankManagerWindow::Find() { return openWindow; }

// One Link for the program's lifetime, whether or not a window exists.
BankManagerWindow::Link& BankManagerWindow::Outlet() {
    static Link link;
    return link;
}

void BankManagerWindow::BuildMenuBar() {
    QMenuBar* bar = menuBar();
    // The table is walked breadth-first. The pending vector grows as submenus are found, so it is
    // indexed rather than iterated, because emplace_back can move its elements.
    for (const BankManager::MenuEntry& menu : BankManager::MenuBank()) {
        QMenu* shown = bar->addMenu(Latin1(menu.caption));
        shown->setObjectName(Latin1(menu.name));
        menuItems_[menu.name] = shown->menuAction();
        // The enabled state of each menu's items is refreshed just before that menu opens.
        connect(shown, &QMenu::aboutToShow, this, &BankManagerWindow::UpdateCommands);
        // Items in table order; a submenu holds items of its own.
        std::vector<std::pair<QMenu*, const BankManager::MenuEntry*>> pending;
        for (const BankManager::MenuEntry& item : menu.items) pending.emplace_back(shown, &item);
        for (std::size_t i = 0; i < pending.size(); ++i) {
            QMenu* into = pending[i].first;
            const BankManager::MenuEntry& item = *pending[i].second;
            QAction* action = nullptr;
            // A caption of "-" marks a separator.
            if (item.caption == "-") {
                action = into->addSeparator();
            } else if (!item.items.empty()) {
                QMenu* sub = into->addMenu(Latin1(item.caption));
                sub->setObjectName(Latin1(item.name));
                action = sub->menuAction();
                // Submenu items are queued behind the rest of the current level but are added to
                // the submenu.
                for (const BankManager::MenuEntry& subItem : item.items) pending.emplace_back(sub, &subItem);
            } else {
                action = into->addAction(Latin1(item.caption));
                action->setShortcut(
                    QKeySequence(Latin1(BankManager::PortableShortcut(item.shortcut)), QKeySequence::PortableText));
                action->setMenuRole(RoleOf(item));
                const BankManager::Command command = item.command;
                // The command is captured by value, and the view is taken when the item is
                // triggered, not when it is built.
                connect(action, &QAction::triggered, this, [this, command] { BankManager::RunCommand(command, View()); });
                menuCommands_.push_back({action, command});
            }
            action->setObjectName(Latin1(item.name));
            // Separators, submenus and items are all registered by name, so SetMenuCaption can
            // find them; a later entry with the same name replaces an earlier one.
            menuItems_[item.name] = action;
        }
    }
}

void BankManagerWindow::BuildControls() {
    QWidget* c = content_;
    for (std::size_t i = 0; i < PushB_.size(); ++i) {
        const ButtonPlace& b = PushButtons[i];
        PushB_[i] = MakeButton(b.caption, b.place, b.textSize, c);
        const int index = static_cast<int>(i);
        // Each button passes its index, 0-7, in the PushButtons order.
        connect(PushB_[i], &QPushButton::clicked, this, [this, index] { PushB_Action(index); });
    }
    AutoA_ = MakeBox<QCheckBox>("Use Bank Data", {6, 28, 90, 14}, "Use loaded data in the bank", c);
    AutoL_ = MakeBox<QCheckBox>("Auto Dump", {6, 47, 90, 14}, nullptr, c);
    RadioButton1_[1] = MakeBox<QRadioButton>("Multi Select", {101, 27, 93, 17}, "Enable multi select of programs", c);
    RadioButton1_[0] =
        MakeBox<QRadioButton>("Drag and Drop", {101, 45, 93, 16}, "Enable Drag and Drop of programs", c);
    // Drag and Drop starts checked.
    RadioButton1_[0]->setChecked(true);
    // Both radio buttons run one handler, which reads only the Drag and Drop button.
    for (QRadioButton* radio : RadioButton1_) connect(radio, &QRadioButton::clicked, this, [this] { RadioButton1_Action(); });

    PushB1_ = MakeButton("Edit", {228, 36, 60, 20}, 12, c);
    PushB1_->setDefault(true);
    connect(PushB1_, &QPushButton::clicked, this, [this] { PushB1_Action(); });
    PushB2_ = MakeButton("Edit", {738, 2, 60, 20}, 11, c);
    connect(PushB2_, &QPushButton::clicked, this, [this] { PushB2_Action(); });
    for (std::size_t i = 0; i < BankButton_.size(); ++i) {
        const std::string caption = std::string("Bank ") + static_cast<char>('A' + i);
        BankButton_[i] = MakeButton(caption.c_str(), BankButtons[i], 12, c);
        const int index = static_cast<int>(i);
        connect(BankButton_[i], &QPushButton::clicked, this, [this, index] { BankButton_Action(index); });
    }

    // The zero-width fourth column holds the slot text that RowKey turns back into the slot.
    PrGrid_ = new ProgramListBox({{"No.", 36}, {"Program", 114}, {"Category", 200}, {"", 0}}, 18,
                                 {0x0D1317, 0x000000, {0xD8CA18, 0x00FFFF, 0x34A8ED}, false}, c);
    Put(*PrGrid_, {7, 89, 302, ListRows::FittedHeight(*PrGrid_, PrGrid_->RowHeight(), 470)});
    // Any press in the list starts with an empty drag list.
    PrGrid_->pressed = [] { SharedState::DragList.clear(); };
    PrGrid_->contextClicked = [this](const QPoint& at) { BankManager::PrGridMenu(View(), at.x(), at.y()); };
    PrGrid_->dragTag = [this](int) { return std::string(BankManager::PrGrid_DragRow(View())); };
    // Drops are handed to Drop, which runs them later.
    PrGrid_->dropped = [this](const std::string& tag) { Drop(DropTarget::BankList, tag); };
    connect(PrGrid_, &QTreeWidget::itemSelectionChanged, this, &BankManagerWindow::PrGrid_Change);
    connect(PrGrid_, &QTreeWidget::itemDoubleClicked, this, [this] { BankManager::RenameB(View()); });

    auto* separator = new QFrame(c);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    Put(*separator, {320, 2, 3, ContentHeight - 4});

    SSCommand1_[0] = new ArrowButton(ArrowButton::Picture::Right, c);
    Put(*SSCommand1_[0], {335, 91, 34, 141});
    SSCommand1_[1] = new ArrowButton(ArrowButton::Picture::Left, c);
    Put(*SSCommand1_[1], {335, 247, 34, 141});
    SSCommand1_[2] = new ArrowButton(ArrowButton::Picture::RedLeft, c);
    Put(*SSCommand1_[2], {605, 39, 30, 14});
    // Arrow index 0 copies bank programs to the library, 1 writes library programs into the bank,
    // and 2 moves library programs to another category.
    for (std::size_t i = 0; i < SSCommand1_.size(); ++i) {
        const int index = static_cast<int>(i);
        connect(SSCommand1_[i], &QAbstractButton::clicked, this, [this, index] { SSCommand1_Action(index); });
    }

    CatArr_ = new PopupArrow(c);
    Put(*CatArr_, {MarkerLeft, 43, 10, 10});
    // Releasing the marker starts the rename of the category shown.
    CatArr_->released = [this] { CatN_DblClick(ProgramLibrary::ShownCategory); };
    for (int i = 0; i < Categories; ++i) {
        const auto at = static_cast<std::size_t>(i);
        CatN_[at] = new CategoryLabel(i, c);
        Put(*CatN_[at], {CategoryNameLeft, NameTop(i), 170, 15});
        CatN_[at]->pressed = [this](int index) { CatN_MouseDown(index); };
        CatN_[at]->dropped = [this](int index, const std::string& tag) { Drop(DropTarget::Category, tag, index); };
        CatNu_[at] = new CountLabel(i, c);
        Put(*CatNu_[at], {CountLeft, CountTop(i), 34, 13});
        // A press on a count moves the red arrow and picks that category as the move target.
        CatNu_[at]->pressed = [this](int index) { CatNu_MouseDown(index); };
    }
    // Over the labels, so that a press there reaches the button.
    SSCommand1_[2]->raise();

    ChangeTrans_ = new TransparencyButton(c);
    Put(*ChangeTrans_, {886, 3, 17, 18});
    // Opens the shared transparency pop-up on slot 7.
    ChangeTrans_->pressed = [this] { TransparencyPopup::Get().ShowMe(this, TransparencyNumber); };

    LbGrid_ = new ProgramListBox({{"No.", 50}, {"Program", 200}, {"", 0}}, 16,
                                 {0x000000, 0x000000, {0xFFCC66}, true}, c);
    // Starts at the height for an empty list; ShowCategory resizes it for each category.
    const ProgramLibrary::ListHeight empty = ProgramLibrary::LbGridHeight(0);
    Put(*LbGrid_, {LibraryListLeft, LibraryListTop, LibraryListWidth, empty.pixels});
    LbGrid_->pressed = [] { SharedState::DragList.clear(); };
    LbGrid_->contextClicked = [this](const QPoint& at) { BankManager::LbGridMenu(View(), at.x(), at.y()); };
    // The drag tag is built from the row's key, not its position.
    LbGrid_->dragTag = [this](int row) { return std::string(BankManager::LbGrid_DragRow(LbGrid_->RowKey(row))); };
    LbGrid_->dropped = [this](const std::string& tag) { Drop(DropTarget::LibraryList, tag); };
    connect(LbGrid_, &QTreeWidget::itemSelectionChanged, this, &BankManagerWindow::LbGrid_Change);
    connect(LbGrid_, &QTreeWidget::itemDoubleClicked, this, [this] { BankManager::RenameL(View()); });

    EditCat_ = new QLineEdit(c);
    Put(*EditCat_, {628, 186, 80, EditFieldHeight});
    EditCat_->setFont(ControlFaces::TextFont(12));
    QPalette field = EditCat_->palette();
    field.setColor(QPalette::Text, ControlFaces::Rgb(0x000000));
    field.setColor(QPalette::Base, ControlFaces::Rgb(0xFFFFFF));
    EditCat_->setPalette(field);
    EditCat_->hide();
    // The filter tracks focus on the field and swallows Return inside it.
    EditCat_->installEventFilter(this);
    // Each keystroke renames at once: the text goes to Latin-1, is stored through SetCatLabel, and
    // the label then shows the stored label rather than the typed text.
    connect(EditCat_, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QByteArray name = text.toLatin1();
        ProgramLibrary::SetCatLabel(RenTxTNo_, std::string_view(name.constData(), static_cast<std::size_t>(name.size())));
        if (RenTxTNo_ >= 0 && RenTxTNo_ < Categories)
            CatN(RenTxTNo_)->setText(Latin1(ProgramLibrary::CatLabel[static_cast<std::size_t>(RenTxTNo_)]));
    });
}


QAction* BankManagerWindow::MenuItem(const std::string& name) const {
    const auto found = menuItems_.find(name);
    // Returns null for an unknown name, so SetMenuCaption ignores it.
    return found == menuItems_.end() ? nullptr : found->second;
}

BankManager::ManagerView BankManagerWindow::View() const {
    const auto listOf = [](const ProgramListBox& list) {
        BankManager::ListView view;
        view.rows = list.Rows();
        const int index = list.ListIndex();
        // Row positions are turned into keys, so the BankManager functions get slots and entries;
        // -1 stays -1 when nothing is selected.
        view.listIndex = index < 0 ? -1 : list.RowKey(index);
        for (const int row : list.SelectedRows()) view.selected.push_back(list.RowKey(row));
        return view;
    };
    BankManager::ManagerView view;
    view.bank = listOf(*PrGrid_);
    view.library = listOf(*LbGrid_);
    view.useBankData = AutoA_->isChecked();
    view.autoDump = AutoL_->isChecked();
    view.noGo = NoGo_;
    view.moveTo = Cur_MoveTo_;
    return view;
}

void BankManagerWindow::ShowBankRows(const std::vector<BankManager::BankRow>& rows) {
    std::vector<std::vector<std::string>> cells;
    cells.reserve(rows.size());
    // Four cells per row, in column order: number, name, category and slot.
    for (const BankManager::BankRow& row : rows) cells.push_back({row.number, row.name, row.category, row.slot});
    PrGrid_->SetRows(cells);
}

void BankManagerWindow::SetMenuCaption(const std::string& item, const std::string& caption) {
    if (QAction* action = MenuItem(item)) action->setText(Latin1(caption));
}

void BankManagerWindow::EditCategoryName(int category) { CatN_DblClick(category); }

void BankManagerWindow::CatN_DblClick(int category) {
    // Categories outside 0-23 are ignored.
    if (category < 0 || category >= Categories) return;
    const CategoryLabel& label = *CatN(category);
    EditCat_->setGeometry(label.x(), label.y(), label.width(), EditFieldHeight);
    // The field edits the label of the category shown, whatever category was passed.
    RenTxTNo_ = ProgramLibrary::ShownCategory;
    EditCat_->setText(label.text().trimmed());
    EditCat_->show();
    EditCat_->raise();
    // Taking focus makes eventFilter set NoGo_, which blocks the window's Edit button while the
    // field has focus.
    EditCat_->setFocus();
}

void BankManagerWindow::EndCategoryEdit() {
    // Clearing NoGo_ lets Return reach the Edit button again.
    NoGo_ = false;
    if (EditCat_->isVisible()) EditCat_->hide();
}

void BankManagerWindow::ShowTransferStatus(const std::string& text) { Outlets::FloatingStatus->Show(text); }

void BankManagerWindow::CloseTransferStatus() { Outlets::FloatingStatus->Close(); }

void BankManagerWindow::SelectAllLibraryRows() {
    // Only selects: nothing is auditioned.
    const QSignalBlocker quiet(LbGrid_);
    LbGrid_->selectAll();
    // The rows are repainted explicitly, because the blocked list sends no signals.
    LbGrid_->viewport()->update();
}

// Goes through closeEvent, so the window hides.
void BankManagerWindow::Close() { close(); }

void BankManagerWindow::OpenHelpPage() { Outlets::Browser->Open(WebSite::WebPage()); }

void BankManagerWindow::ShowCategory(int category, const std::vector<ProgramLibrary::LibraryRow>& rows) {
    // Categories outside 0-23 are ignored.
    if (category < 0 || category >= Categories) return;
    for (int i = 0; i < Categories; ++i) CatN(i)->ShowAsCurrent(i == category);
    // The marker sits four pixels below the top of the chosen label.
    CatArr_->move(MarkerLeft, CatN(category)->y() + 4);
    // Remembered so that a list hidden by BeginAdding stays hidden after the refill.
    const bool shown = LbGrid_->isVisibleTo(this);
    LbGrid_->hide();
    std::vector<std::vector<std::string>> cells;
    cells.reserve(rows.size());
    for (const ProgramLibrary::LibraryRow& row : rows) cells.push_back({row.number, row.name, row.entry});
    LbGrid_->SetRows(cells);
    const ProgramLibrary::ListHeight height = ProgramLibrary::LbGridHeight(static_cast<int>(rows.size()));
    // The scroll bar is fixed on or off from the height computed for the row count.
    LbGrid_->setVerticalScrollBarPolicy(height.scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    LbGrid_->resize(LibraryListWidth, ListRows::FittedHeight(*LbGrid_, LbGrid_->RowHeight(), height.pixels));
    // While programs are being added the list stays hidden until the end.
    if (shown) LbGrid_->show();
}

void BankManagerWindow::ShowCount(int category, const std::string& text) {
    if (category >= 0 && category < Categories) CatNu(category)->setText(Latin1(text));
}

// Between BeginAdding and EndAdding, ShowCategory refills the list but leaves it hidden.
void BankManagerWindow::BeginAdding() { LbGrid_->hide(); }

void BankManagerWindow::EndAdding() { LbGrid_->show(); }

void BankManagerWindow::WriteManagerRow(int row, const std::string& name, const std::string& category) {
    // The row is the slot; column 1 is the name and column 2 the category.
    PrGrid_->SetCell(row, 1, name);
    PrGrid_->SetCell(row, 2, category);
}

// Writes the name into the selected library row.
void BankManagerWindow::ShowSelectedName(const std::string& name) { LbGrid_->SetCell(LbGrid_->ListIndex(), 1, name); }

void BankManagerWindow::PrGrid_Change() {
    // A selection made under the send guard is ignored here as well as in Change_BankSelection.
    if (Session::SendSuppressed) return;
    const int index = PrGrid_->ListIndex();
    if (index < 0 || PrGrid_->Rows() == 0) return;
    // The row position is turned into its slot before the call.
    BankManager::Change_BankSelection(PrGrid_->RowKey(index), View());
}

void BankManagerWindow::LbGrid_Change() {
    if (Session::SendSuppressed) return;
    const int index = LbGrid_->ListIndex();
    if (index < 0 || LbGrid_->Rows() == 0) return;
    BankManager::Change_LibSelection(LbGrid_->RowKey(index), View());
}

void BankManagerWindow::PushB_Action(int index) { BankManager::PushB_Action(index, View()); }

void BankManagerWindow::PushB1_Action() {
    // Does nothing while the rename field has focus.
    if (NoGo_) return;
    BankManager::RunCommand(BankManager::Command::EditProgramFromBank, View());
    hide();
    // The edit command runs before the window hides and the main window comes forward.
    ShowMainWindow();
}

void BankManagerWindow::PushB2_Action() {
    // Needs a selected library row, since the command edits that program.
    if (LbGrid_->Rows() == 0 || LbGrid_->ListIndex() < 0) return;
    BankManager::RunCommand(BankManager::Command::EditProgramFromLib, View());
    hide();
    ShowMainWindow();
}

void BankManagerWindow::ShowMainWindow() {
    if (MainWindow* main = MainWindow::Find()) {
        main->show();
        main->raise();
        main->activateWindow();
    }
}

void BankManagerWindow::RadioButton1_Action() {
    // Radio button 0 is Drag and Drop; when it is off, the lists are in multi-select mode.
    const bool dragging = RadioButton1(0)->isChecked();
    PrGrid_->SetDragging(dragging);
    LbGrid_->SetDragging(dragging);
}

void BankManagerWindow::BankButton_Action(int index) { BankManager::ShowBank(index); }

void BankManagerWindow::SSCommand1_Action(int index) { BankManager::SSCommand1_Action(index, View()); }

void BankManagerWindow::CatN_MouseDown(int index) {
    EndCategoryEdit();
    ProgramLibrary::Libra_DisplayCat(index);
    LbGrid_->scrollToTop();
}

void BankManagerWindow::CatNu_MouseDown(int index) {
    if (index < 0 || index >= Categories) return;
    // The arrow keeps its x and takes the count row's top, so its height lines it up with that
    // row.
    SSCommand1_[2]->move(SSCommand1_[2]->x(), CatNu(index)->y());
    // View reports this as moveTo for the move arrow.
    Cur_MoveTo_ = index;
}

// A press on the background inside the arrow's column picks the count row it falls in. With bounds
// that exclude the edges, a row whose top is 117 takes presses at y 118 to 132.
void BankManagerWindow::Event_MouseDown(int x, int y) {
    const ArrowButton& arrow = *SSCommand1_[2];
    if (!(arrow.x() < x && x < arrow.x() + arrow.width())) return;
    for (int i = 0; i < Categories; ++i) {
        const int top = CatNu(i)->y();
        if (top < y && y < top + CountRowHeight) {
            CatNu_MouseDown(i);
            return;
        }
    }
}

void BankManagerWindow::Event_Activate() {
    // Rebuilt hidden, so that the list is drawn once.
    PrGrid_->hide();
    BankManager::Bank_DisplayAll();
    PrGrid_->show();
    {
        // The window's own selection of the current program sends nothing.
        Session::SuppressSending guard;
        PrGrid_->SelectRow(CurrentProgram::Number);
    }
    // Focus returns to the window so typed keys play the piano.
    UpdateCommands();
    setFocus();
}

void BankManagerWindow::UpdateCommands() {
    for (const MenuCommand& item : menuCommands_) item.action->setEnabled(BankManager::Enabled(item.command));
    // The Receive and Transmit buttons follow the same enabled rules as their menu items.
    PushB_[3]->setEnabled(BankManager::Enabled(BankManager::Command::ReceiveBank));
    PushB_[4]->setEnabled(BankManager::Enabled(BankManager::Command::TransmitBank));
}

void BankManagerWindow::Drop(DropTarget target, const std::string& tag, int category) {
    // The queued call runs after the drag-and-drop handling has returned, with the tag copied into
    // the lambda.
    QMetaObject::invokeMethod(
        this, [this, target, tag, category] { RunDrop(target, tag, category); }, Qt::QueuedConnection);
}

void BankManagerWindow::RunDrop(DropTarget target, const std::string& tag, int category) {
    switch (target) {
    case DropTarget::BankList: BankManager::PrGrid_DropObject(tag, View()); break;
    case DropTarget::LibraryList: BankManager::LbGrid_DropObject(tag); break;
    case DropTarget::Category: BankManager::CatN_DropObject(category, tag, View()); break;
    }
}

void BankManagerWindow::changeEvent(QEvent* event) {
    // Runs only when the window becomes active, not when it loses activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
    QMainWindow::changeEvent(event);
}

void BankManagerWindow::closeEvent(QCloseEvent* event) {
    // Put away, not destroyed: the lists, selections and the library shown stay.
    event->ignore();
    hide();
}

void BankManagerWindow::keyPressEvent(QKeyEvent* event) {
    // Return or Enter acts as the Edit button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        PushB1_Action();
        return;
    }
    TypedKeys::Play(*event);
    // Other keys play the piano through TypedKeys and are then ignored, so the event can still
    // travel on.
    event->ignore();
}

void BankManagerWindow::keyReleaseEvent(QKeyEvent* event) {
    TypedKeys::Release(*event);
    event->ignore();
}

bool BankManagerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const QPoint at = press->position().toPoint();
        Event_MouseDown(at.x(), at.y());
        // Focus returns to the window after any press on the background; returning false lets the
        // press continue.
        setFocus();
        return false;
    }
    if (watched == EditCat_) {
        switch (event->type()) {
        // NoGo_ stays set while the rename field has focus; losing focus ends the rename.
        case QEvent::FocusIn: NoGo_ = true; break;
        case QEvent::FocusOut: EndCategoryEdit(); break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Ends the rename and goes no further: the window's "Edit" is not pressed.
                EndCategoryEdit();
                setFocus();
                return true;
            }
            break;
        }
        default: break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Each Link call forwards to the window that exists and does nothing when there is none.
void BankManagerWindow::Link::ShowBankRows(const std::vector<BankManager::BankRow>& rows) {
    if (BankManagerWindow* window = Find()) window->ShowBankRows(rows);
}
void BankManagerWindow::Link::SetMenuCaption(const std::string& item, const std::string& caption) {
    if (BankManagerWindow* window = Find()) window->SetMenuCaption(item, caption);
}
void BankManagerWindow::Link::EditCategoryName(int category) {
    if (BankManagerWindow* window = Find()) window->EditCategoryName(category);
}
void BankManagerWindow::Link::ShowTransferStatus(const std::string& text) {
    if (BankManagerWindow* window = Find()) window->ShowTransferStatus(text);
}
void BankManagerWindow::Link::CloseTransferStatus() {
    if (BankManagerWindow* window = Find()) window->CloseTransferStatus();
}
void BankManagerWindow::Link::SelectAllLibraryRows() {
    if (BankManagerWindow* window = Find()) window->SelectAllLibraryRows();
}
void BankManagerWindow::Link::Close() {
    if (BankManagerWindow* window = Find()) window->Close();
}
void BankManagerWindow::Link::OpenHelpPage() {
    if (BankManagerWindow* window = Find()) window->OpenHelpPage();
}
void BankManagerWindow::Link::ShowCategory(int category, const std::vector<ProgramLibrary::LibraryRow>& rows) {
    // A category shown from elsewhere (the Morpher's "Add to Lib") brings the
    // bank manager up on it.
    const BankManagerWindow* shown = Find();
    if (!shown || !shown->isVisible()) Outlets::Windows->Show(ToolWindows::Window::BankManager);
    // Find is called again after Show, because the window may only exist from then on.
    if (BankManagerWindow* window = Find()) window->ShowCategory(category, rows);
}
void BankManagerWindow::Link::ShowCount(int category, const std::string& text) {
    if (BankManagerWindow* window = Find()) window->ShowCount(category, text);
}
void BankManagerWindow::Link::BeginAdding() {
    // A library load brings the bank manager up to show what it added.
    Outlets::Windows->Show(ToolWindows::Window::BankManager);
    // Hides the library list until EndAdding.
    if (BankManagerWindow* window = Find()) window->BeginAdding();
}
void BankManagerWindow::Link::EndAdding() {
    if (BankManagerWindow* window = Find()) window->EndAdding();
}
void BankManagerWindow::Link::WriteManagerRow(int row, const std::string& name, const std::string& category) {
    if (BankManagerWindow* window = Find()) window->WriteManagerRow(row, name, category);
}
void BankManagerWindow::Link::ShowSelectedName(const std::string& name) {
    if (BankManagerWindow* window = Find()) window->ShowSelectedName(name);
}
