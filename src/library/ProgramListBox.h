#pragma once
// The bank manager's two program lists (the bank list PrGrid and the library
// list LbGrid): a heading row, several rows selectable, rows of a fixed height
// painted in the list's own colours, a hidden last column holding each row's
// slot or entry, dragging of rows and dropping of programs. A drag carries only
// a source tag, as data of the project's drag type; the window decides what a
// drag holds and what a drop does.
#include <QTreeWidget>
#include <functional>
#include <string>
#include <vector>

class QMimeData;

// The cell colours of one list, as 24-bit &hRRGGBB values.
struct ListColours {
    unsigned background;
    // Text of the list's own selected row (its ListIndex).
    unsigned current;
    // Text of the other rows, by column; a column past the end takes the last.
    std::vector<unsigned> columns;
    // True: every selected row takes the current row's text colour.
    bool selectedAsCurrent;
};

class ProgramListBox : public QTreeWidget {
    Q_OBJECT
public:
    struct Column {
        const char* heading;
        int width;  // 0 hides the column
    };
    ProgramListBox(const std::vector<Column>& columns, int rowHeight, ListColours colours, QWidget* parent);

    // Replaces every row; each row's texts by column. No row is selected afterwards.
    void SetRows(const std::vector<std::vector<std::string>>& rows);
    // Writes one cell of an existing row; outside the rows nothing.
    void SetCell(int row, int column, const std::string& text);
    std::string Cell(int row, int column) const;
    int Rows() const { return topLevelItemCount(); }
    // The list's own selected row: the current row while it is selected, else
    // the first selected row; -1 for none.
    int ListIndex() const;
    // The selected rows, top to bottom.
    std::vector<int> SelectedRows() const;
    // The number in the hidden last column of the row; -1 outside the rows.
    int RowKey(int row) const;
    // The row under a point of the list's viewport, -1 for none.
    int RowAt(const QPoint& point) const;
    int RowHeight() const { return rowHeight_; }
    // Selects one row alone and makes it current; -1 clears the selection.
    void SelectRow(int row);

    // Whether rows can be dragged out of the list (drops are taken in any case).
    void SetDragging(bool on);

    // A press of any button; a contextual click is handed on with its screen
    // position and then taken, so it neither selects nor drags.
    std::function<void()> pressed;
    std::function<void(const QPoint& screen)> contextClicked;
    // A drag begins at the row pressed: the tag to carry, or empty for no drag.
    std::function<std::string(int row)> dragTag;
    // A drop of the project's drag data with its tag.
    std::function<void(const std::string& tag)> dropped;

    // The drag data for a tag: the project's drag type holding only the tag.
    static QMimeData* DragData(const std::string& tag);
    // The tag of dropped data; empty when it holds none of the project's type.
    static std::string TagOf(const QMimeData* data);

    // The row last pressed, where a drag begins.
    int PressedRow() const { return pressedRow_; }
    // Builds the drag data as a drag out of the list would; null for no drag.
    QMimeData* StartDragData();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int rowHeight_;
    int pressedRow_ = -1;
};
