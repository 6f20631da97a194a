#include "banks/ProgramBanks.h"

#include <cstdio>

#include "commands/ModPop.h"
#include "commands/ProgramCommands.h"
#include "commands/ProgramSend.h"
#include "core/Categories.h"
#include "core/Declaration_Module.h"
#include "core/Program_Module.h"

namespace ProgramBanks {
namespace {
constexpr int ListTop = 8;
constexpr int ListBottomMargin = 50;
constexpr int OkGap = 8;
}

std::string SlotNumber(int bank, int slot) {
    if (!Declaration_Module::InStore(bank, slot)) return {};
    char number[8];
    std::snprintf(number, sizeof number, "%c%03d", 'A' + bank, slot + 1);
    return number;
}

BankRow Row(int bank, int slot) {
    if (!Declaration_Module::InStore(bank, slot)) return {};
    const Zuziv_program& program = Declaration_Module::Slot(bank, slot);
    return {SlotNumber(bank, slot), program.Name(), PROG_Lib_Module::CategoryName(program.Cat())};
}

std::vector<BankRow> Rows(int bank) {
    std::vector<BankRow> rows;
    if (!Declaration_Module::InStore(bank, 0)) return rows;
    for (int slot = 0; slot < Declaration_Module::ProgramsPerBank; ++slot) rows.push_back(Row(bank, slot));
    return rows;
}

void Event_Open() { Declaration_Module::win_PRX = 1; }

void Event_Close() { Declaration_Module::win_PRX = 0; }

std::optional<double> Transparency(int percent) {
    if (percent < 1 || percent > 99) return std::nullopt;
    return percent / 100.0;
}

Layout Resized(int windowHeight) {
    const int listHeight = windowHeight - ListBottomMargin;
    return {listHeight, listHeight + ListTop + OkGap};
}

bool PrgGrd_CellClick(int bank, int row, int column, bool contextual) {
    if (column == CategoryColumn) return false;
    if (!Declaration_Module::InStore(bank, row)) return true;
    Declaration_Module::MenuBankNo = bank;
    Declaration_Module::MenuProgNo = row;
    if (contextual) ModPop::SetQMQCMenuP(Declaration_Module::Slot(bank, row).Name());
    else Program_Module::SelectPrg(bank, row);
    return true;
}

void PrgGrd_Change(int bank, int selectedRow) {
    if (selectedRow < 0) return;
    if (bank == Program_Module::Cur_SBn && selectedRow == Program_Module::Cur_SPr) return;
    Program_Module::SelectPrg(bank, selectedRow);
}

void PushOK_Action() {
    const int bank = Program_Module::Cur_SBn;
    const int slot = Program_Module::Cur_SPr;
    if (Declaration_Module::InStore(bank, slot)) ZZZZZ::Send_Edit_Program(Declaration_Module::Slot(bank, slot), true);
}
}
