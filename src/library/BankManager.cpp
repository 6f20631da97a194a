/*
 * Implements the bank manager's operations without Qt. Programs are read from and written to the
 * banks in memory through SharedState and the library through ProgramLibrary, and what the window
 * should show is pushed out through the ManagerWindow, ManagerList, LibraryWindow and Messages
 * outlets. The file keeps one piece of state, shownBank. Bank_DisplayAll sets it and FindOutBank
 * reads it, so bank-row operations act on the bank the list last showed even after
 * CurrentProgram::Bank moved. Writes into a bank all end in WriteIntoShownBank, which either dumps
 * the program to the instrument or stores it in memory, and then patches the rows.
 */
#include "library/BankManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "commands/ProgramCommands.h"
#include "commands/ProgramListCommands.h"
#include "commands/ProgramSend.h"
#include "commands/ToolWindows.h"
#include "core/Asker.h"
#include "core/Categories.h"
#include "core/CurrentProgram.h"
#include "core/Session.h"
#include "core/SharedState.h"
#include "files/FileTypes.h"
#include "files/UserFiles.h"
#include "library/ProgramLibrary.h"

namespace Outlets {
// The link this file uses for whole-list refills, menu captions and dialogs.
Outlet<BankManager::BankManagerView> ManagerWindow{"bank manager commands"};
}

