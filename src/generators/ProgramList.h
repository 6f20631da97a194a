#pragma once
// The list of the generator windows: rows of 16 pixels on a plain background,
// one row selectable at a time, optional thin grid lines, colours by column,
// and the program drag of the whole editor. A drag carries only a source tag,
// as data of the editor's one drag type; the programs travel in the drag list.
// Sorting on a heading is the window's: the list only reports the press.
// Typed characters are left to the window, which plays them on the piano.
#include <QTableWidget>
#include <functional>
#include <memory>
#include <vector>

class QMimeData;

class ProgramList : public QTableWidget {
    Q_OBJECT
public:
    enum class Grid { None, Vertical, Both };
    struct Colours {
        QColor background;
        std::vector<QColor> text;  // by column; the last one for the columns after it
        QColor selectedText;
    };

    // Headings empty: no heading row. A width below 0 (last column only)
    // stretches that column over the rest.
    ProgramList(const QStringList& headings, const std::vector<int>& widths, QWidget* parent);

    void SetColours(const Colours& colours);
    void SetGrid(Grid grid);
    // Replaces every row; no row is selected afterwards.
    void SetRows(const std::vector<QStringList>& rows);
    void AppendRow(const QStringList& cells);
    // The text of a cell, empty outside the list.
    QString Cell(int row, int column) const;
    // The selected row, -1 for none.
    int SelectedRow() const;

    // Called on a mouse press, before the list handles it.
    std::function<void()> pressed;
    // A heading was pressed.
    std::function<void(int column)> headerPressed;
    // A drag of a row begins: the source tag, or empty to refuse it.
    std::function<QString(int row)> dragRow;
    // Drag items of the editor's type dropped here; unset, the list takes none.
    std::function<void(const QMimeData& data)> dropped;

    // What a drag of that row carries, or null when the drag is refused.
    std::unique_ptr<QMimeData> DragData(int row);
    // The tag a drag item carries, empty when it is not the editor's.
    static QString TagOf(const QMimeData& data);

protected:
    void startDrag(Qt::DropActions actions) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool takes(const QMimeData* data) const;
    void colour(QTableWidgetItem& item, int column) const;

    Colours colours_;
};
