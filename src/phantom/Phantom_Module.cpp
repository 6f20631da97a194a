/*
 * Keeps BankRows offline banks of Slots programs each in PHANP, with a changed flag and a file row
 * for each bank, and mirrors the shown bank into the offline list window. ChangePhanBank moves the
 * selection; when the shown bank has changes it first asks to save, then Display_Phantom reads
 * that bank's file through Locate and Load_Phantom_Bank. Edits work on the selected bank at the
 * current slot PhantomProg, rewrite the affected rows through WriteRow and set the flag.
 * Save_Phantom_Bank fills empty slots and formats the whole bank. ReadWritePHAN stores and
 * restores the bank file paths, and Reset puts all of this state back to its start.
 */
#include "phantom/Phantom_Module.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "commands/Windows.h"
#include "core/Asker.h"
#include "core/Declaration_Module.h"
#include "core/Declarations.h"
#include "core/ZZZZZ.h"
#include "files/BankFile.h"
#include "files/FileTypes.h"
#include "files/Files_Module.h"
#include "core/SettingsLines.h"
#include "files/VEV_FileL_Module.h"
#include "core/WholeFile.h"
#include "core/TypedName.h"
#include "core/Categories.h"

namespace Outlets {
// The module fills, selects and labels bank rows and sends banks through this outlet.
Outlet<Phantom_Module::PhantomWindow> PhantomWindow{"offline banks window"};
}

