#include "core/ZZZZZ.h"

#include "core/Declarations.h"
#include "core/VEV_Zip.h"

namespace ZZZZZ {

std::vector<std::uint8_t> Format_Zuziv_Program(const Zuziv_program& program, int bank, int number) {
    std::vector<std::uint8_t> dump = Declarations::QHEAD;
    dump.reserve(ProgramDumpSize);
    dump.push_back(CommandProgramDump);
    dump.push_back(static_cast<std::uint8_t>(bank & 0x7F));
    dump.push_back(static_cast<std::uint8_t>(number & 0x7F));
    const auto packed = VEV_Zip::PackData(program.Data());
    dump.insert(dump.end(), packed.begin(), packed.end());
    dump.push_back(0xF7);
    return dump;
}

std::vector<std::uint8_t> Format_Zuziv_Program_Edit(const Zuziv_program& program) {
    std::vector<std::uint8_t> dump = Declarations::QHEAD;
    dump.reserve(EditBufferDumpSize);
    dump.push_back(CommandEditBufferDump);
    const auto packed = VEV_Zip::PackData(program.Data());
    dump.insert(dump.end(), packed.begin(), packed.end());
    dump.push_back(0xF7);
    return dump;
}

}
