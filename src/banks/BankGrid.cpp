/*
 * A QTableWidget whose single delegate hands painting to the window's callbacks, with a mouse hook
 * that offers each press to the window first. Selection changes reach SelectionMoved only while
 * selecting_ is false. SetRowCount and SelectRow raise selecting_ around their own changes, so
 * selection moves made by code stay silent. Cells hold Latin-1 text in QTableWidgetItems.
 */
#include "banks/BankGrid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "controls/ControlFaces.h"

class BankGridDelegate : public QStyledItemDelegate {
public:
    explicit BankGridDelegate(BankGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const int row = index.row();
        const int column = index.column();
        // Saved and restored around the callbacks, so any pen, brush or clip they set does not
        // carry over to the next cell.
        painter->save();
        if (grid_.background_) grid_.background_(*painter, option.rect, row, column, selected);
        // Without a text callback the palette's text colour is used.
        painter->setPen(grid_.text_ ? grid_.text_(row, column, selected) : option.palette.color(QPalette::Text));
        painter->setFont(option.font);
        // Inset 3 pixels on the left and 2 on the right; the text is one line, cut at the cell
        // edge rather than wrapped.
        painter->drawText(option.rect.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data().toString());
        if (grid_.overlay_) grid_.overlay_(*painter, option.rect, row, column);
        painter->restore();
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        const int row = index.row();
        const int column = index.column();
        BankGrid* grid = &grid_;
        // Relays only changes the user types (textEdited, not setText), tagged with the row and
        // column the editor was made for.
        connect(editor, &QLineEdit::textEdited, grid,
                [grid, row, column](const QString& text) { emit grid->CellTextEdited(row, column, text); });
        return editor;
    }

private:
    BankGrid& grid_;
};

BankGrid::BankGrid(int columns, int rowHeight, int fontSize, QWidget* parent) : QTableWidget(0, columns, parent) {
    setFont(ControlFaces::TextFont(fontSize));
    setItemDelegate(new BankGridDelegate(*this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setDragEnabled(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(rowHeight);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
        // Reports -1 when the selection became empty.
        if (!selecting_) emit SelectionMoved(ListIndex());
    });
}

void BankGrid::SetPainting(CellBackground background, CellText text, CellOverlay overlay) {
    background_ = std::move(background);
    text_ = std::move(text);
    overlay_ = std::move(overlay);
    viewport()->update();
}

void BankGrid::SetRowCount(int rows) {
    selecting_ = true;
    // Deletes every item; the selection changes this causes are not reported because selecting_ is
    // set.
    clearContents();
    setRowCount(rows);
    selecting_ = false;
}

void BankGrid::SetCell(int row, int column, const std::string& text) {
    // A cell outside the current rows and columns is ignored; nothing is created.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
    // Each byte becomes one Latin-1 character, so bytes 128 to 255 show as their Latin-1
    // characters.
    const QString shown = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    if (QTableWidgetItem* cell = item(row, column)) {
        cell->setText(shown);
        return;
    }
    auto* cell = new QTableWidgetItem(shown);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    setItem(row, column, cell);
}

std::string BankGrid::Cell(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    // An empty cell gives an empty string, and characters outside Latin-1 come back as '?' from
    // toLatin1.
    return cell ? cell->text().toLatin1().toStdString() : std::string();
}

int BankGrid::AddRow() {
    const int row = rowCount();
    insertRow(row);
    return row;
}

int BankGrid::ListIndex() const {
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    // With single row selection there is at most one range, and its top row is the selected row.
    return ranges.isEmpty() ? -1 : ranges.front().topRow();
}

void BankGrid::SelectRow(int row) {
    selecting_ = true;
    // Any row out of range, not only -1, clears the selection.
    if (row < 0 || row >= rowCount()) {
        clearSelection();
    } else {
        selectRow(row);
        scrollToItem(item(row, 0));
    }
    selecting_ = false;
}

QRect BankGrid::CellRect(int row, int column) const { return visualRect(model()->index(row, column)); }

void BankGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex cell = indexAt(event->position().toPoint());
    // On macOS Qt reports the Control key as MetaModifier, so a Control-click there also counts as
    // a context click.
    const bool contextual = event->button() == Qt::RightButton ||
                            (event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::MetaModifier));
    // A press outside any cell, or one the callback declines, goes to the table as usual and may
    // move the selection.
    if (cell.isValid() && click_ && click_(cell.row(), cell.column(), contextual)) {
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}
