#pragma once
// The bank queue: ready program dumps that the bank transmit window sends one by
// one and the bank file writer saves.
#include <cstdint>
#include <vector>

#include "core/Zuziv_program.h"

namespace BankQueue {
// 300-byte program dumps in the order appended.
extern std::vector<std::vector<std::uint8_t>> Queue;

// Appends the program dump of the program for that bank and number.
void Format_Program_Set(const Zuziv_program& program, int bank, int number);
// Appends the 128 dumps of bank 0-2 in memory, after emptying the queue when asked;
// a bank outside 0-2 appends nothing.
void Format_Program_Bank(int bank, bool newQueue);

void Reset();
}
