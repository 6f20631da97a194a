/*
 * Gives the program bank window its rows and layout and acts on its clicks. SlotNumber and Row
 * read SharedState's store, and the grid events choose a program through ProgramCommands or open
 * the row menu. Slots outside the store give empty results or are ignored.
 */
#include "banks/ProgramBanks.h"

#include <cstdio>

#include "commands/ProgramCommands.h"
#include "commands/ProgramListCommands.h"
#include "commands/ProgramSend.h"
#include "core/Categories.h"
#include "core/CurrentProgram.h"
#include "core/SharedState.h"

namespace ProgramBanks {
namespace {
constexpr int ListTop = 8;
constexpr int ListBottomMargin = 50;
constexpr int OkGap = 8;
}

std::string SlotNumber(int bank, int slot) {
    if (!SharedState::InStore(bank, slot)) return {};
    char number[8];
    // Bank 0 slot 0 gives "A001", and bank 1 slot 127 gives "B128".
    std::snprintf(number, sizeof number, "%c%03d", 'A' + bank, slot + 1);
    return number;
}

BankRow Row(int bank, int slot) {
    if (!SharedState::InStore(bank, slot)) return {};
    const Zuziv_program& program = SharedState::Slot(bank, slot);
    return {SlotNumber(bank, slot), program.Name(), ProgramLibrary::CategoryName(program.Cat())};
}

std::vector<BankRow> Rows(int bank) {
    std::vector<BankRow> rows;
    // A bank outside the store gives no rows; otherwise there is one row for each of the
    // ProgramsPerBank slots.
    if (!SharedState::InStore(bank, 0)) return rows;
    for (int slot = 0; slot < SharedState::ProgramsPerBank; ++slot) rows.push_back(Row(bank, slot));
    return rows;
}

void Event_Open() { SharedState::ProgramBanksOpen = 1; }

void Event_Close() { SharedState::ProgramBanksOpen = 0; }

std::optional<double> Transparency(int percent) {
    // 40 gives 0.4; 0, 100 and anything else outside 1 to 99 gives nothing.
    if (percent < 1 || percent > 99) return std::nullopt;
    return percent / 100.0;
}

Layout Resized(int windowHeight) {
    const int listHeight = windowHeight - ListBottomMargin;
    // A 400-pixel window gives a 350-pixel list and puts OK at 366.
    return {listHeight, listHeight + ListTop + OkGap};
}

bool PrgGrd_CellClick(int bank, int row, int column, bool contextual) {
    // Returning false lets the grid handle a press on the category column itself.
    if (column == CategoryColumn) return false;
    // A row outside the store is consumed and does nothing.
    if (!SharedState::InStore(bank, row)) return true;
    // Recorded before either branch, so the row menu and its commands know which slot they act on.
    SharedState::MenuRowBank = bank;
    SharedState::MenuRowProgram = row;
    if (contextual) ProgramListCommands::BankRowMenu(SharedState::Slot(bank, row).Name());
    else ProgramCommands::SelectProgram(bank, row);
    return true;
}

void PrgGrd_Change(int bank, int selectedRow) {
    if (selectedRow < 0) return;
    // Skips the program that is already current, so a selection that only follows it does not
    // choose it again.
    if (bank == CurrentProgram::Bank && selectedRow == CurrentProgram::Number) return;
    ProgramCommands::SelectProgram(bank, selectedRow);
}

void PushOK_Action() {
    const int bank = CurrentProgram::Bank;
    const int slot = CurrentProgram::Number;
    if (SharedState::InStore(bank, slot)) ProgramSend::Send_Edit_Program(SharedState::Slot(bank, slot), true);
}
}
