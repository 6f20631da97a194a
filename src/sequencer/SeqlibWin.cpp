/*
 * A tool window listing the sequence templates with a number, the name and a Send cell in each
 * row. Its buttons add the edit buffer, load from bank A, B or C or from a file, clear, or save
 * through Files_Module. Each change to the list is followed by Refresh, which rebuilds the rows
 * from SEQ_COL, and clicking the Send column sends that row's template. The constructor starts the
 * list from bank A.
 */
#include "sequencer/SeqlibWin.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "controls/ListRows.h"
#include "editor/MenuModel.h"
#include "files/FileTypes.h"
#include "files/Files_Module.h"
#include "sequencer/SeqTemplate.h"

namespace {
// The last window made; the destructor clears it only while it still points at that window.
SeqlibWin* instance = nullptr;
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

// The first TemplateStepsAt bytes become one character each, so a shorter record gives a shorter
// name.
QString NameOf(const Seq_Module::SeqTemplate& record) {
    QString name;
    for (std::size_t i = 0; i < Seq_Module::TemplateStepsAt && i < record.size(); ++i)
        name += QChar(static_cast<char16_t>(record[i]));
    return name;
}
}

SeqlibWin::SeqlibWin(QWidget* parent) : QWidget(parent, Qt::Tool) {
    instance = this;
    setWindowTitle("Sequencer Templates");
    resize(240, 280);
    setMinimumSize(240, 280);
    setMaximumSize(240, 32000);
    add_ = MakeButton(this, "Add", {7, 5, 40, 18});
    load_ = MakeButton(this, "Load From...", {50, 5, 140, 18});
    save_ = MakeButton(this, "Save", {193, 5, 40, 18});
    connect(add_, &QPushButton::clicked, this, &SeqlibWin::AddEditBuffer);
    connect(load_, &QPushButton::clicked, this, &SeqlibWin::ShowLoadMenu);
    connect(save_, &QPushButton::clicked, this, &SeqlibWin::Save);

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
    connect(LBGrid_, &QTableWidget::cellClicked, this, &SeqlibWin::LBGrid_CellClick);
    Load_From(BankA);
}

SeqlibWin::~SeqlibWin() {
    if (instance == this) instance = nullptr;
}

SeqlibWin* SeqlibWin::Find() { return instance; }

void SeqlibWin::ShowLoadMenu() {
    const MenuModel menu = {MenuItem::Choice("From Bank A", BankA), MenuItem::Choice("From Bank B", BankB),
                            MenuItem::Choice("From Bank C", BankC), MenuItem::Choice("From File...", File),
                            MenuItem::Choice("Clear", Clear)};
    const QPoint corner = load_->mapToGlobal(QPoint(0, load_->height()));
    // The menu's answer goes straight to Load_From; any value that is not one of the choices
    // returns there without a refresh.
    Load_From(Outlets::Menus->Show(menu, {corner.x(), corner.y()}));
}

void SeqlibWin::Load_From(int source) {
    switch (source) {
    case BankA:
    case BankB:
    case BankC:
        Seq_Module::LoadBankTemplates(source);
        LBGrid_->show();
        break;
    case File: {
        // A copy of the list taken before the load; comparing it afterwards shows whether the file
        // load changed anything.
        const auto before = Seq_Module::SEQ_COL;
        Files_Module::F_LOAD(Files_Module::KindSequenceTemplates, "", 0, 0);
        // A cancelled dialog or a file too short leaves the list and the rows as they were.
        if (Seq_Module::SEQ_COL != before) LBGrid_->show();
        break;
    }
    case Clear:
        Seq_Module::ClearTemplates();
        // A cleared list also hides the grid until the next add or load.
        LBGrid_->hide();
        break;
    default: return;
    }
    Refresh();
}

void SeqlibWin::AddEditBuffer() {
    Seq_Module::AddEditBufferTemplate();
    Refresh();
    LBGrid_->show();
}

void SeqlibWin::Save() { Files_Module::F_SAVE(Files_Module::KindSequenceTemplates, "", 0); }

void SeqlibWin::LBGrid_CellClick(int row, int column) {
    // Only a click on the Send column sends a template.
    if (column != 2 || row < 0) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LBGrid_->selectRow(row);
    Seq_Module::SendTemplateRow(row);
    update();
    QApplication::restoreOverrideCursor();
}

void SeqlibWin::Refresh() {
    const std::vector<Seq_Module::SeqTemplate> records =
        Seq_Module::SEQ_COL ? *Seq_Module::SEQ_COL : std::vector<Seq_Module::SeqTemplate>{};
    // Dropping to zero rows first removes the old items before the new count is set.
    LBGrid_->setRowCount(0);
    LBGrid_->setRowCount(static_cast<int>(records.size()));
    for (int row = 0; row < static_cast<int>(records.size()); ++row) {
        // The number is padded to three digits, so row 0 shows "001".
        LBGrid_->setItem(row, 0, new QTableWidgetItem(QString("%1").arg(row + 1, 3, 10, QChar('0'))));
        LBGrid_->setItem(row, 1, new QTableWidgetItem(NameOf(records[static_cast<std::size_t>(row)])));
        LBGrid_->setItem(row, 2, new QTableWidgetItem("->"));
    }
}

void SeqlibWin::resizeEvent(QResizeEvent* event) {
    // The grid keeps its top and is fitted to the space left; a window 280 high offers 243 pixels.
    LBGrid_->setGeometry(LBGrid_->x(), GridTop, LBGrid_->width(),
                         ListRows::FittedHeight(*LBGrid_, LBGrid_->verticalHeader()->defaultSectionSize(),
                                                height() - GridTop - GridBottomMargin));
    QWidget::resizeEvent(event);
}

// A template file may have been read while the window was hidden.
void SeqlibWin::showEvent(QShowEvent* event) {
    // Only a difference in row count causes a refresh; a list of the same length with other
    // contents keeps the old rows.
    if (Seq_Module::SEQ_COL && LBGrid_->rowCount() != static_cast<int>(Seq_Module::SEQ_COL->size())) {
        Refresh();
        LBGrid_->show();
    }
    QWidget::showEvent(event);
}
