/*
 * Builds the "Snapshots" window: File, Edit and Send buttons, a status label with a one-shot
 * timer, and a four-column BankGrid whose events go to the owned SnapshotsCommands. The store and
 * the commands reach the window through the static OpenWindowLink from Link. The link looks the
 * window up with Find on each call and drops row and status calls while there is none. Column
 * layout, striped painting and the drawn Send key live here. The window keeps keyboard focus, so
 * typed keys play and Return presses Send.
 */
#include "banks/SnapshotsWindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "banks/BankGrid.h"
#include "controls/ControlFaces.h"
#include "controls/ListRows.h"
#include "keyboards/TypedKeys.h"
#include "shell/MainWindow.h"

namespace {
// Set by the constructor; the destructor clears it only if it still points at that window.
SnapshotsWindow* openWindow = nullptr;

// The minimum and maximum widths are both this value, so only the height can change.
constexpr int Width = 387;
constexpr int ListLeft = 8;
constexpr int ListTop = 27;
constexpr int ListBottomMargin = 14;
constexpr int RowHeight = 20;

// Stripes: even rows (0, 2, ...) pale blue, odd rows white.
const QColor EvenRow(0xF1, 0xF6, 0xFE);
const QColor OddRow(0xFF, 0xFF, 0xFF);

// The store reaches the window through this, whether it exists or not; the
// beep sounds either way.
class OpenWindowLink : public Snapshots::SnapshotsView {
public:
    // Each call looks the window up again, so the one link works before the window exists and
    // after it is destroyed.
    void AddRow(const Snapshots::SnapRow& row) override {
        if (SnapshotsWindow* window = SnapshotsWindow::Find()) window->AddRow(row);
    }
    void WriteRow(int index, const Snapshots::SnapRow& row) override {
        if (SnapshotsWindow* window = SnapshotsWindow::Find()) window->WriteRow(index, row);
    }
    void ClearRows() override {
        if (SnapshotsWindow* window = SnapshotsWindow::Find()) window->ClearRows();
    }
    void ShowStatus(const std::string& text) override {
        if (SnapshotsWindow* window = SnapshotsWindow::Find()) window->ShowStatus(text);
    }
    void StartStatusTimer(int milliseconds) override {
        if (SnapshotsWindow* window = SnapshotsWindow::Find()) window->StartStatusTimer(milliseconds);
    }
    // The only call that needs no window.
    void Beep() override { QApplication::beep(); }
};

// The "Send" cell's button: a small raised key with a triangle pointing right.
void DrawSendButton(QPainter& painter, const QRect& cell) {
    // Inset 2 px and at most 40 px wide: the 55-px Send column gives a 40-px key, and a 30-px cell
    // gives 26.
    const QRect key(cell.left() + 2, cell.top() + 2, std::min(cell.width() - 4, 40), cell.height() - 4);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(120, 128, 140));
    painter.setBrush(QColor(222, 228, 236));
    // Moving the outline half a pixel inward keeps the 1-px antialiased pen on whole pixels.
    painter.drawRoundedRect(QRectF(key).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    const QPointF centre = QRectF(key).center();
    // A triangle 9 px wide and 10 px tall around the key's centre, pointing right.
    const QPointF arrow[] = {centre + QPointF(-4, -5), centre + QPointF(5, 0), centre + QPointF(-4, 5)};
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 110, 40));
    painter.drawPolygon(arrow, 3);
}

QPushButton* button(const char* caption, QWidget* parent, int left, int top, int width, int height) {
    auto* made = new QPushButton(caption, parent);
    made->setGeometry(left, top, width, height);
    made->setAutoDefault(false);
    // No button takes focus, so keys keep arriving at the window's keyPressEvent.
    made->setFocusPolicy(Qt::NoFocus);
    return made;
}
}

SnapshotsWindow* SnapshotsWindow::Find() { return openWindow; }

Snapshots::SnapshotsView& SnapshotsWindow::Link() {
    // One link for the whole run, made on first use.
    static OpenWindowLink link;
    return link;
}

