#pragma once
// The bank manager without its window: one of the three banks in memory in the
// bank list, one library category in the library list, and the operations that
// move programs between the lists, the clipboard, the instrument and its edit
// buffer. The window hands every operation a snapshot of its lists and check
// boxes (ManagerView) and shows what it is told through Outlets::ManagerWindow
// (the whole bank list, menu captions, dialogs), Outlets::ManagerList (one bank
// row) and Outlets::LibraryWindow (the library list and the counts).
#include <string>
#include <vector>

#include "core/Outlet.h"
#include "core/Zuziv_program.h"

namespace BankManager {
// One list as the window shows it at the moment of the call. The lists are
// filled so that row r stands for slot r (bank list) or entry r of the category
// shown (library list): the numbers of their hidden last columns.
struct ListView {
    int rows = 0;
    // The list's own selected row (its ListIndex), -1 for none.
    int listIndex = -1;
    // Every selected row, top to bottom.
    std::vector<int> selected;
};

struct ManagerView {
    ListView bank;              // PrGrid
    ListView library;           // LbGrid
    bool useBankData = false;   // "Use Bank Data": a bank row auditions the program in memory
    bool autoDump = false;      // "Auto Dump": a library row auditions its program
    bool noGo = false;          // the category-name editor has the keyboard focus
    int moveTo = 0;             // the category the small arrow moves library programs to
};

// One row of the bank list: "A001", the name as stored, the category's name and
// the slot as decimal text (the hidden column).
struct BankRow {
    std::string number;
    std::string name;
    std::string category;
    std::string slot;
};

// What the operations ask of the bank manager window beyond its lists' rows;
// every default does nothing.
class BankManagerView {
public:
    virtual ~BankManagerView() = default;
    // Replaces every row of the bank list; no row is selected afterwards.
    virtual void ShowBankRows(const std::vector<BankRow>& /*rows*/) {}
    // A menu-bar item's caption, by item name (the four bank items).
    virtual void SetMenuCaption(const std::string& /*item*/, const std::string& /*caption*/) {}
    // The in-place editor over the category's name label.
    virtual void EditCategoryName(int /*category*/) {}
    // The small status window while library programs are written into a bank.
    virtual void ShowTransferStatus(const std::string& /*text*/) {}
    virtual void CloseTransferStatus() {}
    // Selects every row of the library list.
    virtual void SelectAllLibraryRows() {}
    // Puts the window away as its close box does (it hides).
    virtual void Close() {}
    // The instrument's web page in the user's browser.
    virtual void OpenHelpPage() {}
};

inline constexpr int LastSlot = 127;

// "A001" for bank 0, slot 0; "C128" for bank 2, slot 127.
std::string SlotNumber(int bank, int slot);
// The 128 rows of bank 0-2; none outside.
std::vector<BankRow> BankRows(int bank);
// The caption of category label 0-23 when the window opens.
std::string CategoryCaption(int category);
// "Write/Replace Program: " or "...Programs: ", the rows' numbers, " in the Bank?":
// the question before count programs are written from a bank row on.
std::string WriteQuestion(int bank, int startSlot, int count);

// Fills the bank list with the current bank (CurrentProgram::Bank) and gives
// the four bank items that bank's letter. Selects nothing, sends nothing.
void Bank_DisplayAll();
// The bank the bank list shows; 0 before it was first filled.
int FindOutBank();
// A bank button: that bank becomes current and is shown.
void ShowBank(int bank);

// Every operation on the bank list's rows acts on the bank the list shows
// (FindOutBank), which the instrument can have made other than the current one.
//
// A new selection in the bank list (row = slot): the slot becomes current;
// "Use Bank Data" off selects it on the instrument, on sends the program in
// memory to the instrument's edit buffer. Nothing under the re-entry guard.
void Change_BankSelection(int row, const ManagerView& view);
// A new selection in the library list: with "Auto Dump" the entry's program
// goes to the instrument's edit buffer and the editor shows its edit buffer again.
void Change_LibSelection(int row, const ManagerView& view);

// The selected bank programs become the clipboard, in slot order.
void CopyFromBank(const ManagerView& view);
// The clipboard into the shown bank from the selected row on, after the write
// question: OK writes into the instrument too, NO into memory only.
void PasteToBank(const ManagerView& view);
// The selected library programs become the clipboard; nothing without a selection.
void mnuLCopyAction(const ManagerView& view);
// Removes the selected library programs from the category shown.
void mnuLDelAction(const ManagerView& view);
// Every clipboard program appended to the category shown.
void PasteToLibrary();
// The rename dialog on the current bank program, or on the selected library program.
void RenameB(const ManagerView& view);
void RenameL(const ManagerView& view);
// The genetics window's top offspring appended to the category shown;
// "Nothing to paste!" while there are none.
void CopyFromTopToLib();

// The answer (1 OK, 2 no, 0 cancel) to "Would you like to save changes to the
// Zuziv Bank?": OK saves the current bank as a bank file first. True when the
// bank may be replaced: not on cancel, and not when the user chose to save and
// no file was written.
bool Bank_Warning(int answer);
// "New Bank": after the save question, the current bank holds 128 copies of the
// initial program in memory; nothing is sent.
void NewBank();
// "Load From User Bank Data": the current bank's 128 programs appended to the
// library, each under its own category (OK) or the category shown (NO).
void LoadFromUserBank();

// The arrow buttons: 0 the selected bank programs into the category shown,
// 1 the selected library programs into the shown bank from the selected row on
// (after the write question), 2 the selected library programs moved to
// view.moveTo. None acts while no bank row is selected.
void SSCommand1_Action(int index, const ManagerView& view);

// Stores a copy of the program in a slot of the shown bank, with send also in
// the instrument (one program dump), and rewrites the slot's rows in the lists
// that show it. Outside the store nothing.
void WriteIntoShownBank(const Zuziv_program& program, int bank, int slot, bool send);

// The state the window keeps between calls (the shown bank), back to start.
void Reset();
}

namespace Outlets {
extern Outlet<BankManager::BankManagerView> ManagerWindow;
}
