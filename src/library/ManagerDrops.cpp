#include "library/ManagerDrops.h"

#include <vector>

#include "commands/ProgramCommands.h"
#include "core/Asker.h"
#include "core/Declaration_Module.h"
#include "core/Declarations.h"
#include "library/ProgramLibrary.h"

namespace BankManager {
namespace {
using Declaration_Module::drag_prg;
using PROG_Lib_Module::Cur_Cat;

bool FromBankOrGenetics(std::string_view tag) {
    return tag == TagBankPreset || tag == TagTopOffspring || tag == TagTheKid;
}

// Every program of the drag list, given the category, appended to it.
void AddDragList(int category) {
    for (Zuziv_program& program : drag_prg) {
        program.SetCat(category);
        PROG_Lib_Module::Libra_AddItem(program, category);
    }
}

// At least two digits: 5 is "05", 100 stays "100".
std::string TwoDigits(int number) {
    std::string text = std::to_string(number);
    if (text.size() < 2) text.insert(0, 1, '0');
    return text;
}

// The selected library programs into the shown bank from the slot on.
void WriteLibrarySelection(const ManagerView& view) {
    const std::vector<int>& entries = view.library.selected;
    const int bank = FindOutBank();
    const int start = PROG_Lib_Module::Cur_InBank;
    if (entries.size() == 1) {
        WriteIntoShownBank(drag_prg.front(), bank, start, true);
        return;
    }
    const int answer = Outlets::Messages->Ask(DropQuestion(start, static_cast<int>(entries.size())));
    if (answer != 1 && answer != 2) return;
    const bool send = answer == 1;
    if (send) Outlets::ManagerWindow->ShowTransferStatus("Transmitting...");
    int slot = start;
    for (const int entry : entries) {
        if (slot > LastSlot) break;
        if (const Zuziv_program* program = PROG_Lib_Module::Entry(Cur_Cat, entry)) {
            WriteIntoShownBank(*program, bank, slot, send);
            if (send) Outlets::ManagerWindow->ShowTransferStatus("Transmitting... " + std::to_string(slot));
        }
        ++slot;
    }
    if (send) Outlets::ManagerWindow->CloseTransferStatus();
}

// The selected library programs moved from the category shown to another.
void MoveLibrarySelection(int category, const ManagerView& view) {
    const std::vector<int>& entries = view.library.selected;
    if (category == Cur_Cat || entries.empty()) return;
    if (entries.size() == 1) {
        // The program dragged; the row it came from leaves the category shown.
        Zuziv_program dragged = drag_prg.front();
        dragged.SetCat(category);
        PROG_Lib_Module::Libra_AddItem(dragged, category);
        PROG_Lib_Module::Libra_DeleteItem(PROG_Lib_Module::DragPosition, Cur_Cat);
        PROG_Lib_Module::Libra_DisplayCat(Cur_Cat);
        return;
    }
    for (const int entry : entries)
        if (const Zuziv_program* program = PROG_Lib_Module::Entry(Cur_Cat, entry))
            PROG_Lib_Module::Libra_AddItem(*program, category);
    mnuLDelAction(view);
}
}

std::string_view PrGrid_DragRow(const ManagerView& view) {
    drag_prg.clear();
    const int bank = FindOutBank();
    for (const int slot : view.bank.selected)
        if (Declaration_Module::InStore(bank, slot)) Program_Module::DragProgram(&Declaration_Module::Slot(bank, slot));
    Declaration_Module::BULL = !drag_prg.empty();
    return Declaration_Module::BULL ? TagBankPreset : std::string_view{};
}

std::string_view LbGrid_DragRow(int entry) {
    drag_prg.clear();
    Declaration_Module::BULL = Program_Module::DragProgram(PROG_Lib_Module::Entry(Cur_Cat, entry));
    if (!Declaration_Module::BULL) return {};
    PROG_Lib_Module::DragPosition = entry;
    return TagLibPanel;
}

std::string DropQuestion(int firstSlot, int count) {
    const int last = firstSlot + count;
    const std::string range = TwoDigits(firstSlot + 1) + " to " + (last >= 128 ? "128" : TwoDigits(last));
    return "Write/Replace Programs: " + Declarations::NL + range + Declarations::NL + " in the Bank?";
}

void PrGrid_DropObject(std::string_view tag, const ManagerView& view) {
    if (drag_prg.empty()) return;
    if (tag == TagLibPanel) {
        if (!view.library.selected.empty()) WriteLibrarySelection(view);
    } else if (tag == TagTopOffspring || tag == TagTheKid) {
        WriteIntoShownBank(drag_prg.front(), FindOutBank(), PROG_Lib_Module::Cur_InBank, true);
    }
}

void LbGrid_DropObject(std::string_view tag) {
    if (drag_prg.empty() || !FromBankOrGenetics(tag)) return;
    AddDragList(Cur_Cat);
}

void CatN_DropObject(int category, std::string_view tag, const ManagerView& view) {
    if (drag_prg.empty() || category < 0 || category >= PROG_Lib_Module::UsedCategories) return;
    if (FromBankOrGenetics(tag)) {
        AddDragList(category);
        drag_prg.clear();
    } else if (tag == TagLibPanel) {
        MoveLibrarySelection(category, view);
    }
}
}
