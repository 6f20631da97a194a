#include "library/BankManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "commands/ModPop.h"
#include "commands/ProgramCommands.h"
#include "commands/ProgramSend.h"
#include "commands/Windows.h"
#include "core/Asker.h"
#include "core/Categories.h"
#include "core/Declaration_Module.h"
#include "core/Declarations.h"
#include "core/Program_Module.h"
#include "files/FileTypes.h"
#include "files/Files_Module.h"
#include "library/ProgramLibrary.h"

namespace Outlets {
Outlet<BankManager::ManagerWindow> ManagerWindow{"bank manager commands"};
}

namespace BankManager {
namespace {
using Declaration_Module::COPY_PRG;
using PROG_Lib_Module::Cur_Cat;

// The bank the bank list was last filled with; -1 while it is empty.
int shownBank = -1;

constexpr std::array<std::pair<const char*, const char*>, 4> BankItems = {{
    {"mnuLUD", "Load to Bank "},
    {"mnuSUD", "Save Bank "},
    {"mnuTR", "Transmit Bank "},
    {"mnuRC", "Receive Bank "},
}};

bool HasSelection(const ListView& list) { return list.rows > 0 && list.listIndex >= 0; }

std::string BankFileName(int bank) { return std::string("Bank ") + static_cast<char>('A' + bank); }
}

std::string SlotNumber(int bank, int slot) {
    std::string number = std::to_string(slot + 1);
    if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
    return static_cast<char>('A' + bank) + number;
}

std::vector<BankRow> BankRows(int bank) {
    std::vector<BankRow> rows;
    if (!Declaration_Module::InStore(bank, 0)) return rows;
    rows.reserve(Declaration_Module::ProgramsPerBank);
    for (int slot = 0; slot < Declaration_Module::ProgramsPerBank; ++slot) {
        const Zuziv_program& program = Declaration_Module::Slot(bank, slot);
        rows.push_back({SlotNumber(bank, slot), program.Name(), PROG_Lib_Module::CategoryName(program.Cat()),
                        std::to_string(slot)});
    }
    return rows;
}

std::string CategoryCaption(int category) {
    if (category == 0) return "Library (Not Assigned)";
    return PROG_Lib_Module::CategoryName(category);
}

std::string WriteQuestion(int bank, int startSlot, int count) {
    const std::string& nl = Declarations::NL;
    if (count == 1) return "Write/Replace Program: " + nl + SlotNumber(bank, startSlot) + nl + " in the Bank?";
    const int last = std::min(startSlot + count - 1, LastSlot);
    return "Write/Replace Programs: " + nl + SlotNumber(bank, startSlot) + "..." + SlotNumber(bank, last) + nl +
           " in the Bank?";
}

void Bank_DisplayAll() {
    const int bank = Program_Module::Cur_SBn;
    if (!Declaration_Module::InStore(bank, 0)) return;
    shownBank = bank;
    Outlets::ManagerWindow->ShowBankRows(BankRows(bank));
    for (const auto& [item, caption] : BankItems)
        Outlets::ManagerWindow->SetMenuCaption(item, caption + std::string(1, static_cast<char>('A' + bank)));
}

int FindOutBank() { return shownBank < 0 ? 0 : shownBank; }

void ShowBank(int bank) {
    if (!Declaration_Module::InStore(bank, 0)) return;
    Program_Module::Cur_SBn = bank;
    Bank_DisplayAll();
}

void Change_BankSelection(int row, const ManagerView& view) {
    if (row < 0 || view.bank.rows <= 0 || Declarations::GONOT) return;
    // The row's slot of the bank the list shows, also when the instrument
    // changed the current bank since the list was filled.
    const int bank = FindOutBank();
    if (!Declaration_Module::InStore(bank, row)) return;
    Program_Module::Cur_SBn = bank;
    Program_Module::Cur_SPr = row;
    PROG_Lib_Module::Cur_InBank = row;
    if (!view.useBankData) {
        Program_Module::SelectPrg(bank, row);
        return;
    }
    const Zuziv_program& program = Declaration_Module::Slot(bank, row);
    if (!program.OK()) return;
    // The guard keeps the editor's panels from echoing what they are shown;
    // the program itself goes out in either send mode.
    Declarations::ScopedGonot guard;
    ZZZZZ::Send_Edit_Program(program, false);
}

void Change_LibSelection(int row, const ManagerView& view) {
    if (row < 0 || view.library.rows <= 0) return;
    PROG_Lib_Module::Cur_InLib = row;
    if (!view.autoDump) return;
    const Zuziv_program* program = PROG_Lib_Module::Entry(Cur_Cat, row);
    if (!program || !program->OK()) return;
    Declarations::ScopedGonot guard;
    ZZZZZ::Send_Edit_Program(*program, Declaration_Module::LIVEEDIT);
}

void CopyFromBank(const ManagerView& view) {
    COPY_PRG.clear();
    for (const int slot : view.bank.selected) ModPop::ProgramListMenu(ModPop::CopySlot, FindOutBank(), slot);
}

void PasteToBank(const ManagerView& view) {
    if (COPY_PRG.empty() || !HasSelection(view.bank)) return;
    const int bank = FindOutBank();
    const int start = view.bank.listIndex;
    if (!Declaration_Module::InStore(bank, start)) return;
    // The clipboard stays as it is, so it can be pasted again.
    const std::vector<Zuziv_program> clipboard = COPY_PRG;
    const int answer = Outlets::Messages->Ask(WriteQuestion(bank, start, static_cast<int>(clipboard.size())));
    if (answer == 0) return;
    int slot = start;
    for (const Zuziv_program& program : clipboard) {
        if (slot > LastSlot) break;
        WriteIntoShownBank(program, bank, slot, answer == 1);
        ++slot;
    }
}

void mnuLCopyAction(const ManagerView& view) {
    if (!HasSelection(view.library)) return;
    COPY_PRG.clear();
    for (const int entry : view.library.selected)
        if (const Zuziv_program* program = PROG_Lib_Module::Entry(Cur_Cat, entry)) COPY_PRG.push_back(*program);
}

void mnuLDelAction(const ManagerView& view) {
    if (!HasSelection(view.library)) return;
    std::vector<int> entries = view.library.selected;
    // From the last entry down, so that each index still names the program it named.
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) PROG_Lib_Module::Libra_DeleteItemS(*it, Cur_Cat);
    PROG_Lib_Module::Libra_DisplayCat(Cur_Cat);
}

