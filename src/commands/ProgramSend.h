#pragma once
// Programs to the instrument: into a bank slot, or into its edit buffer.
#include "core/Zuziv_program.h"
#include "files/FileLinks.h"

namespace ProgramSend {
// Writes the program into a bank slot of the instrument and of memory. A bank
// or number outside the store does nothing.
void Send_Write_Program(const Zuziv_program& program, int bank, int number);
// Sends the program to the instrument's edit buffer: one dump, or parameter by
// parameter while CurrentProgram::EditSendsNrpn is set. With display the edit buffer
// (not the program passed) is shown again.
void Send_Edit_Program(const Zuziv_program& program, bool display);
// Stores a copy of the program in Banks(bank, number); outside the store nothing.
void StoreInSlot(const Zuziv_program& program, int bank, int number);
}

// What the file readers hand to the program commands.
class FileProgramCommands : public UserFiles::ProgramLinks {
public:
    void Send_Edit_Program(const Zuziv_program& program) override;
    void BankList(int bank, int slot) override;
};
