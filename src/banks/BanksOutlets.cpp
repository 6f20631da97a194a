// The banks' outlets, in one object file so that every one of them exists
// whenever the snapshot store is linked in.
#include "banks/QSnapShots.h"
#include "banks/RenameEdit.h"

namespace Outlets {
Outlet<QSnapShots::SnapshotsView> SnapshotsWindow{"snapshots window"};
Outlet<LibraryNameRow> RenamedLibraryRow{"renamed library row"};
}
