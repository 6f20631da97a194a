// The snapshot load: only whole programs arrive, and a snapshot file written
// from what was taken reads back the same, marker text in names or not.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "FuzzStores.h"
#include "files/FileFormats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzz::Library library;
    static Fuzz::Snapshots snapshots;
    static Fuzz::Answers answers;
    Fuzz::UseDesktop();
    Outlets::Library.Set(&library);
    Outlets::Snapshots.Set(&snapshots);
    Outlets::Messages.Set(&answers);
    library.Clear();
    snapshots.list.clear();
    const FileFormats::ReadResult result = FileFormats::Load_ProgramSnaps({data, size});
    if (result.skipped < 0 || (result.WasTaken() && !result.reason.empty())) std::abort();

    const auto taken = snapshots.list;
    const auto file = FileFormats::Save_SnapPrg();
    if (file.empty()) return 0;
    snapshots.list.clear();
    if (!FileFormats::Load_ProgramSnaps(file) || snapshots.list != taken) std::abort();
    return 0;
}
