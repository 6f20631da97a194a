/*
 * Builds the bank manager's program lists on QTreeWidget. The constructor fixes the columns,
 * heading height, selection, scrolling and drag settings, and installs a ListPainter delegate that
 * colours text by row and column. SetRows, SetCell and Cell move Latin-1 text into and out of
 * rows, while ListIndex, SelectedRows and RowKey read the selection and the key column. A press
 * records pressedRow_, and startDrag hands that row to the dragTag callback to build tag-only drag
 * data. Drops are taken only when they carry the project's drag type, and their tag goes to the
 * dropped callback.
 */
#include "library/ProgramListBox.h"

#include <algorithm>

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include "controls/ControlFaces.h"
#include "library/ManagerDrops.h"

namespace {
constexpr int HeadingHeight = 18;
// Point size passed to ControlFaces::TextFont for the whole list's font.
constexpr int TextSize = 13;

// Converts byte for byte with an explicit length, so an embedded null byte does not cut the text
// short; Cell converts back with toLatin1, so a stored name returns unchanged.
QString Latin1(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// DragData, TagOf and both drag handlers all build the type from BankManager::DragDataType, so the
// format a drag writes is exactly the one a drop checks for.
QString DragType() {
    return QString::fromLatin1(BankManager::DragDataType.data(), static_cast<qsizetype>(BankManager::DragDataType.size()));
}

// A heading row of a fixed height, whatever the style would make it.
class Heading : public QHeaderView {
public:
    explicit Heading(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}
    // Keeps the style's width but forces an 18-pixel height.
    QSize sizeHint() const override { return {QHeaderView::sizeHint().width(), HeadingHeight}; }
};

// Fills each cell with the list's background, then lets the style draw the
// selection highlight and the text in the colour the row and column call for.
class ListPainter : public QStyledItemDelegate {
public:
    // The list is kept by reference so paint can ask for its ListIndex; the delegate is parented
    // to the list, which deletes it.
    ListPainter(const ProgramListBox& list, ListColours colours, int rowHeight)
        : QStyledItemDelegate(const_cast<ProgramListBox*>(&list)), list_(list), colours_(std::move(colours)),
          rowHeight_(rowHeight) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        painter->fillRect(option.rect, ControlFaces::Rgb(colours_.background));
        // Paints on a copy of the option, so the focus frame can be dropped and both text roles
        // take the chosen colour without touching the view's option.
        QStyleOptionViewItem shown(option);
        shown.state &= ~QStyle::State_HasFocus;
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        // Example: with selectedAsCurrent false and rows 2 and 5 selected, where ListIndex is 2,
        // row 5 keeps its column colour under the highlight and row 2 takes the current colour.
        const bool asCurrent = index.row() == list_.ListIndex() || (colours_.selectedAsCurrent && selected);
        const QColor text = ControlFaces::Rgb(asCurrent ? colours_.current : ColumnColour(index.column()));
        shown.palette.setColor(QPalette::Text, text);
        // HighlightedText is set as well, so selection changes only the highlight behind the text,
        // never the text colour.
        shown.palette.setColor(QPalette::HighlightedText, text);
        // The narrow number column ("A128" in 36 pixels) shows whole numbers,
        // never an ellipsis: its text starts closer to the cell's edge.
        shown.textElideMode = Qt::ElideNone;
        // Moves the number column's text rectangle 2 pixels to the left.
        if (index.column() == 0) shown.rect.adjust(-2, 0, 0, 0);
        QStyledItemDelegate::paint(painter, shown, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Every row is rowHeight_ tall whatever the font asks for, which matches the uniform row
        // heights set in the constructor.
        return {QStyledItemDelegate::sizeHint(option, index).width(), rowHeight_};
    }

private:
    // Example: with column colours {A, B}, column 0 gets A and column 5 gets B, the last; with no
    // column colours every column uses the current colour; a negative column counts as 0.
    unsigned ColumnColour(int column) const {
        if (colours_.columns.empty()) return colours_.current;
        const auto at = static_cast<std::size_t>(std::max(column, 0));
        return at < colours_.columns.size() ? colours_.columns[at] : colours_.columns.back();
    }

    const ProgramListBox& list_;
    ListColours colours_;
    int rowHeight_;
};
}

ProgramListBox::ProgramListBox(const std::vector<Column>& columns, int rowHeight, ListColours colours,
                               QWidget* parent)
    : QTreeWidget(parent), rowHeight_(rowHeight) {
    setHeader(new Heading(this));
    setColumnCount(static_cast<int>(columns.size()));
    QStringList headings;
    for (const Column& column : columns) headings << QString::fromLatin1(column.heading);
    setHeaderLabels(headings);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    // Lets set widths go below the style's default minimum section size, for narrow columns.
    header()->setMinimumSectionSize(0);
    // Ends as the rightmost shown column, or -1 when every width is 0.
    int last = -1;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int column = static_cast<int>(i);
        // A width of 0 hides the column, as for the last column that RowKey reads.
        if (columns[i].width == 0) {
            setColumnHidden(column, true);
        } else {
            setColumnWidth(column, columns[i].width);
            last = column;
        }
    }
    // The last shown column takes the width the others leave beside the scroll
    // bar, so that its heading stands over it.
    if (last >= 0) header()->setSectionResizeMode(last, QHeaderView::Stretch);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // Lets the view size all rows from one, matching the delegate's fixed height.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSortingEnabled(false);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Never scrolled sideways (as a drag near the edge would do).
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value != 0) horizontalScrollBar()->setValue(0);
    });
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setFont(ControlFaces::TextFont(TextSize));
    setTextElideMode(Qt::ElideNone);
    QPalette ground = palette();
    ground.setColor(QPalette::Base, ControlFaces::Rgb(colours.background));
    setPalette(ground);
    // colours is moved into the delegate only after the background has been read from it above;
    // reversing these steps would colour the base from a moved-from value.
    setItemDelegate(new ListPainter(*this, std::move(colours), rowHeight));
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // Drops default to copy, and startDrag offers only CopyAction, so the view itself never
    // removes rows after a drag.
    setDefaultDropAction(Qt::CopyAction);
    setDragEnabled(true);
}

