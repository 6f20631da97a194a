#pragma once
// The drain of what the instrument reported: every queued parameter pair and
// program change is applied in arrival order, shown and stored, and nothing is
// sent back. A timer of a non-window object runs it 10 ms after an arrival, so
// no window's life decides whether queued entries are applied.
class ColClass;

namespace ReceiveDrain {
// Applies and removes every entry, oldest first, with the re-entry guard set:
// a pair goes to the model's receive path; a program change copies the program
// it selected from the banks in memory into the edit buffer and shows it (no
// request goes to the instrument). A program change outside the store is dropped.
void Drain(ColClass& queue);
// The drain timer's action: drains MIDI_Module::PRMC.
void PArMIDITimer_Action();
}