SnapshotsWindow::SnapshotsWindow() : QWidget(nullptr, Qt::Window) {
    setWindowTitle("Snapshots");
    setMinimumSize(Width, 312);
    // Height runs from 312 to 32000; 389 is the starting height.
    setMaximumSize(Width, 32000);
    resize(Width, 389);
    setFocusPolicy(Qt::StrongFocus);

    PushFile_ = button("File", this, 8, 3, 60, 18);
    PushFile_->setFont(ControlFaces::TextFont(11));
    connect(PushFile_, &QPushButton::clicked, this, [this] { commands_.PushFile_Action(); });
    Stat_ = new QLabel("-", this);
    Stat_->setTextFormat(Qt::PlainText);
    Stat_->setGeometry(80, 1, 172, 20);
    Stat_->setFont(ControlFaces::TextFont(10));
    PushEdit_ = button("Edit", this, 256, 3, 56, 20);
    connect(PushEdit_, &QPushButton::clicked, this, [this] { PushEdit_Action(); });
    PushSend_ = button("Send", this, 322, 3, 56, 20);
    // The default button; Return reaches it through keyPressEvent, which clicks it.
    PushSend_->setDefault(true);
    // The list's index goes over, and the commands make it current before sending.
    connect(PushSend_, &QPushButton::clicked, this, [this] { commands_.SendOne(SnGrid_->ListIndex()); });

    SnGrid_ = new BankGrid(4, RowHeight, 12, this);
    SnGrid_->setHorizontalHeaderLabels({"No.", "Program", "Category", "Send"});
    SnGrid_->setColumnWidth(0, 38);
    SnGrid_->setColumnWidth(1, 160);
    SnGrid_->setColumnWidth(3, 55);
    // The Category column takes whatever width columns 0, 1 and 3 leave.
    SnGrid_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    SnGrid_->setShowGrid(false);
    // The window keeps the keyboard: typed keys play the piano, Return sends.
    SnGrid_->setFocusPolicy(Qt::NoFocus);
    SnGrid_->SetPainting(
        [this](QPainter& painter, const QRect& cell, int row, int, bool selected) {
            // Selected rows use the palette's highlight; the others alternate stripes by row
            // parity.
            painter.fillRect(cell, selected ? palette().color(QPalette::Highlight) : row % 2 == 0 ? EvenRow : OddRow);
        },
        [this](int, int, bool selected) {
            return selected ? palette().color(QPalette::HighlightedText) : QColor(Qt::black);
        },
        [](QPainter& painter, const QRect& cell, int row, int column) {
            // Only rows that hold a snapshot get the drawn key; the cell's own text is empty.
            if (column == SnapshotsCommands::SendColumn && row < Snapshots::SnapPrgCount()) DrawSendButton(painter, cell);
        });
    SnGrid_->SetCellClick(
        [this](int row, int column, bool contextual) { return SnGrid_CellClick(row, column, contextual); });
    connect(SnGrid_, &BankGrid::SelectionMoved, this, [this](int row) { commands_.SnGrid_Change(row); });
    // The clicked row and column are ignored; the list index is read instead.
    connect(SnGrid_, &QTableWidget::cellDoubleClicked, this, [this] { SnGrid_DoubleClick(); });
    connect(SnGrid_, &BankGrid::CellTextEdited, this, [this](int, int column, const QString& text) {
        commands_.SnGrid_CellTextChange(column, text.toStdString(), SnGrid_->ListIndex());
    });
    // Any editor closing, committed or not, takes the editable flag back from row lastrow.
    connect(SnGrid_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { EndEditing(); });

    // Single-shot: each StartStatusTimer restarts it, so the status clears one interval after the
    // latest send.
    TimerStat_.setSingleShot(true);
    TimerStat_.setInterval(SnapshotsCommands::StatusMilliseconds);
    connect(&TimerStat_, &QTimer::timeout, this, [this] { commands_.TimerStat_Action(); });

    ResizeMe();
    // Set before Event_Open, so rows sent through the link already find this window.
    openWindow = this;
    commands_.Event_Open();
}

