#include "commands/ReceiveDrain.h"

#include "core/Declaration_Module.h"
#include "core/Declarations.h"
#include "editor/ProgramDisplay.h"
#include "midi/ColClass.h"
#include "midi/MIDI_Module.h"
#include "params/ModuleNew.h"

namespace ReceiveDrain {
namespace {
void loadProgram(int bank, int program) {
    using namespace Declaration_Module;
    if (!InStore(bank, program)) return;
    EVL_EDIT.CopyFrom(Slot(bank, program));
    ProgramDisplay::Display(EVL_EDIT);
}
}

bool Drain(ColClass& queue, const TimeUp& timeUp) {
    if (queue.Count() == 0) return true;
    queue.Merge();
    Declarations::ScopedGonot guard;
    while (queue.Count() > 0) {
        if (queue.IsProgramChange(0)) loadProgram(queue.A(0), queue.B(0));
        else ModuleNew::ReceiveNRPN(queue.A(0), queue.B(0));
        queue.Remove();
        if (timeUp && timeUp()) break;
    }
    return queue.Count() == 0;
}

bool PArMIDITimer_Action() {
    const auto end = std::chrono::steady_clock::now() + TurnBudget;
    return Drain(MIDI_Module::PRMC, [end] { return std::chrono::steady_clock::now() >= end; });
}

void DrainAll() { Drain(MIDI_Module::PRMC); }
}
