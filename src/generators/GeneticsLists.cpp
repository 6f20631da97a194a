/*
 * Turns the program stores into list rows and carries out what the genetics lists do with
 * programs. Entry numbers are written by EntryNumber and read back by EntryOfNumber, so a row
 * still leads to its entry after the list is sorted. Drags go through SharedState::DragList:
 * DragKid or DragTop clears it and lets ProgramCommands fill it, and DropOnTop appends its
 * programs to SharedState::TopOffspring and empties it. Auditions send a program while the
 * session's sending guard is held.
 */
#include "generators/GeneticsLists.h"

#include <charconv>
#include <cstddef>

#include "commands/ProgramCommands.h"
#include "commands/ProgramSend.h"
#include "core/Session.h"
#include "core/SharedState.h"

namespace GeneticsLists {
namespace {
using SharedState::DragList;
using SharedState::TopOffspring;

std::string ThreeDigits(int number) {
    std::string text = std::to_string(number);
    // Pads only: 7 becomes "007", and 1000 stays "1000".
    if (text.size() < 3) text.insert(0, 3 - text.size(), '0');
    return text;
}

bool Dragged(const Zuziv_program* program) {
    // The list is cleared first, so a refused drag leaves nothing to drop.
    DragList.clear();
    if (!program || !program->OK()) return false;
    return ProgramCommands::DragProgram(program);
}
}

std::string SlotNumber(int bank, int slot) {
    if (!SharedState::InStore(bank, slot)) return {};
    // Bank 1, slot 9 gives "B010".
    return static_cast<char>('A' + bank) + ThreeDigits(slot + 1);
}

std::vector<Row> ParentRows(int bank) {
    std::vector<Row> rows;
    // Slot 0 serves as a test that the bank exists at all.
    if (!SharedState::InStore(bank, 0)) return rows;
    for (int slot = 0; slot < SharedState::ProgramsPerBank; ++slot)
        rows.push_back({SlotNumber(bank, slot), SharedState::Slot(bank, slot).Name()});
    return rows;
}

std::string EntryNumber(int entry) { return entry < 0 ? std::string() : ThreeDigits(entry + 1); }

int EntryOfNumber(std::string_view number) {
    int value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    // The whole text must be the number: "012" gives 11, while "12a", "" and "0" give -1. A minus
    // sign parses, but fails the value < 1 test.
    if (error != std::errc() || stop != end || value < 1) return -1;
    return value - 1;
}

std::vector<Row> KidRows() {
    std::vector<Row> rows;
    for (std::size_t k = 0; k < SharedState::Offspring.size(); ++k)
        rows.push_back({EntryNumber(static_cast<int>(k)), SharedState::Offspring[k].Name()});
    return rows;
}

void Audition(const Zuziv_program& program) {
    if (!program.OK()) return;
    // The guard lives until the function returns, so it covers the whole send.
    const Session::SuppressSending guard;
    ProgramSend::Send_Edit_Program(program, SharedState::ShowSentProgram);
}

bool AddToTopOf(const Zuziv_program& program) {
    if (!program.OK()) return false;
    TopOffspring.push_back(program);
    return true;
}

const Zuziv_program* TopEntry(int entry) {
    if (entry < 0 || static_cast<std::size_t>(entry) >= TopOffspring.size()) return nullptr;
    return &TopOffspring[static_cast<std::size_t>(entry)];
}

const Zuziv_program* KidEntry(int entry) {
    if (entry < 0 || static_cast<std::size_t>(entry) >= SharedState::Offspring.size()) return nullptr;
    return &SharedState::Offspring[static_cast<std::size_t>(entry)];
}

ListHeight TopListHeight(int rows) {
    const int pixels = 16 * rows + 22;
    // 10 rows give 182 pixels. 16 rows give 278, still under 292, but 17 give 294, so from 17 rows
    // on the list stays 292 high and scrolls.
    if (pixels < KidsHeight) return {pixels, false};
    return {KidsHeight, true};
}

bool DragKid(int entry) { return Dragged(KidEntry(entry)); }
bool DragTop(int entry) { return Dragged(TopEntry(entry)); }

int DropOnTop(bool takesTheSource) {
    if (DragList.empty()) return 0;
    int added = 0;
    // When the source is not taken, nothing is added, but the drag list is still cleared below.
    if (takesTheSource)
        for (const Zuziv_program& program : DragList)
            if (AddToTopOf(program)) ++added;
    DragList.clear();
    return added;
}
}