namespace BankManager {
namespace {
using SharedState::Clipboard;
using ProgramLibrary::ShownCategory;

// The bank the bank list was last filled with; -1 while it is empty.
int shownBank = -1;

// Item names with the caption prefix that Bank_DisplayAll completes with the bank's letter: with
// bank 1 the second item reads "Save Bank B".
constexpr std::array<std::pair<const char*, const char*>, 4> BankItems = {{
    {"mnuLUD", "Load to Bank "},
    {"mnuSUD", "Save Bank "},
    {"mnuTR", "Transmit Bank "},
    {"mnuRC", "Receive Bank "},
}};

// A list counts as selected only when it has rows and a list index. An empty list with a leftover
// index gives false.
bool HasSelection(const ListView& list) { return list.rows > 0 && list.listIndex >= 0; }

// Bank 0 gives "Bank A" and bank 2 gives "Bank C". This is the name handed to UserFiles::Save.
std::string BankFileName(int bank) { return std::string("Bank ") + static_cast<char>('A' + bank); }
}

// Slots are zero-based but shown one-based, padded to three digits: bank 1, slot 9 gives "10",
// then "010", then "B010". Slot 127 gives "128" and needs no padding.
std::string SlotNumber(int bank, int slot) {
    std::string number = std::to_string(slot + 1);
    if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
    return static_cast<char>('A' + bank) + number;
}

// Returns an empty vector when the bank is not in store, judged by its slot 0. The last field
// holds the zero-based slot, which the window reads back as the row key.
std::vector<BankRow> BankRows(int bank) {
    std::vector<BankRow> rows;
    if (!SharedState::InStore(bank, 0)) return rows;
    rows.reserve(SharedState::ProgramsPerBank);
    for (int slot = 0; slot < SharedState::ProgramsPerBank; ++slot) {
        const Zuziv_program& program = SharedState::Slot(bank, slot);
        rows.push_back({SlotNumber(bank, slot), program.Name(), ProgramLibrary::CategoryName(program.Cat()),
                        std::to_string(slot)});
    }
    return rows;
}

std::string CategoryCaption(int category) {
    // Category 0 gets a fixed caption instead of its stored name.
    if (category == 0) return "Library (Not Assigned)";
    return ProgramLibrary::CategoryName(category);
}

std::string WriteQuestion(int bank, int startSlot, int count) {
    const std::string& nl = Session::LineBreak;
    if (count == 1) return "Write/Replace Program: " + nl + SlotNumber(bank, startSlot) + nl + " in the Bank?";
    // The range is clipped to the last slot: bank 0, start 126, count 5 gives min(130, 127) = 127,
    // so the question reads "A127...A128".
    const int last = std::min(startSlot + count - 1, LastSlot);
    return "Write/Replace Programs: " + nl + SlotNumber(bank, startSlot) + "..." + SlotNumber(bank, last) + nl +
           " in the Bank?";
}

void Bank_DisplayAll() {
    const int bank = CurrentProgram::Bank;
    // While the current bank is not in store, shownBank and the list stay as they were.
    if (!SharedState::InStore(bank, 0)) return;
    // Set before the rows go out, so FindOutBank already names the bank being listed.
    shownBank = bank;
    Outlets::ManagerWindow->ShowBankRows(BankRows(bank));
    for (const auto& [item, caption] : BankItems)
        Outlets::ManagerWindow->SetMenuCaption(item, caption + std::string(1, static_cast<char>('A' + bank)));
}

// Before the first fill this is bank 0.
int FindOutBank() { return shownBank < 0 ? 0 : shownBank; }

void ShowBank(int bank) {
    // A bank outside the store leaves the current bank unchanged.
    if (!SharedState::InStore(bank, 0)) return;
    CurrentProgram::Bank = bank;
    Bank_DisplayAll();
}

void Change_BankSelection(int row, const ManagerView& view) {
    // While sending is suppressed nothing happens, so the window's own reselection in
    // Event_Activate (made under the guard) changes nothing here.
    if (row < 0 || view.bank.rows <= 0 || Session::SendSuppressed) return;
    // The row's slot of the bank the list shows, also when the instrument
    // changed the current bank since the list was filled.
    const int bank = FindOutBank();
    if (!SharedState::InStore(bank, row)) return;
    CurrentProgram::Bank = bank;
    CurrentProgram::Number = row;
    ProgramLibrary::SelectedBankSlot = row;
    // Without "Use Bank Data" the instrument is asked to select the slot itself instead of being
    // sent the program.
    if (!view.useBankData) {
        ProgramCommands::SelectProgram(bank, row);
        return;
    }
    const Zuziv_program& program = SharedState::Slot(bank, row);
    // The current bank and number have already moved when a program that fails OK() sends nothing.
    if (!program.OK()) return;
    // The guard keeps the editor's panels from echoing what they are shown;
    // the program itself goes out in either send mode.
    Session::SuppressSending guard;
    ProgramSend::Send_Edit_Program(program, false);
}

void Change_LibSelection(int row, const ManagerView& view) {
    if (row < 0 || view.library.rows <= 0) return;
    // The selected entry is recorded even without "Auto Dump"; only the send depends on it.
    ProgramLibrary::SelectedEntry = row;
    if (!view.autoDump) return;
    const Zuziv_program* program = ProgramLibrary::Entry(ShownCategory, row);
    if (!program || !program->OK()) return;
    Session::SuppressSending guard;
    // Unlike the bank side, which passes false, this passes SharedState::ShowSentProgram as the
    // second argument.
    ProgramSend::Send_Edit_Program(*program, SharedState::ShowSentProgram);
}

void CopyFromBank(const ManagerView& view) {
    // Emptied first, so an empty selection leaves an empty clipboard. Each slot is then added
    // through the program-list CopySlot command on the shown bank.
    Clipboard.clear();
    for (const int slot : view.bank.selected) ProgramListCommands::ProgramListMenu(ProgramListCommands::CopySlot, FindOutBank(), slot);
}

void PasteToBank(const ManagerView& view) {
    if (Clipboard.empty() || !HasSelection(view.bank)) return;
    const int bank = FindOutBank();
    const int start = view.bank.listIndex;
    if (!SharedState::InStore(bank, start)) return;
    // The clipboard stays as it is, so it can be pasted again.
    const std::vector<Zuziv_program> clipboard = Clipboard;
    const int answer = Outlets::Messages->Ask(WriteQuestion(bank, start, static_cast<int>(clipboard.size())));
    // Answer 0 cancels. Answer 1 writes and sends, and any other answer stores in memory only.
    if (answer == 0) return;
    int slot = start;
    for (const Zuziv_program& program : clipboard) {
        // Programs past the last slot are dropped: five programs pasted from slot 126 fill 126 and
        // 127 only.
        if (slot > LastSlot) break;
        WriteIntoShownBank(program, bank, slot, answer == 1);
        ++slot;
    }
}

void mnuLCopyAction(const ManagerView& view) {
    if (!HasSelection(view.library)) return;
    Clipboard.clear();
    for (const int entry : view.library.selected)
        if (const Zuziv_program* program = ProgramLibrary::Entry(ShownCategory, entry)) Clipboard.push_back(*program);
}

void mnuLDelAction(const ManagerView& view) {
    if (!HasSelection(view.library)) return;
    std::vector<int> entries = view.library.selected;
    // From the last entry down, so that each index still names the program it named.
    std::sort(entries.begin(), entries.end());
    // Duplicate indices would delete two different programs, so they are removed: a selection of
    // {3, 1, 3} becomes {1, 3}, and entry 3 is deleted before entry 1.
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) ProgramLibrary::Libra_DeleteItemS(*it, ShownCategory);
    // The category is redrawn once, after every deletion.
    ProgramLibrary::Libra_DisplayCat(ShownCategory);
}

