// The all-banks layout, as a .zuz file and as the bank data file read at
// start-up: a .zuz file is taken exactly when it is a whole container, and
// after either read every slot holds a whole program.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "FuzzStores.h"
#include "core/SharedState.h"
#include "files/FileFormats.h"

namespace {
void everySlotWhole() {
    for (const auto& bank : SharedState::Banks)
        for (const auto& program : bank)
            if (!program.OK()) std::abort();
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::UseDesktop();
    const std::span<const std::uint8_t> bytes(data, size);
    const std::string damage = FileFormats::AllBanksDamage(bytes);
    const FileFormats::ReadResult result = FileFormats::Load_Zuziv_All(bytes);
    if (result.reason != damage) std::abort();
    if (result && FileFormats::FormatZuziv().size() != FileFormats::AllBanksBody) std::abort();
    FileFormats::LoadBankData(bytes);
    everySlotWhole();
    return 0;
}
