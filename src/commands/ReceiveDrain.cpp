/*
 * Applies the queued reports from the instrument under the send-suppression guard. Entries are
 * applied oldest first after repeats are merged. loadProgram only copies a stored program into the
 * edit buffer and shows it. PArMIDITimer_Action bounds one call by a deadline, and DrainAll runs
 * until the queue is empty.
 */
#include "commands/ReceiveDrain.h"

#include "core/Session.h"
#include "core/SharedState.h"
#include "editor/ProgramDisplay.h"
#include "midi/MidiMessages.h"
#include "midi/ReceivedChanges.h"
#include "params/ParameterRouting.h"

namespace ReceiveDrain {
namespace {
void loadProgram(int bank, int program) {
    using namespace SharedState;
    if (!InStore(bank, program)) return;
    EditBuffer.CopyFrom(Slot(bank, program));
    ProgramDisplay::Display(EditBuffer);
}
}

bool Drain(ReceivedChanges& queue, const TimeUp& timeUp) {
    // An empty queue returns at once, without merging and without setting the guard.
    if (queue.Count() == 0) return true;
    queue.Merge();
    // The guard lives for the whole loop, so the values applied below send nothing back to the
    // instrument.
    Session::SuppressSending guard;
    while (queue.Count() > 0) {
        if (queue.IsProgramChange(0)) loadProgram(queue.A(0), queue.B(0));
        else ParameterRouting::ReceiveNRPN(queue.A(0), queue.B(0));
        queue.Remove();
        // timeUp is asked only after an entry is removed, so every call makes progress even when
        // the deadline has already passed.
        if (timeUp && timeUp()) break;
    }
    return queue.Count() == 0;
}

bool PArMIDITimer_Action() {
    // The deadline is fixed once, TurnBudget (8 ms) after the start, and is not renewed per entry.
    const auto end = std::chrono::steady_clock::now() + TurnBudget;
    return Drain(MidiMessages::ReceivedQueue, [end] { return std::chrono::steady_clock::now() >= end; });
}

void DrainAll() { Drain(MidiMessages::ReceivedQueue); }
}
