#pragma once
// Lists that show whole rows: a list's height is its frame and heading, then
// as many whole rows as the room allows, so no row is ever cut at its bottom.
#include <QAbstractItemView>

namespace ListRows {
// The list's own height above and below its rows: frame, heading row, and a
// horizontal scroll bar that is always shown.
int Chrome(const QAbstractItemView& list);
// The height, at most room (or the chrome alone), that shows whole rows of rowHeight.
int FittedHeight(const QAbstractItemView& list, int rowHeight, int room);
// The height that shows exactly rows rows.
int HeightFor(const QAbstractItemView& list, int rowHeight, int rows);
}
