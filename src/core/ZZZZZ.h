#pragma once
// Program dump (300 bytes) and edit-buffer dump (298 bytes):
//   F0 01 <model> 02 <bank> <program> <293 packed bytes> F7
//   F0 01 <model> 03 <293 packed bytes> F7
// The first three bytes are Declarations::QHEAD at the time of building.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Zuziv_program.h"

namespace ZZZZZ {
inline constexpr std::uint8_t CommandProgramDump = 0x02;
inline constexpr std::uint8_t CommandEditBufferDump = 0x03;
inline constexpr std::size_t ProgramDumpSize = 300;
inline constexpr std::size_t EditBufferDumpSize = 298;

// Bank 0-2 and program 0-127 are written as given, masked to 7 bits.
std::vector<std::uint8_t> Format_Zuziv_Program(const Zuziv_program& program, int bank, int number);
std::vector<std::uint8_t> Format_Zuziv_Program_Edit(const Zuziv_program& program);

// What the program lists and the editor panel lend the senders below.
struct SendHooks {
    // Rewrites one slot's row in the open bank lists.
    std::function<void(int bank, int number)> BankList;
    // Sends the program's parameters first..last one by one as NRPN.
    std::function<void(const Zuziv_program& program, int first, int last)> Send_Param_Bulk;
};
void SetSendHooks(SendHooks hooks);

// Writes the program into a bank slot of the instrument and of memory. A bank
// or number outside the store does nothing.
void Send_Write_Program(const Zuziv_program& program, int bank, int number);
// Sends the program to the instrument's edit buffer: one dump, or parameter by
// parameter while Program_Module::E_FIX is set. With display the edit buffer
// (not the program passed) is shown again.
void Send_Edit_Program(const Zuziv_program& program, bool display);
// Stores a copy of the program in EVL_PROG(bank, number); outside the store nothing.
void PUSHpr(const Zuziv_program& program, int bank, int number);
}