SnapshotsWindow::~SnapshotsWindow() {
    if (openWindow == this) openWindow = nullptr;
}

void SnapshotsWindow::WriteCells(int row, const Snapshots::SnapRow& cells) {
    SnGrid_->SetCell(row, SnapshotsCommands::NumberColumn, cells.number);
    SnGrid_->SetCell(row, SnapshotsCommands::ProgramColumn, cells.name);
    SnGrid_->SetCell(row, SnapshotsCommands::CategoryColumn, cells.category);
    // The Send cell holds no text; the painting callback draws its key.
    SnGrid_->SetCell(row, SnapshotsCommands::SendColumn, "");
}

// The grid returns the index of the appended row, which is then filled.
void SnapshotsWindow::AddRow(const Snapshots::SnapRow& row) { WriteCells(SnGrid_->AddRow(), row); }

void SnapshotsWindow::WriteRow(int index, const Snapshots::SnapRow& row) {
    // An index outside the grid's rows is ignored.
    if (index >= 0 && index < SnGrid_->rowCount()) WriteCells(index, row);
}

void SnapshotsWindow::ClearRows() { SnGrid_->SetRowCount(0); }

void SnapshotsWindow::ShowStatus(const std::string& text) {
    Stat_->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

void SnapshotsWindow::StartStatusTimer(int milliseconds) { TimerStat_.start(milliseconds); }

bool SnapshotsWindow::SnGrid_CellClick(int row, int column, bool contextual) {
    const bool handled = commands_.SnGrid_CellClick(row, column, contextual);
    // The commands set CurSnap before the menu is built, so the menu names the clicked row.
    if (handled && contextual) commands_.ContextualMenu();
    return handled;
}

void SnapshotsWindow::SnGrid_DoubleClick() {
    if (!commands_.SnGrid_DoubleClick(SnGrid_->ListIndex())) return;
    // lastrow was just set by the commands, so this is the double-clicked row's name cell.
    QTableWidgetItem* name = SnGrid_->item(commands_.lastrow, SnapshotsCommands::ProgramColumn);
    if (!name) return;
    // The cell is editable only for this edit; EndEditing removes the flag again, so later clicks
    // open no editor.
    name->setFlags(name->flags() | Qt::ItemIsEditable);
    SnGrid_->editItem(name);
}

void SnapshotsWindow::EndEditing() {
    if (QTableWidgetItem* name = SnGrid_->item(commands_.lastrow, SnapshotsCommands::ProgramColumn))
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
}

void SnapshotsWindow::PushEdit_Action() {
    if (!commands_.PushEdit_Action(SnGrid_->ListIndex())) return;
    hide();
    // If the main window exists, it is shown, raised and activated; the snapshots window stays
    // hidden either way.
    if (MainWindow* main = MainWindow::Find()) {
        main->show();
        main->raise();
        main->activateWindow();
    }
}

void SnapshotsWindow::ResizeMe() {
    // At the starting size of 387 by 389, the list is 371 wide with 348 px for rows; FittedHeight
    // gets the row height and that space.
    SnGrid_->setGeometry(ListLeft, ListTop, width() - 2 * ListLeft,
                         ListRows::FittedHeight(*SnGrid_, RowHeight, height() - ListTop - ListBottomMargin));
}

void SnapshotsWindow::resizeEvent(QResizeEvent* event) {
    // Qt's own handling runs first, then the list is fitted to the new height.
    QWidget::resizeEvent(event);
    ResizeMe();
}

void SnapshotsWindow::keyPressEvent(QKeyEvent* event) {
    // Return or Enter clicks Send; every other key goes to TypedKeys.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        PushSend_->click();
        return;
    }
    TypedKeys::Pressed(*event);
}

void SnapshotsWindow::keyReleaseEvent(QKeyEvent* event) { TypedKeys::Released(*event); }
