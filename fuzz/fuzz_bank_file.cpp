// The bank file: refused with a reason and the bank untouched, or every slot
// holding a whole program, the skipped ones as they were.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "FuzzStores.h"
#include "core/SharedState.h"
#include "files/FileFormats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        Fuzz::UseDesktop();
        FileFormats::LoadBankData();
        return true;
    }();
    (void)ready;
    const int bank = static_cast<int>(size % 3);
    const auto before = SharedState::Banks[static_cast<std::size_t>(bank)];
    const FileFormats::ReadResult result = FileFormats::Load_Program_Bank({data, size}, bank);
    const auto& after = SharedState::Banks[static_cast<std::size_t>(bank)];
    if (!result && (result.reason.empty() || after != before)) std::abort();
    if (result.skipped < 0 || result.skipped >= 128) std::abort();
    int changed = 0;
    for (std::size_t slot = 0; slot < after.size(); ++slot) {
        if (!after[slot].OK()) std::abort();
        if (after[slot] != before[slot]) ++changed;
    }
    if (changed > 128 - result.skipped) std::abort();
    return 0;
}