// Signals stay blocked and updates stay paused through the clear and refill, so listeners see no
// selection change for the removed rows and the list repaints once. The items are built first and
// then added in one call.
void ProgramListBox::SetRows(const std::vector<std::vector<std::string>>& rows) {
    const QSignalBlocker quiet(this);
    setUpdatesEnabled(false);
    clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (const std::vector<std::string>& row : rows) {
        auto* item = new QTreeWidgetItem;
        for (std::size_t column = 0; column < row.size(); ++column)
            item->setText(static_cast<int>(column), Latin1(row[column]));
        items.push_back(item);
    }
    addTopLevelItems(items);
    setUpdatesEnabled(true);
}

void ProgramListBox::SetCell(int row, int column, const std::string& text) {
    // topLevelItem gives null for a row out of range, so a bad row or column writes nothing.
    if (QTreeWidgetItem* item = topLevelItem(row); item && column >= 0 && column < columnCount())
        item->setText(column, Latin1(text));
}

std::string ProgramListBox::Cell(int row, int column) const {
    const QTreeWidgetItem* item = topLevelItem(row);
    // A row out of range gives an empty string; a character outside Latin-1 comes back as '?'.
    return item ? item->text(column).toLatin1().toStdString() : std::string();
}

// Example: with rows 4 and 7 selected and the current row 9 not selected, the result is 4; with
// row 7 current, it is 7.
int ProgramListBox::ListIndex() const {
    const QItemSelectionModel* selection = selectionModel();
    const QModelIndex current = currentIndex();
    if (current.isValid() && selection->isRowSelected(current.row(), current.parent())) return current.row();
    const QModelIndexList rows = selection->selectedRows();
    int first = -1;
    for (const QModelIndex& index : rows)
        if (first < 0 || index.row() < first) first = index.row();
    return first;
}

