// The banks' outlets, in one object file so that every one of them exists
// whenever the snapshot store is linked in.
#include "banks/RenameEdit.h"
#include "banks/Snapshots.h"

namespace Outlets {
Outlet<Snapshots::SnapshotsView> SnapshotsWindow{"snapshots window"};
Outlet<LibraryNameRow> RenamedLibraryRow{"renamed library row"};
}
