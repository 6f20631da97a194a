/*
 * Holds the queue of program dumps. Format_Program_Set appends one dump, and Format_Program_Bank
 * appends every program of one memory bank in order.
 */
#include "core/BankQueue.h"

#include "core/SentDumps.h"
#include "core/SharedState.h"

namespace BankQueue {
std::vector<std::vector<std::uint8_t>> Queue;

void Format_Program_Set(const Zuziv_program& program, int bank, int number) {
    Queue.push_back(SentDumps::Format_Zuziv_Program(program, bank, number));
}

void Format_Program_Bank(int bank, bool newQueue) {
    if (newQueue) Queue.clear();
    // With newQueue set, a bank out of range leaves the queue empty, since it was cleared first.
    if (bank < 0 || bank >= SharedState::BankCount) return;
    const auto& programs = SharedState::Banks[static_cast<std::size_t>(bank)];
    for (int number = 0; number < SharedState::ProgramsPerBank; ++number)
        Format_Program_Set(programs[static_cast<std::size_t>(number)], bank, number);
}

void Reset() { Queue.clear(); }
}
