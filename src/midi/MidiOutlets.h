#pragma once
// What the MIDI layer reaches of what is built above it: the virtual piano, the
// MIDI Setup window, the drain timer, and where received program changes and
// dumps go. Every default does nothing, so the layer runs alone in tests.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Outlet.h"
#include "midi/PortService.h"

// The virtual piano's keys, lit by the notes the instrument plays.
class PianoLights {
public:
    virtual ~PianoLights() = default;
    // True once the virtual piano window has been opened.
    virtual bool PianoOpened() const { return false; }
    virtual void PianoNoteOn(int /*note*/) {}
    virtual void PianoNoteOff(int /*note*/) {}
};

// The MIDI Setup window. Its status and channel reach it only while it exists.
class MidiSetupView {
public:
    virtual ~MidiSetupView() = default;
    virtual void ShowSetupStatus(const std::string& /*text*/) {}
    virtual void ShowSetupWindow() {}
    // Selects the channel pop-up's row (0 all channels, 1-16) without acting on it.
    virtual void ShowSetupChannel(int /*row*/) {}
};

// The one-shot timer that drains the received parameters 10 ms after an arrival.
class DrainTimer {
public:
    virtual ~DrainTimer() = default;
    virtual void Start() {}
    // Applies everything queued at once: before a dump, which must have the last
    // word, and when the queue is full.
    virtual void DrainNow() {}
};

// Bank select and program change from the instrument.
class ProgramChangeSink {
public:
    virtual ~ProgramChangeSink() = default;
    virtual void BankSelect(int /*bank*/) {}
    virtual void ProgramChange(int /*program*/) {}
};

// Complete received System Exclusive messages of the instrument's protocol.
class DumpSink {
public:
    virtual ~DumpSink() = default;
    virtual void Take(const std::vector<std::uint8_t>& /*message*/) {}
};

namespace Outlets {
extern Outlet<MidiPorts::PortService, MidiPorts::NoPorts> Ports;
extern Outlet<PianoLights> Piano;
extern Outlet<MidiSetupView> MidiSetup;
extern Outlet<DrainTimer> ReceiveDrain;
extern Outlet<ProgramChangeSink> ProgramChanges;
// Program (02) and edit-buffer (03) dumps of either model.
extern Outlet<DumpSink> ProgramDumps;
// The global dump (0F) of either model.
extern Outlet<DumpSink> GlobalDump;
}
