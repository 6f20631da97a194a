// The bank file: refused with a reason and the bank untouched, or every slot
// holding a whole program, the skipped ones as they were.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "FuzzStores.h"
#include "core/Declaration_Module.h"
#include "files/VEV_FileL_Module.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        Fuzz::UseDesktop();
        VEV_FileL_Module::PreLoad_App();
        return true;
    }();
    (void)ready;
    const int bank = static_cast<int>(size % 3);
    const auto before = Declaration_Module::EVL_PROG[static_cast<std::size_t>(bank)];
    const VEV_FileL_Module::ReadResult result = VEV_FileL_Module::Load_Program_Bank({data, size}, bank);
    const auto& after = Declaration_Module::EVL_PROG[static_cast<std::size_t>(bank)];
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
