#pragma once
// What arrives on the three inputs. The instrument's input is parsed: NRPN
// controllers become (parameter, value) pairs for the drain, bank select and
// program change are noted, notes light the virtual piano, and System Exclusive
// is collected up to F7 and dispatched. The controller keyboard and the virtual
// input are forwarded to the instrument, each message with its own length
// (running status within a packet is read), behind the editor's own messages'
// cap on forwarded ones. Every handler runs on the event thread.
#include "midi/MidiStream.h"
#include "midi/PortService.h"

namespace MidiMessages {
// Parses one block from the instrument, by its first byte. There is no running
// status. A System Exclusive block may end one message and start the next.
// Real-time bytes are taken out first, wherever they stand; a block starting
// with any other status byte ends an unfinished System Exclusive message.
void SysexFilter(MidiStream::Block block);
// A block of several controller messages, read as three-byte groups; groups
// that are not controller messages and a cut-off tail are skipped.
void SplitControllers(MidiStream::Block block);

// A received pair or program change into ReceivedQueue, and the drain timer started. A
// full queue is drained at once first: nothing the instrument sent is dropped.
void QueuePair(int parameter, int value);
void QueueProgramChange(int bank, int program);
}

// The instrument's input port.
class InstrumentInput {
public:
    void Event_Read(const MidiPorts::PacketList& packets);
};

// The controller keyboard's input port: thru to the instrument, echoed.
class KeyboardInput {
public:
    void Event_Read(const MidiPorts::PacketList& packets);

private:
    MidiStream::SysexAssembler sysex_;
};

// The virtual destination "Zuziv V-Input Port": thru to the instrument, not echoed.
class VirtualInput {
public:
    void Event_Read(const MidiPorts::PacketList& packets);

private:
    // System Exclusive is collected here and forwarded whole, only while VirtualSysex.
    MidiStream::SysexAssembler VMIDIMes;
};
