#include "core/ZZZZZ.h"

#include "core/Declarations.h"
#include "core/Sysex.h"

namespace ZZZZZ {
std::vector<std::uint8_t> Format_Zuziv_Program(const Zuziv_program& program, int bank, int number) {
    return Sysex::BuildProgramDump(Declarations::HeaderModel(), bank, number, program.Data());
}

std::vector<std::uint8_t> Format_Zuziv_Program_Edit(const Zuziv_program& program) {
    return Sysex::BuildEditBufferDump(Declarations::HeaderModel(), program.Data());
}
}
