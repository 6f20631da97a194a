/*
 * Turns bytes read from the three inputs into actions. Instrument packets go through SysexFilter,
 * which strips real-time bytes and feeds System Exclusive to a shared assembler whose complete
 * messages go to DispatchSysex. Otherwise it handles one ordinary message per block: controllers
 * build parameter/value pairs for the received queue, program changes go to
 * Outlets::ProgramChanges and notes to the virtual piano. The keyboard and virtual inputs instead
 * walk each packet into messages and forward them.
 */
#include "midi/MidiInput.h"

#include <algorithm>
#include <iterator>

#include "core/Session.h"
#include "core/Sysex.h"
#include "core/Trace.h"
#include "midi/BadMidi.h"
#include "midi/Channel.h"
#include "midi/InstrumentProtocol.h"
#include "midi/MidiMessages.h"
#include "midi/MidiOutlets.h"

namespace {
using namespace MidiMessages;

constexpr std::uint8_t ControllerNrpnHigh = 99;
constexpr std::uint8_t ControllerNrpnLow = 98;
constexpr std::uint8_t ControllerDataHigh = 6;
constexpr std::uint8_t ControllerDataLow = 38;
constexpr std::uint8_t ControllerBankSelect = 32;

bool isController(std::uint8_t status) { return (status & 0xF0) == 0xB0; }
bool isRealTime(std::uint8_t byte) { return byte >= 0xF8; }

// PAR_MSB, PAR_LSB and VAL_MSB persist between calls, and only controller 38 queues. Example:
// 99=1, 98=5, 6=0, 38=64 queue parameter 1*128+5 = 133 with value 64.
void controller(std::uint8_t number, std::uint8_t value) {
    switch (number) {
    case ControllerNrpnHigh: PAR_MSB = value; break;
    case ControllerNrpnLow: PAR_LSB = value; break;
    case ControllerDataHigh: VAL_MSB = value; break;
    case ControllerDataLow:
        // A pair is queued with whatever halves arrived last.
        VAL_LSB = value;
        QueuePair(PAR_MSB * 128 + PAR_LSB, VAL_MSB * 128 + VAL_LSB);
        break;
    case ControllerBankSelect: Outlets::ProgramChanges->BankSelect(value); break;
    default: break;
    }
}

// An unfinished System Exclusive message from the instrument, dropped.
void reportDropped(MidiStream::SysexAssembler::Drop why, std::uint8_t status) {
    using Drop = MidiStream::SysexAssembler::Drop;
    switch (why) {
    case Drop::TooLong:
        BadMidi::Report(BadMidi::Kind::TooLong, "System Exclusive longer than 1 MiB");
        break;
    case Drop::NeverEnded:
        BadMidi::Report(BadMidi::Kind::NeverEnded, "System Exclusive without F7 before the next F0");
        break;
    case Drop::CutShort:
        BadMidi::Report(BadMidi::Kind::CutShort, "System Exclusive cut short by " + Sysex::Hex(status));
        break;
    }
}

// Notes light the virtual piano on the editor's channel once it has been opened;
// a note-on with velocity 0 is a note-off.
void showNote(MidiStream::Block message) {
    PianoLights& piano = Outlets::Piano.Get();
    // The low nibble of the status byte is the channel, compared with PlayedNotes::ChannelBits.
    if (message.size() < 3 || !piano.PianoOpened() || (message[0] & 0x0F) != PlayedNotes::ChannelBits()) return;
    const bool on = (message[0] & 0xF0) == 0x90 && message[2] > 0;
    if (on) piano.PianoNoteOn(message[1]);
    else piano.PianoNoteOff(message[1]);
}
}

