/*
 * Keeps the snapshots in one vector and mirrors changes to the "Snapshots" list through
 * Outlets::SnapshotsWindow. Lookups check the index against the vector, so callers get null
 * instead of an element out of range. Rows are pushed only once SnapshotsOpen is 1, while the beep
 * and the clearing of rows always go out.
 */
#include "banks/Snapshots.h"

#include "core/Categories.h"
#include "core/SharedState.h"

namespace Snapshots {
std::vector<Zuziv_program> SnapPrg;

namespace {
bool listed(int index) { return index >= 0 && index < SnapPrgCount(); }
bool listShown() { return SharedState::SnapshotsOpen == 1; }
}

int SnapPrgCount() { return static_cast<int>(SnapPrg.size()); }

void AddSnapShot(const Zuziv_program& program) {
    SnapPrg.push_back(program);
    // The new row's index is the last element's, so the first snapshot shows as number "1".
    if (listShown()) Outlets::SnapshotsWindow->AddRow(Row(SnapPrgCount() - 1));
    Outlets::SnapshotsWindow->Beep();
}

// Pointers handed out here stay valid only until the vector grows or is cleared.
const Zuziv_program* Snapshot(int index) { return listed(index) ? &SnapPrg[static_cast<std::size_t>(index)] : nullptr; }

Zuziv_program* MutableSnapshot(int index) {
    return listed(index) ? &SnapPrg[static_cast<std::size_t>(index)] : nullptr;
}

bool Valid(int index) {
    const Zuziv_program* snapshot = Snapshot(index);
    return snapshot && snapshot->OK();
}

SnapRow Row(int index) {
    const Zuziv_program* snapshot = Snapshot(index);
    if (!snapshot) return {};
    return {std::to_string(index + 1), snapshot->Name(), ProgramLibrary::CategoryName(snapshot->Cat())};
}

void SnapList(int index) {
    if (listed(index) && listShown()) Outlets::SnapshotsWindow->WriteRow(index, Row(index));
}

void Clear() {
    SnapPrg.clear();
    Outlets::SnapshotsWindow->ClearRows();
}

int SnapshotFiles::Count() const { return SnapPrgCount(); }

const Zuziv_program& SnapshotFiles::Snapshot(int index) const {
    const Zuziv_program* snapshot = Snapshots::Snapshot(index);
    return snapshot ? *snapshot : UserFiles::NoProgram();
}

void SnapshotFiles::AddSnapShot(const Zuziv_program& program) { Snapshots::AddSnapShot(program); }

// Empties the store only; unlike Clear, it leaves the list's rows alone.
void Reset() { SnapPrg.clear(); }
}
