/*
 * Builds the outgoing program and edit-buffer dumps from a program's data, using the model byte of
 * Session's header. It also asks questions through the shared message window and leaves the answer
 * in SharedState::LastAnswer.
 */
#include "core/SentDumps.h"

#include "core/Asker.h"
#include "core/Session.h"
#include "core/SharedState.h"
#include "core/Sysex.h"
#include "core/Trace.h"

namespace SentDumps {
std::vector<std::uint8_t> Format_Zuziv_Program(const Zuziv_program& program, int bank, int number) {
    // Until Session::BuildSysexHeader has run, HeaderModel gives 0, and that becomes the dump's
    // model byte.
    return Sysex::BuildProgramDump(Session::HeaderModel(), bank, number, program.Data());
}

std::vector<std::uint8_t> Format_Zuziv_Program_Edit(const Zuziv_program& program) {
    std::vector<std::uint8_t> dump = Sysex::BuildEditBufferDump(Session::HeaderModel(), program.Data());
    if (Session::TraceOn) Outlets::Trace->SentLine(dump);
    return dump;
}

void AskShared(const std::string& text) { SharedState::LastAnswer = Outlets::Messages->Ask(text); }

void AskSharedCleared(const std::string& text) {
    SharedState::LastAnswer = 0;
    AskShared(text);
}
}
