/*
 * Shows the shared SequenceTemplates list as a three-column table under the Add, Load From and
 * Save buttons. A file-level pointer remembers the last window made, for Find. Every change to the
 * list goes through SequenceTemplates or UserFiles and is followed by Refresh, which rebuilds all
 * rows from the list. The grid is hidden when the list is cleared and shown again when content
 * arrives. The constructor loads bank A at once, and resizing refits the grid's height to whole
 * rows.
 */
#include "sequencer/SequencerTemplatesWindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "controls/ListRows.h"
#include "editor/MenuModel.h"
#include "files/FileTypes.h"
#include "files/UserFiles.h"
#include "sequencer/SequenceTemplates.h"

namespace {
// Set by each constructor. The destructor clears it only if it still points at that window, so
// destroying an older window leaves a newer one findable.
SequencerTemplatesWindow* instance = nullptr;
constexpr int GridTop = 27;
constexpr int GridBottomMargin = 10;

QPushButton* MakeButton(QWidget* parent, const QString& text, QRect bounds) {
    auto* button = new QPushButton(text, parent);
    button->setGeometry(bounds);
    QFont font;
    font.setPixelSize(12);
    button->setFont(font);
    return button;
}

QString NameOf(const SequenceTemplates::SeqTemplate& record) {
    QString name;
    // The name is taken from at most the record's first TemplateStepsAt entries, each used as one
    // UTF-16 code unit; a shorter record gives a shorter name.
    for (std::size_t i = 0; i < SequenceTemplates::TemplateStepsAt && i < record.size(); ++i)
        name += QChar(static_cast<char16_t>(record[i]));
    return name;
}
}

SequencerTemplatesWindow::SequencerTemplatesWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
    instance = this;
    setWindowTitle("Sequencer Templates");
    resize(240, 280);
    setMinimumSize(240, 280);
    setMaximumSize(240, 32000);
    add_ = MakeButton(this, "Add", {7, 5, 40, 18});
    load_ = MakeButton(this, "Load From...", {50, 5, 140, 18});
    save_ = MakeButton(this, "Save", {193, 5, 40, 18});
    connect(add_, &QPushButton::clicked, this, &SequencerTemplatesWindow::AddEditBuffer);
    connect(load_, &QPushButton::clicked, this, &SequencerTemplatesWindow::ShowLoadMenu);
    connect(save_, &QPushButton::clicked, this, &SequencerTemplatesWindow::Save);

    LBGrid_ = new QTableWidget(0, 3, this);
    LBGrid_->setGeometry(7, GridTop, 226, 245);
    LBGrid_->setHorizontalHeaderLabels({"No.", "4 x Sequence", "Send"});
    LBGrid_->verticalHeader()->hide();
    LBGrid_->verticalHeader()->setDefaultSectionSize(16);
    LBGrid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    LBGrid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    LBGrid_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Fixed);
    LBGrid_->setColumnWidth(0, 35);
    LBGrid_->setColumnWidth(2, 40);
    LBGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    LBGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    LBGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LBGrid_->setDragEnabled(false);
    LBGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LBGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    LBGrid_->setShowGrid(true);
    QFont font("Helvetica");
    font.setPixelSize(12);
    LBGrid_->setFont(font);
    // Dark cells with cyan text; the selected row keeps the highlight with black text.
    LBGrid_->setStyleSheet(
        "QTableWidget { background: rgb(40,40,40); color: rgb(0,255,255); gridline-color: rgb(90,90,90); }"
        "QTableWidget::item:selected { color: black; }");
    connect(LBGrid_, &QTableWidget::cellClicked, this, &SequencerTemplatesWindow::LBGrid_CellClick);
    // Fills the rows from bank A before the window is first shown.
    Load_From(BankA);
}

SequencerTemplatesWindow::~SequencerTemplatesWindow() {
    if (instance == this) instance = nullptr;
}

SequencerTemplatesWindow* SequencerTemplatesWindow::Find() { return instance; }

