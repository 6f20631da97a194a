#include "core/ZZZZZ.h"

#include "core/Declaration_Module.h"
#include "core/Declarations.h"
#include "core/Program_Module.h"
#include "core/VEV_Zip.h"
#include "midi/MIDI_Module.h"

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

namespace {
SendHooks hooks;
}

void SetSendHooks(SendHooks newHooks) { hooks = std::move(newHooks); }

void Send_Write_Program(const Zuziv_program& program, int bank, int number) {
    if (!Declaration_Module::InStore(bank, number)) return;
    Declaration_Module::MIDIOutXBuffer = Format_Zuziv_Program(program, bank, number);
    PUSHpr(program, bank, number);
    if (hooks.BankList) hooks.BankList(bank, number);
    MIDI_Module::Send_sysex(true, Declaration_Module::MIDIOutXBuffer);
}

void Send_Edit_Program(const Zuziv_program& program, bool display) {
    Declaration_Module::MIDIOutXBuffer = Format_Zuziv_Program_Edit(program);
    if (display) Declaration_Module::EVL_EDIT.Display(false);
    if (!Program_Module::E_FIX) {
        MIDI_Module::Send_sysex(true, Declaration_Module::MIDIOutXBuffer);
    } else if (hooks.Send_Param_Bulk) {
        constexpr int LastParameter = 383;
        hooks.Send_Param_Bulk(program, 0, LastParameter);
    }
}

void PUSHpr(const Zuziv_program& program, int bank, int number) {
    if (!Declaration_Module::InStore(bank, number)) return;
    Declaration_Module::Slot(bank, number).CopyFrom(program);
}

}
