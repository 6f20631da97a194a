#pragma once
// A program as the dumps the editor sends: the program dump for a bank slot and
// the edit-buffer dump, with the model byte of Session::SysexHeader.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Zuziv_program.h"

namespace SentDumps {
// Bank 0-2 and program 0-127 are written as given, masked to 7 bits.
std::vector<std::uint8_t> Format_Zuziv_Program(const Zuziv_program& program, int bank, int number);
// While Session::TraceOn is set, the dump is also traced.
std::vector<std::uint8_t> Format_Zuziv_Program_Edit(const Zuziv_program& program);

// Asks through the shared message window (Outlets::Messages) and leaves the
// answer in SharedState::LastAnswer: 1 OK, 2 no, 0 cancel.
void AskShared(const std::string& text);
// The same, with LastAnswer cleared first.
void AskSharedCleared(const std::string& text);
}
