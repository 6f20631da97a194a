#pragma once
// A list of rows and columns as the banks' windows use it: the window paints
// each cell's background and picks its text colour, sees every mouse press on
// a cell before the list does, and hears of the selection only when the user
// moved it (a selection made by code is not reported). Texts are Latin-1.
#include <QTableWidget>
#include <functional>
#include <string>

class BankGrid : public QTableWidget {
    Q_OBJECT
public:
    // True when the press is handled by the window, so the list leaves it
    // alone and keeps its selection.
    using CellClick = std::function<bool(int row, int column, bool contextual)>;
    // Paints the cell's whole background; selected tells whether its row is.
    using CellBackground = std::function<void(QPainter& painter, const QRect& cell, int row, int column, bool selected)>;
    using CellText = std::function<QColor(int row, int column, bool selected)>;
    // Drawn over the cell's text.
    using CellOverlay = std::function<void(QPainter& painter, const QRect& cell, int row, int column)>;

    BankGrid(int columns, int rowHeight, int fontSize, QWidget* parent);

    void SetCellClick(CellClick click) { click_ = std::move(click); }
    void SetPainting(CellBackground background, CellText text, CellOverlay overlay = {});

    // Makes the list hold exactly that many rows, all cells empty.
    void SetRowCount(int rows);
    void SetCell(int row, int column, const std::string& text);
    std::string Cell(int row, int column) const;
    // Appends a row and returns its index.
    int AddRow();

    // The selected row, -1 for none.
    int ListIndex() const;
    // Selects a row (-1 clears the selection) and brings it into view; the
    // list does not report it as a change.
    void SelectRow(int row);

    // The screen rectangle of a cell, for tests and for the window's pop-ups.
    QRect CellRect(int row, int column) const;

signals:
    // The user moved the selection; -1 when the list has none.
    void SelectionMoved(int row);
    // Text typed into a cell being edited in place, at each change.
    void CellTextEdited(int row, int column, const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    friend class BankGridDelegate;
    CellClick click_;
    CellBackground background_;
    CellText text_;
    CellOverlay overlay_;
    bool selecting_ = false;
};