namespace MidiMessages {

void SysexFilter(MidiStream::Block block) {
    // The trace gets the block as received, real-time bytes included.
    if (Session::TraceOn) Outlets::Trace->SentLine(block);
    // Real-time bytes may stand anywhere, even between a status byte and its
    // data; none of them asks anything of the editor, so they are taken out.
    MidiStream::Bytes withoutRealTime;
    if (std::any_of(block.begin(), block.end(), isRealTime)) {
        withoutRealTime.reserve(block.size());
        std::copy_if(block.begin(), block.end(), std::back_inserter(withoutRealTime),
                     [](std::uint8_t byte) { return !isRealTime(byte); });
        // From here, block views withoutRealTime, which outlives the loop below.
        block = withoutRealTime;
    }
    while (!block.empty()) {
        const std::uint8_t first = block[0];
        if (MidiStream::IsSysexByte(first)) {
            // Feed returns how many bytes it took, and the loop goes on with whatever is left.
            block = block.subspan(SysexBeingCollected.Feed(block, InstrumentProtocol::DispatchSysex, reportDropped));
            continue;
        }
        // Any other status byte ends an unfinished System Exclusive message, so
        // data arriving after it cannot be glued onto that message.
        if (SysexBeingCollected.InMessage()) reportDropped(MidiStream::SysexAssembler::Drop::CutShort, first);
        SysexBeingCollected.Clear();
        switch (first & 0xF0) {
        case 0xB0:
            // A longer block is read as three-byte controller messages; a block shorter than three
            // bytes is ignored.
            if (block.size() > 3) SplitControllers(block);
            else if (block.size() == 3) controller(block[1], block[2]);
            break;
        case 0xC0:
            if (block.size() >= 2) Outlets::ProgramChanges->ProgramChange(block[1]);
            break;
        case 0x80:
        case 0x90: showNote(block); break;
        default: break;  // pressure, pitch bend and system messages are not used
        }
        // Only the first non-System Exclusive message of a block is handled; apart from the
        // controller triples above, the bytes after it are not looked at.
        return;
    }
}

void SplitControllers(MidiStream::Block block) {
    // Each step takes a whole triple; a triple with another status is skipped and a tail of one or
    // two bytes is ignored, so 7 bytes give triples at 0 and 3 and drop byte 6.
    for (std::size_t at = 0; at + 3 <= block.size(); at += 3)
        if (isController(block[at])) controller(block[at + 1], block[at + 2]);
}

void QueuePair(int parameter, int value) {
    // A full queue is drained at once before adding, then the one-shot timer is started.
    if (!ReceivedQueue.MakeRoom()) Outlets::ReceiveDrain->DrainNow();
    ReceivedQueue.Add(parameter, value);
    Outlets::ReceiveDrain->Start();
}

void QueueProgramChange(int bank, int program) {
    if (!ReceivedQueue.MakeRoom()) Outlets::ReceiveDrain->DrainNow();
    ReceivedQueue.AddProgramChange(bank, program);
    Outlets::ReceiveDrain->Start();
}
}

void InstrumentInput::Event_Read(const MidiPorts::PacketList& packets) {
    for (const auto& packet : packets) MidiMessages::SysexFilter(packet);
}

void KeyboardInput::Event_Read(const MidiPorts::PacketList& packets) {
    const auto forwardSysex = [](const MidiStream::Bytes& message) { MidiMessages::Forward_sysex(true, message); };
    for (const auto& packet : packets) {
        // sysex_ keeps an unfinished System Exclusive message from one packet to the next.
        MidiStream::WalkMessages(packet, sysex_, forwardSysex, [](MidiStream::Block message) {
            // System messages from F1 up pass only while ForwardSystem is set.
            if (message[0] >= 0xF1 && !MidiMessages::ForwardSystem) return;
            MidiMessages::Forward_Message(true, message);
            // Masking with 0xE0 matches both 0x8n and 0x9n, so note-offs and note-ons both reach
            // showNote.
            if ((message[0] & 0xE0) == 0x80) showNote(message);
        });
    }
}

void VirtualInput::Event_Read(const MidiPorts::PacketList& packets) {
    const auto forwardSysex = [](const MidiStream::Bytes& message) {
        // System Exclusive from the virtual input is forwarded only while VirtualSysex is set, and
        // its notes never light the piano.
        if (MidiMessages::VirtualSysex) MidiMessages::Forward_sysex(false, message);
    };
    for (const auto& packet : packets) {
        MidiStream::WalkMessages(packet, VMIDIMes, forwardSysex, [](MidiStream::Block message) {
            if (message[0] >= 0xF1 && !MidiMessages::ForwardSystem) return;
            MidiMessages::Forward_Message(false, message);
        });
    }
}