void PasteToLibrary() {
    const std::vector<Zuziv_program> clipboard = Clipboard;
    // Appended in clipboard order; the clipboard stays as it is.
    for (const Zuziv_program& program : clipboard) ProgramLibrary::Libra_AddItem(program, ShownCategory);
}

void RenameB(const ManagerView& view) {
    if (!HasSelection(view.bank)) return;
    // Works on the current slot, which a bank-row selection sets through Change_BankSelection.
    ProgramListCommands::ProgramListMenu(ProgramListCommands::RenameSlot, CurrentProgram::Bank, CurrentProgram::Number);
}

void RenameL(const ManagerView& view) {
    if (!HasSelection(view.library)) return;
    // The list index is already the row key, that is, the entry number in the category shown.
    const int entry = view.library.listIndex;
    if (const Zuziv_program* program = ProgramLibrary::Entry(ShownCategory, entry))
        Outlets::Windows->Set_Rename(*program, ShownCategory, entry, ToolWindows::RenameSource::Library);
}

void CopyFromTopToLib() {
    // Needs the genetics window marked open and at least one top offspring.
    if (SharedState::GeneticsOpen == 0 || SharedState::TopOffspring.empty()) {
        Outlets::Messages->Notice("Nothing to paste!");
        return;
    }
    // The top offspring take the category too, as they stand in their own list.
    for (Zuziv_program& kid : SharedState::TopOffspring) {
        kid.SetCat(ShownCategory);
        ProgramLibrary::Libra_AddItem(kid, ShownCategory);
    }
    // Afterwards the bank manager feature window is opened, with arguments 0, 0.
    ProgramListCommands::OpenFeatureWindow(ProgramListCommands::OpenBankManager, 0, 0);
}

bool Bank_Warning(int answer) {
    switch (answer) {
    // Answer 1 reports whether the save succeeded. A current bank not in store also gives false.
    case 1: {
        const int bank = CurrentProgram::Bank;
        if (!SharedState::InStore(bank, 0)) return false;
        // A bank that is not complete, a cancelled dialog or a failed write
        // leaves no file: the bank is not thrown away then.
        return UserFiles::Save(UserFiles::KindBank, BankFileName(bank), bank);
    }
    case 2: return true;
    // Cancel (0) and any unknown answer keep the bank.
    default: return false;
    }
}

void NewBank() {
    if (!Bank_Warning(Outlets::Messages->Ask("Would you like to save changes to the Zuziv Bank?"))) return;
    // The rows of every list that shows the bank follow the new programs.
    ProgramCommands::InitializeBank(CurrentProgram::Bank, true);
    Bank_DisplayAll();
}

