/*
 * Builds a program dump and sends it to the instrument, either into a bank slot or into its edit
 * buffer. The dump is always kept in SharedState::LastSysexBuilt before anything is sent. A bank
 * write also stores the program in memory and rewrites its list row before the dump goes out.
 * FileProgramCommands forwards the file readers' calls here, with the edit buffer shown again.
 */
#include "commands/ProgramSend.h"

#include "commands/ProgramCommands.h"
#include "core/CurrentProgram.h"
#include "core/SentDumps.h"
#include "core/SharedState.h"
#include "editor/ProgramDisplay.h"
#include "midi/MidiMessages.h"

namespace ProgramSend {
void Send_Write_Program(const Zuziv_program& program, int bank, int number) {
    if (!SharedState::InStore(bank, number)) return;
    // The memory slot and its row are updated before the sysex is sent, so the lists already show
    // the program as written.
    SharedState::LastSysexBuilt = SentDumps::Format_Zuziv_Program(program, bank, number);
    StoreInSlot(program, bank, number);
    ProgramCommands::BankList(bank, number);
    MidiMessages::Send_sysex(true, SharedState::LastSysexBuilt);
}

void Send_Edit_Program(const Zuziv_program& program, bool display) {
    // The dump is built even when parameters are sent one by one, so LastSysexBuilt always holds
    // the latest edit dump.
    SharedState::LastSysexBuilt = SentDumps::Format_Zuziv_Program_Edit(program);
    if (display) ProgramDisplay::Display(SharedState::EditBuffer);
    if (!CurrentProgram::EditSendsNrpn) {
        MidiMessages::Send_sysex(true, SharedState::LastSysexBuilt);
    } else {
        // Parameters 0 to 383 inclusive go out one by one through the same route as the panel
        // controls.
        constexpr int LastParameter = 383;
        ProgramCommands::Send_Param_Bulk(program, 0, LastParameter);
    }
}

void StoreInSlot(const Zuziv_program& program, int bank, int number) {
    if (!SharedState::InStore(bank, number)) return;
    SharedState::Slot(bank, number).CopyFrom(program);
}
}

void FileProgramCommands::Send_Edit_Program(const Zuziv_program& program) { ProgramSend::Send_Edit_Program(program, true); }
void FileProgramCommands::BankList(int bank, int slot) { ProgramCommands::BankList(bank, slot); }
