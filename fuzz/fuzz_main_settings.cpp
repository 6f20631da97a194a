// The main settings file kestrune.ini: any text is taken without harm, and the
// file written from what was taken reads back to the same file.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/MainSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MainSettings::ResetIni();
    MainSettings::ApplyIni(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string written = MainSettings::FormatIni();
    MainSettings::ApplyIni(written);
    if (MainSettings::FormatIni() != written) std::abort();
    return 0;
}
