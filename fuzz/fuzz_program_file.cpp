// The single program file: refused with a reason, or one whole program, of
// either model, sent to the instrument.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "FuzzStores.h"
#include "files/FileFormats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzz::Programs programs;
    Fuzz::UseDesktop();
    Outlets::FilePrograms.Set(&programs);
    programs.sent.clear();
    const FileFormats::ReadResult result = FileFormats::Filter_Program_Single({data, size});
    if (result.WasTaken() != (programs.sent.size() == 1) || result.WasTaken() == !result.reason.empty()) std::abort();
    if (size > FileFormats::LargestProgramFile && result) std::abort();
    return 0;
}