std::vector<int> ProgramListBox::SelectedRows() const {
    std::vector<int> rows;
    const QModelIndexList selected = selectionModel()->selectedRows();
    rows.reserve(static_cast<std::size_t>(selected.size()));
    for (const QModelIndex& index : selected) rows.push_back(index.row());
    // selectedRows comes in selection order, so sorting is needed for top-to-bottom order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

int ProgramListBox::RowKey(int row) const {
    const QTreeWidgetItem* item = topLevelItem(row);
    if (!item) return -1;
    bool ok = false;
    // The key is the last column's text read as a whole number; an empty or non-numeric cell gives
    // -1, the same as a missing row.
    const int key = item->text(columnCount() - 1).toInt(&ok);
    return ok ? key : -1;
}

int ProgramListBox::RowAt(const QPoint& point) const {
    const QModelIndex index = indexAt(point);
    return index.isValid() ? index.row() : -1;
}

void ProgramListBox::SelectRow(int row) {
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item) {
        clearSelection();
        return;
    }
    // ClearAndSelect with Rows drops every other selection, selects the whole row and makes it
    // current; scrollToItem then brings it into view.
    setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollToItem(item);
}

// Only dragging out is switched; drops stay accepted through setAcceptDrops.
void ProgramListBox::SetDragging(bool on) { setDragEnabled(on); }

// QDrag takes over the returned data in startDrag; any other caller owns it.
QMimeData* ProgramListBox::DragData(const std::string& tag) {
    auto* data = new QMimeData;
    data->setData(DragType(), QByteArray(tag.data(), static_cast<qsizetype>(tag.size())));
    return data;
}

std::string ProgramListBox::TagOf(const QMimeData* data) {
    // Null data, or data without the project's type, gives an empty tag, which dropEvent treats as
    // no drop.
    if (!data || !data->hasFormat(DragType())) return {};
    return data->data(DragType()).toStdString();
}

QMimeData* ProgramListBox::StartDragData() {
    // With no dragTag callback, or an empty tag for the pressed row, there is no drag. pressedRow_
    // is -1 after a press below the last row, and the callback receives it as is.
    if (!dragTag) return nullptr;
    const std::string tag = dragTag(pressedRow_);
    return tag.empty() ? nullptr : DragData(tag);
}

void ProgramListBox::mousePressEvent(QMouseEvent* event) {
    // Recorded before any other handling, so startDrag and PressedRow see this press's row, even
    // on a right press.
    pressedRow_ = RowAt(event->position().toPoint());
    if (pressed) pressed();
    // A right press goes to contextClicked and is accepted without reaching QTreeWidget, so it
    // neither changes the selection nor begins a drag.
    if (event->button() == Qt::RightButton) {
        if (contextClicked) contextClicked(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

// Replaces the view's own drag so that the data holds only the tag. The supported actions passed
// in are ignored, the drag offers copy alone, and exec blocks until the drop ends.
void ProgramListBox::startDrag(Qt::DropActions) {
    QMimeData* data = StartDragData();
    if (!data) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

void ProgramListBox::dragEnterEvent(QDragEnterEvent* event) {
    // Accepting only the project's type on enter and move makes other drags show as refused over
    // the list.
    if (event->mimeData()->hasFormat(DragType())) event->acceptProposedAction();
    else event->ignore();
}

void ProgramListBox::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasFormat(DragType())) event->acceptProposedAction();
    else event->ignore();
}

void ProgramListBox::dropEvent(QDropEvent* event) {
    const std::string tag = TagOf(event->mimeData());
    if (tag.empty()) {
        event->ignore();
        return;
    }
    // The drop is accepted before dropped runs, and only the tag is handed on; what the drop does
    // is left to the callback.
    event->acceptProposedAction();
    if (dropped) dropped(tag);
}
