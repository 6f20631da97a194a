// The MIDI settings file qelzuzmid.ini: any text is taken without harm, and the
// file written from what was taken reads back to the same file.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "midi/MidiMessages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MidiMessages::Reset();
    MidiMessages::ApplyMIDISettings(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string written = MidiMessages::FormatMIDISettings();
    MidiMessages::ApplyMIDISettings(written);
    if (MidiMessages::FormatMIDISettings() != written) std::abort();
    return 0;
}