void PasteToLibrary() {
    const std::vector<Zuziv_program> clipboard = COPY_PRG;
    for (const Zuziv_program& program : clipboard) PROG_Lib_Module::Libra_AddItem(program, Cur_Cat);
}

void RenameB(const ManagerView& view) {
    if (!HasSelection(view.bank)) return;
    ModPop::ProgramListMenu(ModPop::RenameSlot, Program_Module::Cur_SBn, Program_Module::Cur_SPr);
}

void RenameL(const ManagerView& view) {
    if (!HasSelection(view.library)) return;
    const int entry = view.library.listIndex;
    if (const Zuziv_program* program = PROG_Lib_Module::Entry(Cur_Cat, entry))
        Outlets::Windows->Set_Rename(*program, Cur_Cat, entry, Program_Module::RenameSource::Library);
}

void CopyFromTopToLib() {
    if (Declaration_Module::Win_GENE == 0 || Declaration_Module::TopKids.empty()) {
        Outlets::Messages->Notice("Nothing to paste!");
        return;
    }
    // The top offspring take the category too, as they stand in their own list.
    for (Zuziv_program& kid : Declaration_Module::TopKids) {
        kid.SetCat(Cur_Cat);
        PROG_Lib_Module::Libra_AddItem(kid, Cur_Cat);
    }
    ModPop::OpenFeatureWindow(ModPop::BankManagerWindow, 0, 0);
}

bool Bank_Warning(int answer) {
    switch (answer) {
    case 1: {
        const int bank = Program_Module::Cur_SBn;
        if (!Declaration_Module::InStore(bank, 0)) return false;
        // A bank that is not complete, a cancelled dialog or a failed write
        // leaves no file: the bank is not thrown away then.
        return Files_Module::F_SAVE(Files_Module::KindBank, BankFileName(bank), bank);
    }
    case 2: return true;
    default: return false;
    }
}

