/*
 * Holds the write dialog's state in plain fields (name, category number and text, bank, slot),
 * which the dialog reads back after each call. It also writes the edit buffer into a store slot.
 */
#include "banks/WriteEdit.h"

#include "banks/ProgramBanks.h"
#include "commands/ProgramSend.h"
#include "core/Categories.h"
#include "core/CurrentProgram.h"
#include "core/SharedState.h"
#include "core/TypedName.h"
#include "editor/ProgramDisplay.h"

void WriteEdit::Event_Activate() {
    const Zuziv_program& edit = SharedState::EditBuffer;
    name = edit.Name();
    ChooseCategory(edit.Cat());
    // Bank 0 is chosen when the current bank fails the store test with program 0. For example, a
    // current bank of 5 falls back to bank 0.
    Combo2_Change(SharedState::InStore(CurrentProgram::Bank, 0) ? CurrentProgram::Bank : 0);
}

void WriteEdit::Combo2_Change(int chosen) {
    bank = chosen;
    // The value -1 stands for no selected slot and is what the dialog passes on to its grid
    // selection.
    slot = SharedState::InStore(bank, CurrentProgram::Number) ? CurrentProgram::Number : -1;
}

void WriteEdit::ChooseCategory(int chosen) {
    categX = chosen;
    category = ProgramLibrary::CategoryName(chosen);
}

bool WriteEdit::oks_Action(std::string_view typed, int toBank, int toSlot) const {
    // Both checks run before anything changes. So a slot outside the store, or an edit buffer that
    // fails OK, leaves the buffer's name and category untouched.
    if (!SharedState::InStore(toBank, toSlot)) return false;
    Zuziv_program& edit = SharedState::EditBuffer;
    if (!edit.OK()) return false;
    TypedName::SetName(edit, typed);
    edit.SetCat(categX);
    ProgramSend::Send_Write_Program(edit, toBank, toSlot);
    ProgramDisplay::Display(edit);
    return true;
}

std::vector<WriteEdit::SlotRow> WriteEdit::Rows(int bank) {
    std::vector<SlotRow> rows;
    for (const ProgramBanks::BankRow& row : ProgramBanks::Rows(bank)) rows.push_back({row.number, row.name});
    return rows;
}
