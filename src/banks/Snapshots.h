#pragma once
// The snapshots: copies of the edit buffer taken while editing, kept for the
// run in the order they were taken. Snapshot i is row i of the "Snapshots"
// list, numbered i + 1. Every entry owns its copy; an entry whose block is not
// whole is kept as it came, and the list's commands skip it.
#include <string>
#include <vector>

#include "core/Outlet.h"
#include "core/Zuziv_program.h"
#include "files/FileLinks.h"

namespace Snapshots {
// One row of the list: the number (index + 1), the 16 name bytes as stored and
// the category name.
struct SnapRow {
    std::string number;
    std::string name;
    std::string category;
    friend bool operator==(const SnapRow&, const SnapRow&) = default;
};

// The "Snapshots" window as the store and the list's commands reach it; every
// default does nothing. The list is reached only once the window was opened
// (SharedState::SnapshotsOpen).
class SnapshotsView {
public:
    virtual ~SnapshotsView() = default;
    // Appends a row at the end of the list.
    virtual void AddRow(const SnapRow& /*row*/) {}
    // Rewrites an existing row.
    virtual void WriteRow(int /*index*/, const SnapRow& /*row*/) {}
    virtual void ClearRows() {}
    virtual void ShowStatus(const std::string& /*text*/) {}
    // Starts, or starts again, the status line's one-shot timer; when it fires
    // the window calls SnapshotsCommands::TimerStat_Action.
    virtual void StartStatusTimer(int /*milliseconds*/) {}
    // The platform's alert sound: one for each snapshot added.
    virtual void Beep() {}
};

// The snapshots in the order added.
extern std::vector<Zuziv_program> SnapPrg;

int SnapPrgCount();
// Appends a copy of the program, adds its row to the open list and beeps.
void AddSnapShot(const Zuziv_program& program);
// The snapshot at the index, or null outside the list.
const Zuziv_program* Snapshot(int index);
Zuziv_program* MutableSnapshot(int index);
// A listed snapshot with a whole 256-byte block: the one the commands act on.
bool Valid(int index);
// The row of a listed snapshot; an empty row outside the list.
SnapRow Row(int index);
// Rewrites the row of a listed snapshot in the open list.
void SnapList(int index);
// Empties the store and the list, without asking.
void Clear();

// The snapshots as the snapshot file reader and writer see them.
class SnapshotFiles : public UserFiles::SnapshotStore {
public:
    int Count() const override;
    // An empty program outside the list.
    const Zuziv_program& Snapshot(int index) const override;
    void AddSnapShot(const Zuziv_program& program) override;
};

void Reset();
}

namespace Outlets {
extern Outlet<Snapshots::SnapshotsView> SnapshotsWindow;
}
