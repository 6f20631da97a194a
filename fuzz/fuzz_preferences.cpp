// The preferences file zuzprf.ini: any text is taken without harm, and the
// file written from what was taken reads back to the same file.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/Pref_Module.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Pref_Module::Reset();
    Pref_Module::ApplyPref(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string written = Pref_Module::FormatPref();
    Pref_Module::ApplyPref(written);
    if (Pref_Module::FormatPref() != written) std::abort();
    return 0;
}
