#include "banks/WriteEdit.h"

#include "banks/ProgramBanks.h"
#include "commands/ProgramSend.h"
#include "core/Categories.h"
#include "core/Declaration_Module.h"
#include "core/Program_Module.h"
#include "core/TypedName.h"
#include "editor/ProgramDisplay.h"

void WriteEdit::Event_Activate() {
    const Zuziv_program& edit = Declaration_Module::EVL_EDIT;
    name = edit.Name();
    ChooseCategory(edit.Cat());
    Combo2_Change(Declaration_Module::InStore(Program_Module::Cur_SBn, 0) ? Program_Module::Cur_SBn : 0);
}

void WriteEdit::Combo2_Change(int chosen) {
    bank = chosen;
    slot = Declaration_Module::InStore(bank, Program_Module::Cur_SPr) ? Program_Module::Cur_SPr : -1;
}

void WriteEdit::ChooseCategory(int chosen) {
    categX = chosen;
    category = PROG_Lib_Module::CategoryName(chosen);
}

bool WriteEdit::oks_Action(std::string_view typed, int toBank, int toSlot) const {
    if (!Declaration_Module::InStore(toBank, toSlot)) return false;
    Zuziv_program& edit = Declaration_Module::EVL_EDIT;
    if (!edit.OK()) return false;
    TypedName::SetName(edit, typed);
    edit.SetCat(categX);
    ZZZZZ::Send_Write_Program(edit, toBank, toSlot);
    ProgramDisplay::Display(edit);
    return true;
}

std::vector<WriteEdit::SlotRow> WriteEdit::Rows(int bank) {
    std::vector<SlotRow> rows;
    for (const ProgramBanks::BankRow& row : ProgramBanks::Rows(bank)) rows.push_back({row.number, row.name});
    return rows;
}
