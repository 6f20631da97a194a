/*
 * A single-selection table of fixed-height rows used as the generator windows' program list. Rows
 * come in as string lists through SetRows or AppendRow, and each cell gets its column's colour
 * from colours_. The GridLines delegate draws the grid and the check cells. Drags leave through
 * startDrag, which asks the dragRow callback for a tag and wraps it with DragData. Drops arrive
 * through the drag handlers, which eventFilter also feeds from the heading's viewport, and reach
 * the dropped callback only when takes accepts the data. Mouse presses, heading clicks and
 * printable keys go out to the owning window.
 */
#include "generators/ProgramList.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyledItemDelegate>

#include "library/ManagerDrops.h"

namespace {
constexpr int RowHeight = 16;
constexpr int HeadingHeight = 20;

// Built once, on first use, from the library's drag type read as Latin-1, so the drag side and the
// drop side compare the same QString.
const QString& DragType() {
    static const QString type = QString::fromLatin1(BankManager::DragDataType.data(),
                                                    static_cast<qsizetype>(BankManager::DragDataType.size()));
    return type;
}

// Numbers sort by their value, so that "1000" comes after "999".
class NumberItem : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    // Example: "999" and "1000" both parse, so 999 sorts first. If either text is not a number,
    // plain text comparison decides, and there "1000" would sort first.
    bool operator<(const QTableWidgetItem& other) const override {
        bool mine = false;
        bool theirs = false;
        const int a = text().toInt(&mine);
        const int b = other.text().toInt(&theirs);
        if (mine && theirs) return a < b;
        return QTableWidgetItem::operator<(other);
    }
};

// Thin solid lines on the right edge of every cell and, for Both, under it.
// A check cell is drawn as a small box in the row's text colour, ticked when
// checked, so that it shows on any background; a click in the cell toggles it.
class GridLines : public QStyledItemDelegate {
public:
    GridLines(ProgramList::Grid grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // A cell with check-state data skips the default painting entirely. The grid lines are
        // drawn afterwards, on top of the cell's content.
        const QVariant check = index.data(Qt::CheckStateRole);
        if (check.isValid()) paintCheck(painter, option, check.toInt() == Qt::Checked);
        else QStyledItemDelegate::paint(painter, option, index);
        if (grid_ == ProgramList::Grid::None) return;
        painter->save();
        painter->setPen(QColor(0x60, 0x60, 0x60));
        const QRect r = option.rect;
        painter->drawLine(r.topRight(), r.bottomRight());
        if (grid_ == ProgramList::Grid::Both) painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->restore();
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        const QVariant check = index.data(Qt::CheckStateRole);
        // Only a left-button release inside a check cell toggles it; every other event is left
        // unhandled here.
        if (!check.isValid() || event->type() != QEvent::MouseButtonRelease) return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint())) return false;
        const int toggled = check.toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
        // The result of setData tells the view whether the event was consumed.
        return model->setData(index, toggled, Qt::CheckStateRole);
    }

private:
    static void paintCheck(QPainter* painter, const QStyleOptionViewItem& option, bool checked) {
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        const QPalette& palette = option.palette;
        painter->save();
        // The background is filled here because the default painting, which would fill it, is
        // skipped for check cells.
        painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
        const QColor ink = selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text);
        // A 10 by 10 box centred in the cell. The tick is two 2-pixel strokes: from the left
        // middle down to the bottom centre, then up to the top right.
        const QRect box(option.rect.center().x() - 5, option.rect.center().y() - 5, 10, 10);
        painter->setPen(ink);
        painter->drawRect(box);
        if (checked) {
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(QPen(ink, 2));
            painter->drawLine(QPointF(box.left() + 2, box.center().y()), QPointF(box.center().x(), box.bottom() - 2));
            painter->drawLine(QPointF(box.center().x(), box.bottom() - 2), QPointF(box.right() - 1, box.top() + 2));
        }
        painter->restore();
    }

    ProgramList::Grid grid_;
};
}

ProgramList::ProgramList(const QStringList& headings, const std::vector<int>& widths, QWidget* parent)
    : QTableWidget(0, static_cast<int>(widths.size()), parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    // A plain one-pixel frame: a heading of 20 and the frame make 22 pixels.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    verticalHeader()->hide();
    // Rows are fixed at 16 pixels; a minimum of 1 stops any larger minimum section size from
    // overriding the 16.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    QHeaderView* heading = horizontalHeader();
    heading->setMinimumSectionSize(1);
    heading->setHighlightSections(false);
    heading->setSectionsClickable(true);
    heading->setStretchLastSection(false);
    if (headings.isEmpty()) {
        heading->hide();
    } else {
        setHorizontalHeaderLabels(headings);
        heading->setFixedHeight(HeadingHeight);
        heading->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // A list showing only its heading has no rows to drop on: the
        // heading takes the drop for the list.
        heading->viewport()->setAcceptDrops(true);
        // The filter routes the heading's drag and drop events to this list's own handlers.
        heading->viewport()->installEventFilter(this);
    }
    // A width below 0 stretches the last column over what is left.
    for (std::size_t c = 0; c < widths.size(); ++c) {
        // Any negative width turns on stretching of the last column. That column is given no width
        // of its own, and the stretch sizes it.
        if (widths[c] < 0) heading->setStretchLastSection(true);
        else setColumnWidth(static_cast<int>(c), widths[c]);
    }
    connect(heading, &QHeaderView::sectionClicked, this, [this](int column) {
        // The heading callback is optional; while it is unset, a click on a heading does nothing
        // here.
        if (headerPressed) headerPressed(column);
    });
}

