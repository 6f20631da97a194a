#include "commands/ProgramSend.h"

#include "commands/ProgramCommands.h"
#include "core/Declaration_Module.h"
#include "core/Program_Module.h"
#include "core/ZZZZZ.h"
#include "editor/ProgramDisplay.h"
#include "midi/MIDI_Module.h"

namespace ZZZZZ {
void Send_Write_Program(const Zuziv_program& program, int bank, int number) {
    if (!Declaration_Module::InStore(bank, number)) return;
    Declaration_Module::MIDIOutXBuffer = Format_Zuziv_Program(program, bank, number);
    PUSHpr(program, bank, number);
    Program_Module::BankList(bank, number);
    MIDI_Module::Send_sysex(true, Declaration_Module::MIDIOutXBuffer);
}

void Send_Edit_Program(const Zuziv_program& program, bool display) {
    Declaration_Module::MIDIOutXBuffer = Format_Zuziv_Program_Edit(program);
    if (display) ProgramDisplay::Display(Declaration_Module::EVL_EDIT);
    if (!Program_Module::E_FIX) {
        MIDI_Module::Send_sysex(true, Declaration_Module::MIDIOutXBuffer);
    } else {
        constexpr int LastParameter = 383;
        Program_Module::Send_Param_Bulk(program, 0, LastParameter);
    }
}

void PUSHpr(const Zuziv_program& program, int bank, int number) {
    if (!Declaration_Module::InStore(bank, number)) return;
    Declaration_Module::Slot(bank, number).CopyFrom(program);
}
}

void FileProgramCommands::Send_Edit_Program(const Zuziv_program& program) { ZZZZZ::Send_Edit_Program(program, true); }
void FileProgramCommands::BankList(int bank, int slot) { Program_Module::BankList(bank, slot); }
