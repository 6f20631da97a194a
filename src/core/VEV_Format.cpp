/*
 * Collects program dumps in the queue Q_BANK_Q, one per program, in the order they are added.
 */
#include "core/VEV_Format.h"

#include "core/Declaration_Module.h"
#include "core/ZZZZZ.h"

namespace VEV_Format {
std::vector<std::vector<std::uint8_t>> Q_BANK_Q;

void Format_Program_Set(const Zuziv_program& program, int bank, int number) {
    // Appends the dump that ZZZZZ::Format_Zuziv_Program builds for this program, bank and slot.
    Q_BANK_Q.push_back(ZZZZZ::Format_Zuziv_Program(program, bank, number));
}

void Format_Program_Bank(int bank, bool newQueue) {
    // The queue is cleared before the bank is checked, so an out-of-range bank with newQueue set
    // leaves it empty.
    if (newQueue) Q_BANK_Q.clear();
    if (bank < 0 || bank >= Declaration_Module::BankCount) return;
    const auto& programs = Declaration_Module::EVL_PROG[static_cast<std::size_t>(bank)];
    // Slots 0 to ProgramsPerBank - 1 are queued in order, after anything already in the queue when
    // newQueue is false.
    for (int number = 0; number < Declaration_Module::ProgramsPerBank; ++number)
        Format_Program_Set(programs[static_cast<std::size_t>(number)], bank, number);
}

void Reset() { Q_BANK_Q.clear(); }
}
