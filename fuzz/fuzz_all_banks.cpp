// The all-banks layout, as a .zuz file and as the bank data file read at
// start-up: a .zuz file is taken exactly when it is a whole container, and
// after either read every slot holds a whole program.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "FuzzStores.h"
#include "core/Declaration_Module.h"
#include "files/VEV_FileL_Module.h"

namespace {
void everySlotWhole() {
    for (const auto& bank : Declaration_Module::EVL_PROG)
        for (const auto& program : bank)
            if (!program.OK()) std::abort();
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::UseDesktop();
    const std::span<const std::uint8_t> bytes(data, size);
    const std::string damage = VEV_FileL_Module::AllBanksDamage(bytes);
    const VEV_FileL_Module::ReadResult result = VEV_FileL_Module::Load_Zuziv_All(bytes);
    if (result.reason != damage) std::abort();
    if (result && VEV_FileL_Module::FormatZuziv().size() != VEV_FileL_Module::AllBanksBody) std::abort();
    VEV_FileL_Module::PreLoad_App(bytes);
    everySlotWhole();
    return 0;
}
