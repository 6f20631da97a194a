/*
 * Builds the shared drag list when a drag leaves the bank or library list, and applies it when a
 * drop lands on the bank list, the library list or a category label. Each drag function clears
 * SharedState::DragList, fills it through ProgramCommands::DragProgram, records success in
 * SharedState::LastResult and answers the source tag. A library drag also stores its entry in
 * ProgramLibrary::DragPosition, which a single-program move deletes later. Each drop function
 * checks the list and the tag, then copies into the library or writes into the bank FindOutBank
 * answers.
 */
#include "library/ManagerDrops.h"

#include <vector>

#include "commands/ProgramCommands.h"
#include "core/Asker.h"
#include "core/Session.h"
#include "core/SharedState.h"
#include "library/ProgramLibrary.h"

namespace BankManager {
namespace {
using SharedState::DragList;
using ProgramLibrary::ShownCategory;

// Bank rows and offspring are copied into the library. Library rows take other routes, since the
// library already holds them.
bool FromBankOrGenetics(std::string_view tag) {
    return tag == TagBankPreset || tag == TagTopOffspring || tag == TagTheKid;
}

// Every program of the drag list, given the category, appended to it.
void AddDragList(int category) {
    // The drag-list copies themselves are re-tagged with the target category. Libra_AddItem then
    // redraws the list or the count of the category it lands in.
    for (Zuziv_program& program : DragList) {
        program.SetCat(category);
        ProgramLibrary::Libra_AddItem(program, category);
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
    const int start = ProgramLibrary::SelectedBankSlot;
    // A single selected entry is written at once, with send true, without asking. It uses the
    // dragged copy rather than looking up the entry.
    if (entries.size() == 1) {
        WriteIntoShownBank(DragList.front(), bank, start, true);
        return;
    }
    // An answer of 1 writes and transmits, 2 writes into memory only, and any other answer cancels
    // before anything is written.
    const int answer = Outlets::Messages->Ask(DropQuestion(start, static_cast<int>(entries.size())));
    if (answer != 1 && answer != 2) return;
    const bool send = answer == 1;
    if (send) Outlets::ManagerWindow->ShowTransferStatus("Transmitting...");
    int slot = start;
    for (const int entry : entries) {
        // A selection that runs past LastSlot is cut off there rather than wrapping.
        if (slot > LastSlot) break;
        if (const Zuziv_program* program = ProgramLibrary::Entry(ShownCategory, entry)) {
            WriteIntoShownBank(*program, bank, slot, send);
            if (send) Outlets::ManagerWindow->ShowTransferStatus("Transmitting... " + std::to_string(slot));
        }
        // The slot advances even when an entry is missing, so each program lands at start plus its
        // place in the selection.
        ++slot;
    }
    if (send) Outlets::ManagerWindow->CloseTransferStatus();
}

// The selected library programs moved from the category shown to another.
void MoveLibrarySelection(int category, const ManagerView& view) {
    const std::vector<int>& entries = view.library.selected;
    // Moving into the category already shown, or with nothing selected, does nothing.
    if (category == ShownCategory || entries.empty()) return;
    if (entries.size() == 1) {
        // The program dragged; the row it came from leaves the category shown.
        Zuziv_program dragged = DragList.front();
        dragged.SetCat(category);
        ProgramLibrary::Libra_AddItem(dragged, category);
        // The row removed is the one LbGrid_DragRow remembered, not a selected index.
        ProgramLibrary::Libra_DeleteItem(ProgramLibrary::DragPosition, ShownCategory);
        ProgramLibrary::Libra_DisplayCat(ShownCategory);
        return;
    }
    // Copies go to the target before mnuLDelAction removes the selection, because the entry
    // pointers would no longer be valid after deletion.
    for (const int entry : entries)
        if (const Zuziv_program* program = ProgramLibrary::Entry(ShownCategory, entry))
            ProgramLibrary::Libra_AddItem(*program, category);
    mnuLDelAction(view);
}
}

// Only selected slots that exist in the store are dragged. An empty answer means no drag starts.
std::string_view PrGrid_DragRow(const ManagerView& view) {
    DragList.clear();
    const int bank = FindOutBank();
    for (const int slot : view.bank.selected)
        if (SharedState::InStore(bank, slot)) ProgramCommands::DragProgram(&SharedState::Slot(bank, slot));
    SharedState::LastResult = !DragList.empty();
    return SharedState::LastResult ? TagBankPreset : std::string_view{};
}

std::string_view LbGrid_DragRow(int entry) {
    DragList.clear();
    SharedState::LastResult = ProgramCommands::DragProgram(ProgramLibrary::Entry(ShownCategory, entry));
    if (!SharedState::LastResult) return {};
    // DragPosition changes only when the drag succeeded.
    ProgramLibrary::DragPosition = entry;
    return TagLibPanel;
}

// For firstSlot 4 and count 3, last is 7, giving "05 to 07". For firstSlot 126 and count 5, last
// is 131, which is at least 128, giving "127 to 128".
std::string DropQuestion(int firstSlot, int count) {
    const int last = firstSlot + count;
    const std::string range = TwoDigits(firstSlot + 1) + " to " + (last >= 128 ? "128" : TwoDigits(last));
    return "Write/Replace Programs: " + Session::LineBreak + range + Session::LineBreak + " in the Bank?";
}

// A bank-preset tag dropped back on the bank list matches neither branch and is ignored.
void PrGrid_DropObject(std::string_view tag, const ManagerView& view) {
    if (DragList.empty()) return;
    if (tag == TagLibPanel) {
        if (!view.library.selected.empty()) WriteLibrarySelection(view);
    } else if (tag == TagTopOffspring || tag == TagTheKid) {
        WriteIntoShownBank(DragList.front(), FindOutBank(), ProgramLibrary::SelectedBankSlot, true);
    }
}

void LbGrid_DropObject(std::string_view tag) {
    // A library row dropped on the library list is refused, so it is not duplicated.
    if (DragList.empty() || !FromBankOrGenetics(tag)) return;
    AddDragList(ShownCategory);
}

void CatN_DropObject(int category, std::string_view tag, const ManagerView& view) {
    // Labels past UsedCategories, or a negative index, take no drop.
    if (DragList.empty() || category < 0 || category >= ProgramLibrary::UsedCategories) return;
    if (FromBankOrGenetics(tag)) {
        AddDragList(category);
        // Clearing the list makes a repeated drop find it empty and do nothing. LbGrid_DropObject
        // leaves the list as it is.
        DragList.clear();
    } else if (tag == TagLibPanel) {
        MoveLibrarySelection(category, view);
    }
}
}
