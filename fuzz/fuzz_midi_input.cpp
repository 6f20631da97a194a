// The MIDI input from all three ports. Each chunk starts with a control byte:
// its low two bits pick the port (keyboard, virtual input, instrument), the
// rest the length of the block in steps of 5 bytes. Run with a length limit
// above 1 MiB (scripts/fuzz.sh does) so that inputs can pass the System
// Exclusive cap; the queue's cap on forwarded bytes and the open message's cap
// hold whatever arrives.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/Session.h"
#include "midi/MidiInput.h"
#include "midi/MidiMessages.h"

namespace {
void check() {
    if (MidiMessages::SysexBeingCollected.Pending().size() > MidiStream::SysexAssembler::Cap) std::abort();
    if (MidiMessages::Output().ForwardedPending() > OutputQueue::ForwardedByteLimit) std::abort();
    if (Session::SendSuppressed) std::abort();
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MidiMessages::Reset();
    KeyboardInput keyboard;
    VirtualInput virtualInput;
    MidiMessages::ForwardSystem = size % 2 == 1;
    MidiMessages::VirtualSysex = size % 4 >= 2;
    std::span<const std::uint8_t> rest(data, size);
    while (!rest.empty()) {
        const std::uint8_t control = rest[0];
        rest = rest.subspan(1);
        const std::size_t length = std::min<std::size_t>(rest.size(), (control >> 2) * 5u);
        const MidiPorts::Bytes block(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(length));
        rest = rest.subspan(length);
        switch (control & 3) {
        case 0: keyboard.Event_Read({block}); break;
        case 1: virtualInput.Event_Read({block}); break;
        default: MidiMessages::SysexFilter(block); break;
        }
        check();
    }
    MidiMessages::Reset();
    return 0;
}