namespace Phantom_Module {
// Indexed by bank, then by slot; a slot whose OK() is false counts as empty everywhere in this
// module.
std::array<std::array<Zuziv_program, Slots>, BankRows> PHANP;
// Set by each edit; cleared only by a load, a clear, or a save that wrote a file.
std::array<bool, BankRows> PhantomBankChg{};
int PhantomBank = 0;
// The bank whose contents are shown; -1 until the first ChangePhanBank, which then shows its bank
// without asking to save.
int mPhantomBank = -1;
// Path of the shown bank's file, copied from its row when the bank is entered; Display_Phantom
// reads this, not the row.
std::string PhantomPath;
int PhantomProg = 0;
// File name and path per bank, written by LogPhantomPath, emptied by ClearPhantomBank and saved by
// ReadWritePHAN "W".
std::array<BankRow, BankRows> PathRows;
// Set as soon as a read of the path list is attempted, even when the list file is missing.
bool PathListRead = false;

namespace {
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;


// Bank, SlotOf, Changed and RowOf below do no range checks, so every caller tests with these
// first.
bool InBanks(int bank) { return bank >= 0 && bank < BankRows; }
bool InSlots(int slot) { return slot >= 0 && slot < Slots; }

std::array<Zuziv_program, Slots>& Bank(int bank) { return PHANP[static_cast<std::size_t>(bank)]; }
Zuziv_program& SlotOf(int bank, int slot) { return Bank(bank)[static_cast<std::size_t>(slot)]; }
bool& Changed(int bank) { return PhantomBankChg[static_cast<std::size_t>(bank)]; }
BankRow& RowOf(int bank) { return PathRows[static_cast<std::size_t>(bank)]; }

// A program put through INITIALIZE; it fills the empty slots. InitializeSlot and
// InstertInitialPrograms check its OK(), Save_Phantom_Bank does not.
Zuziv_program InitialProgram() {
    Zuziv_program program;
    program.INITIALIZE();
    return program;
}

// Rewrites one program row from the slot; an empty slot shows empty cells.
void WriteRow(int bank, int slot) {
    // OK() decides between a named row and an empty one; the category label is looked up by Cat().
    const Zuziv_program& program = SlotOf(bank, slot);
    if (program.OK())
        Outlets::OfflineList->WriteOfflineRow(slot, program.Name(), PROG_Lib_Module::CatLabel[static_cast<std::size_t>(program.Cat())]);
    else
        Outlets::OfflineList->WriteOfflineRow(slot, {}, {});
}

// The Slots row writes are bracketed by BeginFill and EndFill on the window.
void WriteRows(int bank) {
    Outlets::PhantomWindow->BeginFill();
    for (int slot = 0; slot < Slots; ++slot) WriteRow(bank, slot);
    Outlets::PhantomWindow->EndFill();
}

// What a bank file's path leads to. Only a regular file is opened, so a path
// that names a folder, a pipe or a device cannot block or flood the read.
enum class Found { Nothing, TooLarge, File };
// Errors come back through error_code, never as exceptions; a size of zero also counts as Nothing.
// For example, a file one byte over LargestBankFile gives TooLarge.
Found Locate(const std::string& path) {
    std::error_code error;
    if (path.empty() || !fs::is_regular_file(path, error)) return Found::Nothing;
    const auto size = fs::file_size(path, error);
    if (error || size == 0) return Found::Nothing;
    return size > LargestBankFile ? Found::TooLarge : Found::File;
}

// The question before leaving a changed bank; false on cancel. Yes writes the
// bank to the file its row names now, and only a written file clears the flag.
bool AskToSave(int bank) {
    const std::string path = RowOf(bank).path;
    // Answer 0 refuses the leave, 2 leaves without saving, and any other answer saves first.
    switch (Outlets::Messages->Ask("Save changes in the bank " + VEV_FileL_Module::GetFileName(path))) {
    case 0: return false;
    case 2: return true;
    default: break;
    }
    const Bytes contents = Save_Phantom_Bank(bank);
    // Empty contents means there was nothing to write; the leave still goes ahead and the flag
    // stays set.
    if (contents.empty()) return true;
    // A failed write keeps the flag set, so the bank still counts as changed.
    if (ZZZZZ::Save_File(path, contents)) {
        Changed(bank) = false;
        Outlets::Messages->Notice("Changes saved");
    } else {
        Outlets::Messages->Notice(" Bad file path - changes NOT saved!");
    }
    return true;
}

// Copies programs into the shown bank from the current slot on; those past
// slot 127 are left out. Answers how many were copied.
int CopyIn(const std::vector<Zuziv_program>& programs) {
    // With the current slot three below Slots and five programs given, three are copied and 3 is
    // returned.
    if (!InBanks(PhantomBank) || !InSlots(PhantomProg)) return 0;
    int copied = 0;
    for (const Zuziv_program& program : programs) {
        const int slot = PhantomProg + copied;
        if (slot >= Slots) break;
        SlotOf(PhantomBank, slot).CopyFrom(program);
        WriteRow(PhantomBank, slot);
        ++copied;
    }
    // A paste that copied nothing leaves the flag as it was.
    if (copied > 0) Changed(PhantomBank) = true;
    return copied;
}
}

// PhantomBank is set before the save question so that a cancel can put it back and reselect the
// shown bank's row in the window.
void ChangePhanBank(int bank) {
    if (!InBanks(bank)) return;
    PhantomBank = bank;
    if (!InBanks(mPhantomBank)) {
        mPhantomBank = bank;
        PhantomPath = RowOf(bank).path;
        Display_Phantom(bank);
        return;
    }
    // Choosing the bank already shown reloads nothing, so its unsaved edits stay.
    if (bank == mPhantomBank) return;
    if (Changed(mPhantomBank) && !AskToSave(mPhantomBank)) {
        PhantomBank = mPhantomBank;
        Outlets::PhantomWindow->SelectBankRow(mPhantomBank);
        return;
    }
    // The shown bank moves only once the question has let the old one go.
    mPhantomBank = PhantomBank;
    PhantomPath = RowOf(PhantomBank).path;
    Display_Phantom(PhantomBank);
}

// Callers set PhantomPath first. An empty path, or a file that is missing, empty or unreadable,
// clears the bank and its row; a missing or unreadable file also gives a notice.
void Display_Phantom(int bank) {
    if (!InBanks(bank)) return;
    if (PhantomPath.empty()) {
        ClearPhantomBank(bank);
        return;
    }
    const Found found = Locate(PhantomPath);
    // Only a regular file within the size limit is read.
    const Bytes contents = found == Found::File ? ZZZZZ::Open_File(PhantomPath) : Bytes{};
    if (found == Found::Nothing || (found == Found::File && contents.empty())) {
        Outlets::Messages->Notice("Cannot locate file: " + Declarations::NL + PhantomPath);
        ClearPhantomBank(bank);
        return;
    }
    // A file too large for a bank is no bank: the slots keep what they held.
    if (found == Found::File) Load_Phantom_Bank(contents, bank, PhantomPath);
    // The list shows this bank whole, also the slots the file left as they were.
    WriteRows(bank);
}

// When the split fails, the result is false and the slots and flag stay as they were. A block of
// any size other than BlockSize leaves its slot as it was. The path is logged only when at least
// one slot was filled, but the flag is cleared in every case that gets past the split.
bool Load_Phantom_Bank(std::span<const std::uint8_t> contents, int bank, const std::string& path) {
    if (!InBanks(bank)) return false;
    const auto blocks = VEV_FileL_Module::Split_Bank_File(contents);
    if (!blocks) return false;
    bool filled = false;
    for (int slot = 0; slot < Slots; ++slot) {
        const Bytes& block = (*blocks)[static_cast<std::size_t>(slot)];
        if (block.size() != Zuziv_program::BlockSize) continue;
        SlotOf(bank, slot).SetData(block);
        WriteRow(bank, slot);
        filled = true;
    }
    if (filled) LogPhantomPath(path, bank);
    Changed(bank) = false;
    return true;
}

// With no occupied slot this gives a notice and empty bytes. Otherwise each empty slot becomes the
// initial program in memory and in the list before formatting, so the bank in memory matches what
// is written.
std::vector<std::uint8_t> Save_Phantom_Bank(int bank) {
    if (!InBanks(bank)) return {};
    auto& programs = Bank(bank);
    if (std::none_of(programs.begin(), programs.end(), [](const Zuziv_program& p) { return p.OK(); })) {
        Outlets::Messages->Notice("Nothing to save.");
        return {};
    }
    const Zuziv_program initial = InitialProgram();
    for (int slot = 0; slot < Slots; ++slot) {
        if (SlotOf(bank, slot).OK()) continue;
        SlotOf(bank, slot).CopyFrom(initial);
        WriteRow(bank, slot);
    }
    return VEV_FileL_Module::Format_Bank_File(programs, 0);
}

// PhantomPath is not touched, so a later Display_Phantom of this bank still reads the old path.
void ClearPhantomBank(int bank) {
    if (!InBanks(bank)) return;
    Bank(bank).fill(Zuziv_program{});
    WriteRows(bank);
    Changed(bank) = false;
    RowOf(bank) = {};
    Outlets::PhantomWindow->WriteBankRow(bank, {}, {});
}

// The row keeps the bare file name from GetFileName for display, together with the full path.
void LogPhantomPath(const std::string& path, int bank) {
    if (!InBanks(bank)) return;
    RowOf(bank) = {VEV_FileL_Module::GetFileName(path), path};
    Outlets::PhantomWindow->WriteBankRow(bank, RowOf(bank).file, path);
}

// Empty text gives no rows; otherwise the lines are split with BankRows passed as the limit.
std::vector<std::string> ReadPathList(std::string_view text) {
    if (text.empty()) return {};
    return SettingsLines::Split(text, BankRows);
}

// Rows without a path are skipped. If rows 0 and 2 hold paths, the file has two lines, and reading
// it back puts them in rows 0 and 1.
std::string WritePathList(const std::array<BankRow, BankRows>& rows) {
    std::string text;
    for (const BankRow& row : rows)
        if (!row.path.empty()) text += row.path + "\n";
    return text;
}

// "R" fills the rows from the list and answers true even when the file is missing, without loading
// any programs. "W" answers whether the write worked. Any other mode answers false.
bool ReadWritePHAN(const std::string& mode) {
    const std::string file = Declarations::App_App_Path + PathListFileName;
    if (mode == "R") {
        PathListRead = true;
        const Bytes bytes = ZZZZZ::Open_File(file);
        const auto paths = ReadPathList(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        // Rows past the end of the list keep what they held.
        for (std::size_t row = 0; row < paths.size(); ++row) LogPhantomPath(paths[row], static_cast<int>(row));
        return true;
    }
    if (mode == "W") return ZZZZZ::Save_File(file, WritePathList(PathRows));
    return false;
}

// The edit buffer goes into the current slot whether that slot is empty or not.
void AddCurrentProgram() {
    if (!InBanks(PhantomBank) || !InSlots(PhantomProg)) return;
    SlotOf(PhantomBank, PhantomProg).CopyFrom(Declaration_Module::EVL_EDIT);
    WriteRow(PhantomBank, PhantomProg);
    Changed(PhantomBank) = true;
}

// Only an occupied slot takes a category, and only a category from 0 to 255.
void SetSlotCategory(int slot, int category) {
    Zuziv_program* program = MutableProgram(PhantomBank, slot);
    if (!program || category < 0 || category > 255) return;
    program->SetCat(category);
    WriteRow(PhantomBank, slot);
    Changed(PhantomBank) = true;
}

void RenameSlot(int slot, std::string_view name) {
    Zuziv_program* program = MutableProgram(PhantomBank, slot);
    if (!program) return;
    // The row is being edited and keeps the typed text.
    TypedName::SetName(*program, name);
    Changed(PhantomBank) = true;
}

// Overwrites the current slot, occupied or not, but only when the initial program is OK().
void InitializeSlot() {
    if (!InBanks(PhantomBank) || !InSlots(PhantomProg)) return;
    const Zuziv_program initial = InitialProgram();
    if (!initial.OK()) return;
    SlotOf(PhantomBank, PhantomProg) = initial;
    WriteRow(PhantomBank, PhantomProg);
    Changed(PhantomBank) = true;
}

// Only empty slots are filled, and the flag is set only if at least one slot was filled.
void InstertInitialPrograms() {
    if (!InBanks(PhantomBank)) return;
    const Zuziv_program initial = InitialProgram();
    if (!initial.OK()) return;
    Outlets::PhantomWindow->BeginFill();
    for (int slot = 0; slot < Slots; ++slot) {
        if (SlotOf(PhantomBank, slot).OK()) continue;
        SlotOf(PhantomBank, slot) = initial;
        Changed(PhantomBank) = true;
        WriteRow(PhantomBank, slot);
    }
    Outlets::PhantomWindow->EndFill();
}

void CopySlots(const std::vector<int>& selectedSlots) {
    // When the current slot is empty the clipboard is left untouched.
    if (!Program(PhantomBank, PhantomProg)) return;
    std::vector<int> slots = selectedSlots;
    // Sorting and dropping duplicates turns a selection of 5, 2, 5 into 2 then 5, so the programs
    // are copied in slot order.
    std::sort(slots.begin(), slots.end());
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    auto& clipboard = Declaration_Module::COPY_PRG;
    clipboard.clear();
    // An empty slot has no program to copy and takes no place on the clipboard.
    for (const int slot : slots)
        if (const Zuziv_program* program = Program(PhantomBank, slot)) clipboard.push_back(*program);
}

void PasteClipboard() {
    // A copy: pasting may overwrite the slot an entry came from.
    const std::vector<Zuziv_program> clipboard = Declaration_Module::COPY_PRG;
    CopyIn(clipboard);
}

// Pasting from the offspring needs Win_GENE to be non-zero and at least one top offspring.
void CopyFromTopOffspring() {
    if (Declaration_Module::Win_GENE == 0 || Declaration_Module::TopKids.empty()) {
        Outlets::Messages->Notice("Nothing to paste!");
        return;
    }
    CopyIn(Declaration_Module::TopKids);
}

// The whole instrument bank is copied in and a save dialog is offered at once; the load stays only
// if that save wrote a file.
void LoadFromBankToPhantom(int instrumentBank, int bank) {
    if (!Declaration_Module::InStore(instrumentBank, 0) || !InBanks(bank)) return;
    // A copy of all slots, kept for restoring when the save does not happen.
    const auto before = Bank(bank);
    const bool changedBefore = Changed(bank);
    Outlets::PhantomWindow->BeginFill();
    for (int slot = 0; slot < Slots; ++slot) {
        SlotOf(bank, slot).CopyFrom(Declaration_Module::Slot(instrumentBank, slot));
        WriteRow(bank, slot);
    }
    Outlets::PhantomWindow->EndFill();
    // Cleared first, so the name read after the dialog comes from this save.
    VEV_FileL_Module::FILEMANFileName.clear();
    if (Files_Module::F_SAVE(Files_Module::KindOfflineBank, "", bank)) {
        LogPhantomPath(VEV_FileL_Module::FILEMANFileName, bank);
        Changed(bank) = false;
        return;
    }
    // Nothing was written: the bank, its rows and its flag as they were.
    Bank(bank) = before;
    Changed(bank) = changedBefore;
    WriteRows(bank);
}

void SaveAs() {
    if (!InBanks(PhantomBank)) return;
    VEV_FileL_Module::FILEMANFileName.clear();
    if (!Files_Module::F_SAVE(Files_Module::KindOfflineBank, "", PhantomBank)) return;
    LogPhantomPath(VEV_FileL_Module::FILEMANFileName, PhantomBank);
    Changed(PhantomBank) = false;
}

// Each occupied slot is formatted for its instrument bank and slot number, and the whole list is
// handed to the window in one TransmitBank call.
void DumpPhantomBank(int instrumentBank, int bank) {
    if (!Declaration_Module::InStore(instrumentBank, 0) || !InBanks(bank)) return;
    std::vector<Bytes> dumps;
    // Empty slots are not sent: the instrument keeps its own programs there.
    for (int slot = 0; slot < Slots; ++slot)
        if (const Zuziv_program* program = Program(bank, slot))
            dumps.push_back(ZZZZZ::Format_Zuziv_Program(*program, instrumentBank, slot));
    Outlets::PhantomWindow->TransmitBank(instrumentBank, dumps);
}

void MarkChanged(int bank) {
    if (InBanks(bank)) Changed(bank) = true;
}

// Null for a bank or slot out of range and for an empty slot.
const Zuziv_program* Program(int bank, int slot) { return MutableProgram(bank, slot); }

Zuziv_program* MutableProgram(int bank, int slot) {
    if (!InBanks(bank) || !InSlots(slot)) return nullptr;
    Zuziv_program& program = SlotOf(bank, slot);
    return program.OK() ? &program : nullptr;
}

const Zuziv_program* OfflineSource::Program(int bank, int slot) const { return Phantom_Module::Program(bank, slot); }

// The loader's true or false result is dropped here.
void OfflineFiles::Load_Phantom_Bank(const std::vector<std::uint8_t>& data, int bank, const std::string& path) {
    Phantom_Module::Load_Phantom_Bank(data, bank, path);
}

std::vector<std::uint8_t> OfflineFiles::Save_Phantom_Bank(int bank) { return Phantom_Module::Save_Phantom_Bank(bank); }

// Returns every piece of module state to its start, so the next ChangePhanBank is again a first
// one.
void Reset() {
    for (auto& bank : PHANP) bank.fill(Zuziv_program{});
    PhantomBankChg.fill(false);
    PhantomBank = 0;
    mPhantomBank = -1;
    PhantomPath.clear();
    PhantomProg = 0;
    PathRows.fill(BankRow{});
    PathListRead = false;
}
}