void LoadFromUserBank() {
    const int bank = CurrentProgram::Bank;
    if (!SharedState::InStore(bank, 0)) return;
    const int answer = Outlets::Messages->Ask("Sort bank programs into corresponding library categories?");
    // Any answer other than 1 or 2 (cancel) stops before anything is added.
    if (answer != 1 && answer != 2) return;
    // BeginAdding hides the library list; EndAdding shows it again after the 128 additions.
    Outlets::LibraryWindow->BeginAdding();
    for (int slot = 0; slot < SharedState::ProgramsPerBank; ++slot) {
        const Zuziv_program& program = SharedState::Slot(bank, slot);
        ProgramLibrary::AddToCategory(program, answer == 1 ? program.Cat() : ShownCategory);
    }
    // Only the sorted load spreads programs over many categories, so only then are all the counts
    // redrawn.
    if (answer == 1) ProgramLibrary::Libra_DispNumsInCat();
    ProgramLibrary::Libra_DisplayCat(ShownCategory);
    Outlets::LibraryWindow->EndAdding();
}

void SSCommand1_Action(int index, const ManagerView& view) {
    // Indices outside 0-2, or no selected bank row, do nothing.
    if (index < 0 || index > 2 || view.bank.listIndex < 0) return;
    const int bank = FindOutBank();
    switch (index) {
    case 0:
        // Slots outside the store are skipped; the list is redrawn once at the end.
        for (const int slot : view.bank.selected)
            if (SharedState::InStore(bank, slot))
                ProgramLibrary::AddToCategory(SharedState::Slot(bank, slot), ShownCategory);
        ProgramLibrary::Libra_DisplayCat(ShownCategory);
        break;
    case 1: {
        const int start = view.bank.listIndex;
        const std::vector<int>& entries = view.library.selected;
        // Needs a selected library row, a non-empty selection and a start slot in store before the
        // question is asked.
        if (!HasSelection(view.library) || entries.empty() || !SharedState::InStore(bank, start)) return;
        const int answer = Outlets::Messages->Ask(WriteQuestion(bank, start, static_cast<int>(entries.size())));
        if (answer == 0) return;
        int slot = start;
        for (const int entry : entries) {
            if (slot > LastSlot) break;
            // A missing entry still advances the slot, leaving that slot as it was.
            if (const Zuziv_program* program = ProgramLibrary::Entry(ShownCategory, entry))
                WriteIntoShownBank(*program, bank, slot, answer == 1);
            ++slot;
        }
        break;
    }
    case 2: {
        const int target = view.moveTo;
        // Moving to the shown category itself or to an unused category index is refused.
        if (target == ShownCategory || target < 0 || target >= ProgramLibrary::UsedCategories) return;
        if (!HasSelection(view.library)) return;
        for (const int entry : view.library.selected)
            if (const Zuziv_program* program = ProgramLibrary::Entry(ShownCategory, entry))
                ProgramLibrary::AddToCategory(*program, target);
        // The target's count is redrawn before the originals are deleted from the shown category
        // by mnuLDelAction.
        Outlets::LibraryWindow->ShowCount(target, ProgramLibrary::CountLabel(ProgramLibrary::CategorySizes(target)));
        mnuLDelAction(view);
        break;
    }
    default: break;
    }
}

void WriteIntoShownBank(const Zuziv_program& program, int bank, int slot, bool send) {
    if (!SharedState::InStore(bank, slot)) return;
    // With send, the program goes out as a program dump. Without it, the program is stored in
    // memory and BankList rewrites the rows.
    if (send) {
        ProgramSend::Send_Write_Program(program, bank, slot);
    } else {
        ProgramSend::StoreInSlot(program, bank, slot);
        ProgramCommands::BankList(bank, slot);
    }
    // BankList reaches the bank manager's row only while its bank is the
    // current one; the shown bank can differ when the instrument changed it.
    if (SharedState::BankManagerOpen > 0 && CurrentProgram::Bank != bank) {
        // The row is rewritten from what the slot now holds, not from the argument.
        const Zuziv_program& stored = SharedState::Slot(bank, slot);
        Outlets::ManagerList->WriteManagerRow(slot, stored.Name(), ProgramLibrary::CategoryName(stored.Cat()));
    }
}

// FindOutBank returns 0 until the next Bank_DisplayAll.
void Reset() { shownBank = -1; }
}