void SequencerTemplatesWindow::ShowLoadMenu() {
    const MenuModel menu = {MenuItem::Choice("From Bank A", BankA), MenuItem::Choice("From Bank B", BankB),
                            MenuItem::Choice("From Bank C", BankC), MenuItem::Choice("From File...", File),
                            MenuItem::Choice("Clear", Clear)};
    const QPoint corner = load_->mapToGlobal(QPoint(0, load_->height()));
    // Load_From ignores any value outside the five sources, so a menu result that is none of them
    // changes nothing.
    Load_From(Outlets::Menus->Show(menu, {corner.x(), corner.y()}));
}

void SequencerTemplatesWindow::Load_From(int source) {
    switch (source) {
    case BankA:
    case BankB:
    case BankC:
        SequenceTemplates::LoadBankTemplates(source);
        LBGrid_->show();
        break;
    case File: {
        // A snapshot of the list holder, so the comparison below can tell whether the file load
        // replaced it.
        const auto before = SequenceTemplates::Templates;
        UserFiles::Load(UserFiles::KindSequenceTemplates, "", 0, 0);
        // A cancelled dialog or a file too short leaves the list and the rows as they were.
        if (SequenceTemplates::Templates != before) LBGrid_->show();
        break;
    }
    case Clear:
        SequenceTemplates::ClearTemplates();
        LBGrid_->hide();
        break;
    // Returns before Refresh, so unknown sources leave the rows untouched.
    default: return;
    }
    // Runs for every handled source, including a file load that changed nothing, which simply
    // rebuilds the same rows.
    Refresh();
}

void SequencerTemplatesWindow::AddEditBuffer() {
    SequenceTemplates::AddEditBufferTemplate();
    Refresh();
    LBGrid_->show();
}

void SequencerTemplatesWindow::Save() { UserFiles::Save(UserFiles::KindSequenceTemplates, "", 0); }

void SequencerTemplatesWindow::LBGrid_CellClick(int row, int column) {
    // Only column 2, "Send", acts; clicks in other columns get the table's normal single-row
    // selection.
    if (column != 2 || row < 0) return;
    // Paired with restoreOverrideCursor below, so the wait cursor lasts exactly as long as the
    // send.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LBGrid_->selectRow(row);
    SequenceTemplates::SendTemplateRow(row);
    update();
    QApplication::restoreOverrideCursor();
}

void SequencerTemplatesWindow::Refresh() {
    // A copy of the list, or an empty one when no list exists, so a null Templates gives zero
    // rows.
    const std::vector<SequenceTemplates::SeqTemplate> records =
        SequenceTemplates::Templates ? *SequenceTemplates::Templates : std::vector<SequenceTemplates::SeqTemplate>{};
    // Setting the count to 0 first drops every old item before the new rows are made. The table
    // owns each item passed to setItem. Numbers are padded to three digits: row 0 shows "001", row
    // 11 shows "012".
    LBGrid_->setRowCount(0);
    LBGrid_->setRowCount(static_cast<int>(records.size()));
    for (int row = 0; row < static_cast<int>(records.size()); ++row) {
        LBGrid_->setItem(row, 0, new QTableWidgetItem(QString("%1").arg(row + 1, 3, 10, QChar('0'))));
        LBGrid_->setItem(row, 1, new QTableWidgetItem(NameOf(records[static_cast<std::size_t>(row)])));
        LBGrid_->setItem(row, 2, new QTableWidgetItem("->"));
    }
}

void SequencerTemplatesWindow::resizeEvent(QResizeEvent* event) {
    // Keeps x and width and asks ListRows for a height in whole 16-pixel rows within the space
    // left. For a window height of 280, that space is 280 - 27 - 10 = 243.
    LBGrid_->setGeometry(LBGrid_->x(), GridTop, LBGrid_->width(),
                         ListRows::FittedHeight(*LBGrid_, LBGrid_->verticalHeader()->defaultSectionSize(),
                                                height() - GridTop - GridBottomMargin));
    QWidget::resizeEvent(event);
}

// A template file may have been read while the window was hidden.
void SequencerTemplatesWindow::showEvent(QShowEvent* event) {
    // The check is by count: the rows are rebuilt only when their number differs from the list's
    // size.
    if (SequenceTemplates::Templates && LBGrid_->rowCount() != static_cast<int>(SequenceTemplates::Templates->size())) {
        Refresh();
        LBGrid_->show();
    }
    QWidget::showEvent(event);
}