void NewBank() {
    if (!Bank_Warning(Outlets::Messages->Ask("Would you like to save changes to the Zuziv Bank?"))) return;
    // The rows of every list that shows the bank follow the new programs.
    Program_Module::initial_PRG_bank(Program_Module::Cur_SBn, true);
    Bank_DisplayAll();
}

void LoadFromUserBank() {
    const int bank = Program_Module::Cur_SBn;
    if (!Declaration_Module::InStore(bank, 0)) return;
    const int answer = Outlets::Messages->Ask("Sort bank programs into corresponding library categories?");
    if (answer != 1 && answer != 2) return;
    Outlets::LibraryWindow->BeginAdding();
    for (int slot = 0; slot < Declaration_Module::ProgramsPerBank; ++slot) {
        const Zuziv_program& program = Declaration_Module::Slot(bank, slot);
        PROG_Lib_Module::AddPresetToLibLg(program, answer == 1 ? program.Cat() : Cur_Cat);
    }
    if (answer == 1) PROG_Lib_Module::Libra_DispNumsInCat();
    PROG_Lib_Module::Libra_DisplayCat(Cur_Cat);
    Outlets::LibraryWindow->EndAdding();
}

void SSCommand1_Action(int index, const ManagerView& view) {
    if (index < 0 || index > 2 || view.bank.listIndex < 0) return;
    const int bank = FindOutBank();
    switch (index) {
    case 0:
        for (const int slot : view.bank.selected)
            if (Declaration_Module::InStore(bank, slot))
                PROG_Lib_Module::AddPresetToLibLg(Declaration_Module::Slot(bank, slot), Cur_Cat);
        PROG_Lib_Module::Libra_DisplayCat(Cur_Cat);
        break;
    case 1: {
        const int start = view.bank.listIndex;
        const std::vector<int>& entries = view.library.selected;
        if (!HasSelection(view.library) || entries.empty() || !Declaration_Module::InStore(bank, start)) return;
        const int answer = Outlets::Messages->Ask(WriteQuestion(bank, start, static_cast<int>(entries.size())));
        if (answer == 0) return;
        int slot = start;
        for (const int entry : entries) {
            if (slot > LastSlot) break;
            if (const Zuziv_program* program = PROG_Lib_Module::Entry(Cur_Cat, entry))
                WriteIntoShownBank(*program, bank, slot, answer == 1);
            ++slot;
        }
        break;
    }
    case 2: {
        const int target = view.moveTo;
        if (target == Cur_Cat || target < 0 || target >= PROG_Lib_Module::UsedCategories) return;
        if (!HasSelection(view.library)) return;
        for (const int entry : view.library.selected)
            if (const Zuziv_program* program = PROG_Lib_Module::Entry(Cur_Cat, entry))
                PROG_Lib_Module::AddPresetToLibLg(*program, target);
        Outlets::LibraryWindow->ShowCount(target, PROG_Lib_Module::CountLabel(PROG_Lib_Module::LIB_SIZE(target)));
        mnuLDelAction(view);
        break;
    }
    default: break;
    }
}

void WriteIntoShownBank(const Zuziv_program& program, int bank, int slot, bool send) {
    if (!Declaration_Module::InStore(bank, slot)) return;
    if (send) {
        ZZZZZ::Send_Write_Program(program, bank, slot);
    } else {
        ZZZZZ::PUSHpr(program, bank, slot);
        Program_Module::BankList(bank, slot);
    }
    // BankList reaches the bank manager's row only while its bank is the
    // current one; the shown bank can differ when the instrument changed it.
    if (Declaration_Module::Win_Lib > 0 && Program_Module::Cur_SBn != bank) {
        const Zuziv_program& stored = Declaration_Module::Slot(bank, slot);
        Outlets::ManagerList->WriteManagerRow(slot, stored.Name(), PROG_Lib_Module::CategoryName(stored.Cat()));
    }
}

void Reset() { shownBank = -1; }
}
