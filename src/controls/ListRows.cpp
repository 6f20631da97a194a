/*
 * Chrome adds up the list's fixed height, and FittedHeight and HeightFor add whole rows to it.
 */
#include "controls/ListRows.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTreeView>
#include <algorithm>

namespace ListRows {
int Chrome(const QAbstractItemView& list) {
    // A style sheet changes the frame and the heading only once it is applied.
    list.ensurePolished();
    int chrome = 2 * list.frameWidth();
    const QHeaderView* heading = nullptr;
    if (const auto* table = qobject_cast<const QTableView*>(&list)) heading = table->horizontalHeader();
    if (const auto* tree = qobject_cast<const QTreeView*>(&list)) heading = tree->header();
    // As the views lay their heading out.
    if (heading && !heading->isHidden()) chrome += std::max(heading->minimumHeight(), heading->sizeHint().height());
    // A scroll bar shown only when needed is not counted.
    if (list.horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) chrome += list.horizontalScrollBar()->sizeHint().height();
    return chrome;
}

int FittedHeight(const QAbstractItemView& list, int rowHeight, int room) {
    const int chrome = Chrome(list);
    // With chrome 30, rows of 20 and room 125, (125 - 30) / 20 = 4 rows give 110; room below the
    // chrome gives the chrome alone, and a row height of 0 never divides by zero.
    return chrome + std::max(0, (room - chrome) / std::max(1, rowHeight)) * rowHeight;
}

int HeightFor(const QAbstractItemView& list, int rowHeight, int rows) { return Chrome(list) + rows * rowHeight; }
}
