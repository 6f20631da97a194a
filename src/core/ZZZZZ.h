#pragma once
// Program dump (300 bytes) and edit-buffer dump (298 bytes):
//   F0 01 <model> 02 <bank> <program> <293 packed bytes> F7
//   F0 01 <model> 03 <293 packed bytes> F7
// The first three bytes are Declarations::QHEAD at the time of building.
#include <cstddef>
#include <cstdint>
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
}