void ProgramList::SetColours(const Colours& colours) {
    colours_ = colours;
    QPalette ground = palette();
    ground.setColor(QPalette::Base, colours.background);
    ground.setColor(QPalette::HighlightedText, colours.selectedText);
    // The palette text takes the first column's colour, which the check boxes use. Cells already
    // present are then recoloured from the new list.
    if (!colours.text.empty()) ground.setColor(QPalette::Text, colours.text.front());
    setPalette(ground);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* cell = item(r, c)) colour(*cell, c);
}

// Each call installs a fresh delegate parented to the list, so the delegate lives as long as the
// list.
void ProgramList::SetGrid(Grid grid) { setItemDelegate(new GridLines(grid, this)); }

void ProgramList::colour(QTableWidgetItem& cell, int column) const {
    if (colours_.text.empty()) return;
    // Columns past the end of the list use its last colour: with two colours, column 4 takes entry
    // 1. With no colours at all, cells keep their foreground.
    const std::size_t at = std::min(static_cast<std::size_t>(column), colours_.text.size() - 1);
    cell.setForeground(colours_.text[at]);
}

void ProgramList::SetRows(const std::vector<QStringList>& rows) {
    // The selection is cleared before the rows go, and the current cell is reset afterwards, so no
    // row ends up selected or current.
    clearSelection();
    setRowCount(0);
    for (const QStringList& cells : rows) AppendRow(cells);
    setCurrentCell(-1, -1);
}

void ProgramList::AppendRow(const QStringList& cells) {
    const int row = rowCount();
    insertRow(row);
    for (int c = 0; c < columnCount(); ++c) {
        const QString text = c < cells.size() ? cells[c] : QString();
        // Only column 0 sorts by number. Cells that the row lacks are left empty.
        auto* cell = c == 0 ? new NumberItem(text) : new QTableWidgetItem(text);
        // Cells are selectable and draggable but neither editable nor drop targets; the list's own
        // drag events handle drops.
        cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
        colour(*cell, c);
        setItem(row, c, cell);
    }
}

QString ProgramList::Cell(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

int ProgramList::SelectedRow() const {
    const QList<QTableWidgetItem*> selected = selectedItems();
    // With whole-row single selection, every selected item lies in one row, so the first item's
    // row is the answer.
    return selected.isEmpty() ? -1 : selected.front()->row();
}

std::unique_ptr<QMimeData> ProgramList::DragData(int row) {
    if (!dragRow) return nullptr;
    const QString tag = dragRow(row);
    if (tag.isEmpty()) return nullptr;
    auto data = std::make_unique<QMimeData>();
    // The tag travels as UTF-8 bytes under the editor's drag type; TagOf reads it back the same
    // way.
    data->setData(DragType(), tag.toUtf8());
    return data;
}

QString ProgramList::TagOf(const QMimeData& data) {
    if (!data.hasFormat(DragType())) return {};
    return QString::fromUtf8(data.data(DragType()));
}

void ProgramList::startDrag(Qt::DropActions) {
    // The drag takes the current row and ignores the offered actions, always copying.
    std::unique_ptr<QMimeData> data = DragData(currentRow());
    if (!data) return;
    auto* drag = new QDrag(this);
    // The QDrag takes over the mime data, hence the release; exec runs until the drag ends.
    drag->setMimeData(data.release());
    drag->exec(Qt::CopyAction);
}

// All three drag handlers use this test, so enter, move and drop accept exactly the same data.
bool ProgramList::takes(const QMimeData* data) const { return dropped && data && data->hasFormat(DragType()); }

void ProgramList::dragEnterEvent(QDragEnterEvent* event) {
    if (!takes(event->mimeData())) {
        event->ignore();
        return;
    }
    // The copy action matches the only action that startDrag offers.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void ProgramList::dragMoveEvent(QDragMoveEvent* event) {
    if (!takes(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void ProgramList::dropEvent(QDropEvent* event) {
    if (!takes(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    dropped(*event->mimeData());
}

bool ProgramList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == horizontalHeader()->viewport()) {
        switch (event->type()) {
        // Returning true keeps the heading itself from handling these events once the list has
        // handled them.
        case QEvent::DragEnter: dragEnterEvent(static_cast<QDragEnterEvent*>(event)); return true;
        case QEvent::DragMove: dragMoveEvent(static_cast<QDragMoveEvent*>(event)); return true;
        case QEvent::Drop: dropEvent(static_cast<QDropEvent*>(event)); return true;
        default: break;
        }
    }
    return QTableWidget::eventFilter(watched, event);
}

void ProgramList::mousePressEvent(QMouseEvent* event) {
    // The callback runs before the table changes its selection for the press.
    if (pressed) pressed();
    QTableWidget::mousePressEvent(event);
}

// Arrows and paging move the selection; typed characters go on to the window.
void ProgramList::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // A printable character is ignored, so the event passes on to the parent. Non-printing keys
    // get the table's normal handling.
    if (!text.isEmpty() && text.front().isPrint()) {
        event->ignore();
        return;
    }
    QTableWidget::keyPressEvent(event);
}
