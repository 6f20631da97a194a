#pragma once
// Where the MIDI input hands what the instrument sends about programs: program
// and edit-buffer dumps, bank select and program change.
#include <cstdint>
#include <vector>

#include "midi/MidiOutlets.h"

namespace DumpIntake {
// One complete received program dump (300 bytes) or edit-buffer dump (298
// bytes), F0 to F7, of either model; the caller holds the re-entry guard.
// Outside a receive it becomes the edit buffer (a program dump also its bank
// slot and the current program); during a receive a program dump fills its
// slot and drives the receive. A message that is neither is reported on the
// status line ("Bad dump: ...") and changes nothing.
void TakeDump(const std::vector<std::uint8_t>& message);
}

class ProgramDumpIntake : public DumpSink {
public:
    void Take(const std::vector<std::uint8_t>& message) override { DumpIntake::TakeDump(message); }
};

// A bank select takes effect with the next program change; a program change
// makes that program current and queues it, in arrival order with the
// received parameters, for the drain.
class ProgramChangeIntake : public ProgramChangeSink {
public:
    void BankSelect(int bank) override;
    void ProgramChange(int program) override;
};
