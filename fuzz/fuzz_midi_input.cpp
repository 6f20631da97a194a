// The MIDI input from all three ports. The first byte of each chunk picks the
// port and the length of the block, so the fuzzer controls where packets split.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "midi/MIDI_Input.h"
#include "midi/MIDI_Module.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static MIDIInPortKbdClass keyboard;
    static MIDIInVirtual virtualInput;
    MIDI_Module::Reset();
    MIDI_Module::ClockOn = MIDI_Module::VsysexOn = size % 2 == 1;
    std::span<const std::uint8_t> rest(data, size);
    while (!rest.empty()) {
        const std::uint8_t control = rest[0];
        rest = rest.subspan(1);
        const std::size_t length = std::min<std::size_t>(rest.size(), (control & 0x3F) * 5u);
        const MidiPorts::Bytes block(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(length));
        rest = rest.subspan(length);
        switch (control >> 6) {
        case 0: keyboard.Event_Read({block}); break;
        case 1: virtualInput.Event_Read({block}); break;
        default: MIDI_Module::SysexFilter(block); break;
        }
        if (MIDI_Module::sMIDIMes.Pending().size() > MidiStream::SysexAssembler::Cap) std::abort();
    }
    MIDI_Module::Output().Clear();
    return 0;
}
