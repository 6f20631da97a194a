#pragma once
// The drain of what the instrument reported: every queued parameter pair and
// program change is applied in arrival order, shown and stored, and nothing is
// sent back. A timer of a non-window object runs it 10 ms after an arrival, so
// no window's life decides whether queued entries are applied.
#include <chrono>
#include <functional>

class ReceivedChanges;

namespace ReceiveDrain {
// How long one drain may run before it leaves the rest to the next turn of the
// event loop, so that painting and input go on under a flood.
inline constexpr std::chrono::milliseconds TurnBudget{8};
// Asked after each entry; true ends the drain there.
using TimeUp = std::function<bool()>;

// Merges repeated pairs (ReceivedChanges::Merge), then applies and removes entries,
// oldest first, with the re-entry guard set: a pair goes to the model's receive
// path; a program change copies the program it selected from the banks in
// memory into the edit buffer and shows it (no request goes to the instrument).
// A program change outside the store is dropped. At least one entry is applied
// before timeUp is asked; without one everything is. True when the queue is empty.
bool Drain(ReceivedChanges& queue, const TimeUp& timeUp = {});
// The drain timer's action: drains MidiMessages::ReceivedQueue for at most TurnBudget.
// True when nothing is left.
bool PArMIDITimer_Action();
// Drains MidiMessages::ReceivedQueue whole, now.
void DrainAll();
}
