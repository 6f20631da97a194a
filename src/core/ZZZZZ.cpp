/*
 * Builds the two dumps of a program, framed by the header model Declarations gives at the time of
 * the call, and asks the user questions through Outlets::Messages, keeping each answer in
 * Declaration_Module::OKSelect for code that reads it afterwards.
 */
#include "core/ZZZZZ.h"

#include "core/Asker.h"
#include "core/Declaration_Module.h"
#include "core/Declarations.h"
#include "core/Sysex.h"
#include "core/Trace.h"

namespace ZZZZZ {
std::vector<std::uint8_t> Format_Zuziv_Program(const Zuziv_program& program, int bank, int number) {
    return Sysex::BuildProgramDump(Declarations::HeaderModel(), bank, number, program.Data());
}

std::vector<std::uint8_t> Format_Zuziv_Program_Edit(const Zuziv_program& program) {
    std::vector<std::uint8_t> dump = Sysex::BuildEditBufferDump(Declarations::HeaderModel(), program.Data());
    if (Declarations::Debugon) Outlets::Trace->PrintXS(dump);
    return dump;
}

void MOKBox(const std::string& text) { Declaration_Module::OKSelect = Outlets::Messages->Ask(text); }

void MqBOX(const std::string& text) {
    Declaration_Module::OKSelect = 0;
    MOKBox(text);
}
}
