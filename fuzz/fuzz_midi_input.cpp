// The MIDI input from all three ports. Each chunk starts with a control byte:
// its low two bits pick the port (keyboard, virtual input, instrument), the
// rest the length of the block in steps of 5 bytes; length 0 repeats the last
// block 4,096 times, so short inputs reach the 1 MiB System Exclusive cap.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/Declarations.h"
#include "midi/MIDI_Input.h"
#include "midi/MIDI_Module.h"

namespace {
constexpr int Repeats = 4096;

void check() {
    if (MIDI_Module::sMIDIMes.Pending().size() > MidiStream::SysexAssembler::Cap) std::abort();
    if (MIDI_Module::Output().ForwardedPending() > OutputQueue::ForwardedByteLimit) std::abort();
    if (Declarations::GONOT) std::abort();
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MIDI_Module::Reset();
    MIDIInPortKbdClass keyboard;
    MIDIInVirtual virtualInput;
    MIDI_Module::ClockOn = size % 2 == 1;
    MIDI_Module::VsysexOn = size % 4 >= 2;
    std::span<const std::uint8_t> rest(data, size);
    MidiPorts::Bytes block;
    while (!rest.empty()) {
        const std::uint8_t control = rest[0];
        rest = rest.subspan(1);
        const std::size_t length = std::min<std::size_t>(rest.size(), (control >> 2) * 5u);
        const int times = control == 0x03 ? Repeats : 1;
        if (control != 0x03) block.assign(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(length));
        rest = rest.subspan(length);
        for (int k = 0; k < times; ++k) {
            switch (control & 3) {
            case 0: keyboard.Event_Read({block}); break;
            case 1: virtualInput.Event_Read({block}); break;
            default: MIDI_Module::SysexFilter(block); break;
            }
        }
        check();
    }
    MIDI_Module::Reset();
    return 0;
}
