/*
 * Keeps BankRows offline banks of Slots programs each in memory, each bank tied to a file path
 * row, and edits, loads, saves and transmits them. ChangePhanBank switches the shown bank and asks
 * to save a changed bank first. ShowBank reads the row's file through Load_Phantom_Bank, which
 * fills the slots and logs the path. Edits set the bank's changed flag, and the window's program
 * list and bank rows are rewritten through the outlets after each change. The path list of the
 * rows is read from the data folder and written back to it.
 */
#include "phantom/OfflineBanks.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "commands/ToolWindows.h"
#include "core/Asker.h"
#include "core/Categories.h"
#include "core/DataFolderFiles.h"
#include "core/SentDumps.h"
#include "core/Session.h"
#include "core/SettingsLines.h"
#include "core/SharedState.h"
#include "core/TypedName.h"
#include "core/WholeFile.h"
#include "files/BankFile.h"
#include "files/FileFormats.h"
#include "files/FileTypes.h"
#include "files/UserFiles.h"

namespace Outlets {
Outlet<OfflineBanks::OfflineBanksView> PhantomWindow{"offline banks window"};
}

namespace OfflineBanks {
// A slot whose program is not OK() is treated as empty by every lookup here.
std::array<std::array<Zuziv_program, Slots>, BankRows> Banks;
// Set by edits. Cleared when the bank is loaded, written, cleared or found missing.
std::array<bool, BankRows> ChangedBanks{};
// The bank the list shows and edits go to. During a save question it differs from LastTakenBank
// until the answer.
int ShownBank = 0;
// -1 until a bank is first chosen. After that it names the bank whose contents the list last took.
int LastTakenBank = -1;
// The path ShowBank reads, copied from the bank's row when the bank is taken.
std::string ShownPath;
// The list's current slot; adding, initializing and pasting start here.
int ChosenSlot = 0;
// For each bank: the file name, the full path, and whether the file was absent when logged.
std::array<BankRow, BankRows> PathRows;
// Set once reading the path list has been attempted, whatever the outcome.
bool PathListRead = false;

namespace {
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;


bool InBanks(int bank) { return bank >= 0 && bank < BankRows; }
bool InSlots(int slot) { return slot >= 0 && slot < Slots; }

// These index without checking; callers test InBanks and InSlots first.
std::array<Zuziv_program, Slots>& Bank(int bank) { return Banks[static_cast<std::size_t>(bank)]; }
Zuziv_program& SlotOf(int bank, int slot) { return Bank(bank)[static_cast<std::size_t>(slot)]; }
bool& Changed(int bank) { return ChangedBanks[static_cast<std::size_t>(bank)]; }
BankRow& RowOf(int bank) { return PathRows[static_cast<std::size_t>(bank)]; }

// A fresh program put through INITIALIZE(), used to fill empty slots.
Zuziv_program InitialProgram() {
    Zuziv_program program;
    program.INITIALIZE();
    return program;
}

// Rewrites one program row from the slot; an empty slot shows empty cells.
void WriteRow(int bank, int slot) {
    const Zuziv_program& program = SlotOf(bank, slot);
    // The category cell is looked up in CatLabel by the program's category byte.
    if (program.OK())
        Outlets::OfflineList->WriteOfflineRow(slot, program.Name(), ProgramLibrary::CatLabel[static_cast<std::size_t>(program.Cat())]);
    else
        Outlets::OfflineList->WriteOfflineRow(slot, {}, {});
}

void WriteRows(int bank) {
    // The per-slot rewrites are wrapped in one BeginFill/EndFill pair.
    Outlets::PhantomWindow->BeginFill();
    for (int slot = 0; slot < Slots; ++slot) WriteRow(bank, slot);
    Outlets::PhantomWindow->EndFill();
}

// How a row whose file is not there shows it.
constexpr const char* MissingMark = " (missing)";

// The question before leaving a changed bank; false on cancel. Yes writes the
// bank to the file its row names now, and only a written file clears the flag.
bool AskToSave(int bank) {
    const std::string path = RowOf(bank).path;
    // Answer 0 cancels leaving, 2 leaves without saving, and any other answer saves.
    switch (Outlets::Messages->Ask("Save changes in the bank " + FileFormats::GetFileName(path))) {
    case 0: return false;
    case 2: return true;
    default: break;
    }
    const Bytes contents = Save_Phantom_Bank(bank);
    // An empty result means there was nothing to save. Leaving still goes on, with the bank still
    // marked changed.
    if (contents.empty()) return true;
    // A failed write is reported but does not stop leaving, and the flag stays set.
    if (const WholeFile::FileWrite written = WholeFile::Write_File(path, contents); !written) {
        Outlets::Messages->Notice(" Bad file path - changes NOT saved!" + Session::LineBreak +
                                  WholeFile::WriteFailure(path, written.reason));
        return true;
    }
    Changed(bank) = false;
    Outlets::Messages->Notice("Changes saved");
    return true;
}

// Copies programs into the shown bank from the current slot on; those past
// slot 127 are left out. Answers how many were copied.
int CopyIn(const std::vector<Zuziv_program>& programs) {
    // For example, ChosenSlot 120 with 10 programs copies 8 of them, into slots 120-127.
    if (!InBanks(ShownBank) || !InSlots(ChosenSlot)) return 0;
    int copied = 0;
    for (const Zuziv_program& program : programs) {
        const int slot = ChosenSlot + copied;
        if (slot >= Slots) break;
        SlotOf(ShownBank, slot).CopyFrom(program);
        WriteRow(ShownBank, slot);
        ++copied;
    }
    if (copied > 0) Changed(ShownBank) = true;
    return copied;
}
}

void ChangePhanBank(int bank) {
    if (!InBanks(bank)) return;
    ShownBank = bank;
    // The first choice ever takes the bank at once, with nothing to ask.
    if (!InBanks(LastTakenBank)) {
        LastTakenBank = bank;
        ShownPath = RowOf(bank).path;
        ShowBank(bank);
        return;
    }
    // Choosing the bank already taken does nothing more.
    if (bank == LastTakenBank) return;
    // On cancel, both ShownBank and the window's selection go back to the taken bank.
    if (Changed(LastTakenBank) && !AskToSave(LastTakenBank)) {
        ShownBank = LastTakenBank;
        Outlets::PhantomWindow->SelectBankRow(LastTakenBank);
        return;
    }
    LastTakenBank = ShownBank;
    ShownPath = RowOf(ShownBank).path;
    ShowBank(ShownBank);
}

void ShowBank(int bank) {
    if (!InBanks(bank)) return;
    // A bank with no file is emptied and its row cleared.
    if (ShownPath.empty()) {
        ClearPhantomBank(bank);
        return;
    }
    const WholeFile::FileRead file = WholeFile::Read_File(ShownPath, LargestBankFile);
    if (file.missing) {
        Outlets::Messages->Notice("Cannot locate file: " + Session::LineBreak + ShownPath);
        // The row keeps its file (a drive not plugged in), shown as missing,
        // until the file is back or the user removes the bank.
        Bank(bank).fill(Zuziv_program{});
        Changed(bank) = false;
        LogPhantomPath(ShownPath, bank);
        WriteRows(bank);
        return;
    }
    // A row marked missing is logged again, so the mark goes now that the file can be read.
    if (RowOf(bank).missing) LogPhantomPath(ShownPath, bank);
    // A read that failed for another reason is reported as refused, with the reader's reason.
    const FileFormats::ReadResult read =
        file ? Load_Phantom_Bank(file.bytes, bank, ShownPath) : FileFormats::ReadResult::Refused(file.reason);
    UserFiles::ReportRead(UserFiles::KindOfflineBank, ShownPath, read);
    // The list shows this bank whole, also the slots the file left as they were.
    WriteRows(bank);
}

FileFormats::ReadResult Load_Phantom_Bank(std::span<const std::uint8_t> contents, int bank,
                                               const std::string& path) {
    using FileFormats::ReadResult;
    // The bank is checked before any slot is touched, so a refused file leaves the bank as it was.
    if (!InBanks(bank)) return ReadResult::Refused("there is no offline bank " + std::to_string(bank + 1));
    if (contents.empty()) return ReadResult::Refused("it is empty");
    const auto blocks = FileFormats::Split_Bank_File(contents);
    if (!blocks) return ReadResult::Refused(FileFormats::Bank_File_Messages(contents).reason);
    // Only blocks of exactly BlockSize bytes count. Other blocks leave their slot as it was.
    const auto whole = [](const Bytes& block) { return block.size() == Zuziv_program::BlockSize; };
    const int filled = static_cast<int>(std::count_if(blocks->begin(), blocks->end(), whole));
    if (filled == 0) return ReadResult::Refused("it holds no program dump");
    for (int slot = 0; slot < Slots; ++slot) {
        const Bytes& block = (*blocks)[static_cast<std::size_t>(slot)];
        if (!whole(block)) continue;
        SlotOf(bank, slot).SetData(block);
        WriteRow(bank, slot);
    }
    LogPhantomPath(path, bank);
    Changed(bank) = false;
    // Reports how many slots the file did not fill. For example, with 128 slots and 100 whole
    // blocks it reports 28.
    return ReadResult::Taken(Slots - filled);
}

std::vector<std::uint8_t> Save_Phantom_Bank(int bank) {
    if (!InBanks(bank)) return {};
    auto& programs = Bank(bank);
    // A bank with no program at all saves nothing.
    if (std::none_of(programs.begin(), programs.end(), [](const Zuziv_program& p) { return p.OK(); })) {
        Outlets::Messages->Notice("Nothing to save.");
        return {};
    }
    const Zuziv_program initial = InitialProgram();
    // Empty slots are filled with the initial program in the bank itself, not only in the file,
    // and their rows are rewritten.
    for (int slot = 0; slot < Slots; ++slot) {
        if (SlotOf(bank, slot).OK()) continue;
        SlotOf(bank, slot).CopyFrom(initial);
        WriteRow(bank, slot);
    }
    return FileFormats::Format_Bank_File(programs, 0);
}

void ClearPhantomBank(int bank) {
    if (!InBanks(bank)) return;
    Bank(bank).fill(Zuziv_program{});
    WriteRows(bank);
    Changed(bank) = false;
    // Also forgets the row's file, so WritePathList leaves this bank out.
    RowOf(bank) = {};
    Outlets::PhantomWindow->WriteBankRow(bank, {}, {});
}

void LogPhantomPath(const std::string& path, int bank) {
    if (!InBanks(bank)) return;
    // An empty path is never marked missing.
    const bool missing = !path.empty() && !WholeFile::SomethingAt(path);
    RowOf(bank) = {FileFormats::GetFileName(path), path, missing};
    Outlets::PhantomWindow->WriteBankRow(bank, RowOf(bank).file + (missing ? MissingMark : ""), path);
}

std::vector<std::string> ReadPathList(std::string_view text) {
    if (text.empty()) return {};
    // Split is asked for at most BankRows lines.
    return SettingsLines::Split(text, BankRows);
}

std::string WritePathList(const std::array<BankRow, BankRows>& rows) {
    std::string text;
    for (const BankRow& row : rows)
        if (!row.path.empty()) text += row.path + "\n";
    return text;
}

bool ReadWritePathList(const std::string& mode) {
    // Only "R" and "W" are known modes; any other mode answers false.
    if (mode == "R") {
        PathListRead = true;
        // A list that cannot be read is kept aside: the quit's list cannot replace it.
        const WholeFile::FileRead file = DataFolderFiles::Read(PathListFileName, LargestPathList,
                                                           "The offline banks start with no files.");
        const auto paths =
            ReadPathList(std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file ? file.bytes.size() : 0));
        // The i-th path read goes to bank i.
        for (std::size_t row = 0; row < paths.size(); ++row) LogPhantomPath(paths[row], static_cast<int>(row));
        return true;
    }
    if (mode == "W") return DataFolderFiles::Save(PathListFileName, WritePathList(PathRows), "the offline bank list");
    return false;
}

void AddCurrentProgram() {
    if (!InBanks(ShownBank) || !InSlots(ChosenSlot)) return;
    // Overwrites the chosen slot whether or not it holds a program.
    SlotOf(ShownBank, ChosenSlot).CopyFrom(SharedState::EditBuffer);
    WriteRow(ShownBank, ChosenSlot);
    Changed(ShownBank) = true;
}

void SetSlotCategory(int slot, int category) {
    Zuziv_program* program = MutableProgram(ShownBank, slot);
    // Categories run 0-255. An empty slot or a category out of range changes nothing.
    if (!program || category < 0 || category > 255) return;
    program->SetCat(category);
    WriteRow(ShownBank, slot);
    Changed(ShownBank) = true;
}

void RenameSlot(int slot, std::string_view name) {
    Zuziv_program* program = MutableProgram(ShownBank, slot);
    if (!program) return;
    // The row is being edited and keeps the typed text.
    TypedName::SetName(*program, name);
    Changed(ShownBank) = true;
}

void InitializeSlot() {
    if (!InBanks(ShownBank) || !InSlots(ChosenSlot)) return;
    const Zuziv_program initial = InitialProgram();
    // If INITIALIZE leaves a program that is not OK, nothing is changed.
    if (!initial.OK()) return;
    SlotOf(ShownBank, ChosenSlot) = initial;
    WriteRow(ShownBank, ChosenSlot);
    Changed(ShownBank) = true;
}

void InstertInitialPrograms() {
    if (!InBanks(ShownBank)) return;
    const Zuziv_program initial = InitialProgram();
    if (!initial.OK()) return;
    Outlets::PhantomWindow->BeginFill();
    for (int slot = 0; slot < Slots; ++slot) {
        // Only empty slots are filled, and the flag is set only when at least one slot was filled.
        if (SlotOf(ShownBank, slot).OK()) continue;
        SlotOf(ShownBank, slot) = initial;
        Changed(ShownBank) = true;
        WriteRow(ShownBank, slot);
    }
    Outlets::PhantomWindow->EndFill();
}

void CopySlots(const std::vector<int>& selectedSlots) {
    // Needs a program at the chosen slot; otherwise the clipboard is left as it was.
    if (!Program(ShownBank, ChosenSlot)) return;
    std::vector<int> slots = selectedSlots;
    // Sorted and without repeats, so the clipboard holds each program once, in slot order. For
    // example, a selection of 5, 2, 5 copies slot 2 and then slot 5.
    std::sort(slots.begin(), slots.end());
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    auto& clipboard = SharedState::Clipboard;
    clipboard.clear();
    // An empty slot has no program to copy and takes no place on the clipboard.
    for (const int slot : slots)
        if (const Zuziv_program* program = Program(ShownBank, slot)) clipboard.push_back(*program);
}

void PasteClipboard() {
    // A copy: pasting may overwrite the slot an entry came from.
    const std::vector<Zuziv_program> clipboard = SharedState::Clipboard;
    CopyIn(clipboard);
}

void CopyFromTopOffspring() {
    // Refused while GeneticsOpen is 0 or there is no offspring.
    if (SharedState::GeneticsOpen == 0 || SharedState::TopOffspring.empty()) {
        Outlets::Messages->Notice("Nothing to paste!");
        return;
    }
    CopyIn(SharedState::TopOffspring);
}

void LoadFromBankToPhantom(int instrumentBank, int bank) {
    if (!SharedState::InStore(instrumentBank, 0) || !InBanks(bank)) return;
    // The bank and its flag are saved first so they can be put back if no file is written.
    const auto before = Bank(bank);
    const bool changedBefore = Changed(bank);
    Outlets::PhantomWindow->BeginFill();
    for (int slot = 0; slot < Slots; ++slot) {
        SlotOf(bank, slot).CopyFrom(SharedState::Slot(instrumentBank, slot));
        WriteRow(bank, slot);
    }
    Outlets::PhantomWindow->EndFill();
    // Cleared first, so the path logged afterwards is the one this save left.
    FileFormats::DialogPath.clear();
    if (UserFiles::Save(UserFiles::KindOfflineBank, "", bank)) {
        LogPhantomPath(FileFormats::DialogPath, bank);
        Changed(bank) = false;
        return;
    }
    // Nothing was written: the bank, its rows and its flag as they were.
    Bank(bank) = before;
    Changed(bank) = changedBefore;
    WriteRows(bank);
}

void SaveAs() {
    if (!InBanks(ShownBank)) return;
    // Cleared first, so the path logged afterwards is the one this save left.
    FileFormats::DialogPath.clear();
    if (!UserFiles::Save(UserFiles::KindOfflineBank, "", ShownBank)) return;
    LogPhantomPath(FileFormats::DialogPath, ShownBank);
    Changed(ShownBank) = false;
}

void DumpPhantomBank(int instrumentBank, int bank) {
    if (!SharedState::InStore(instrumentBank, 0) || !InBanks(bank)) return;
    std::vector<Bytes> dumps;
    // Empty slots are not sent: the instrument keeps its own programs there.
    for (int slot = 0; slot < Slots; ++slot)
        if (const Zuziv_program* program = Program(bank, slot))
            dumps.push_back(SentDumps::Format_Zuziv_Program(*program, instrumentBank, slot));
    Outlets::PhantomWindow->TransmitBank(instrumentBank, dumps);
}

void MarkChanged(int bank) {
    if (InBanks(bank)) Changed(bank) = true;
}

// An empty or out-of-range slot reads as null.
const Zuziv_program* Program(int bank, int slot) { return MutableProgram(bank, slot); }

Zuziv_program* MutableProgram(int bank, int slot) {
    if (!InBanks(bank) || !InSlots(slot)) return nullptr;
    Zuziv_program& program = SlotOf(bank, slot);
    return program.OK() ? &program : nullptr;
}

// Adapters for callers that hold the interfaces; each one forwards to the namespace function.
const Zuziv_program* OfflineSource::Program(int bank, int slot) const { return OfflineBanks::Program(bank, slot); }

FileFormats::ReadResult OfflineFiles::Load_Phantom_Bank(const std::vector<std::uint8_t>& data, int bank,
                                                             const std::string& path) {
    return OfflineBanks::Load_Phantom_Bank(data, bank, path);
}

std::vector<std::uint8_t> OfflineFiles::Save_Phantom_Bank(int bank) { return OfflineBanks::Save_Phantom_Bank(bank); }

void Reset() {
    for (auto& bank : Banks) bank.fill(Zuziv_program{});
    ChangedBanks.fill(false);
    ShownBank = 0;
    // With no bank taken, the next ChangePhanBank takes its bank without asking to save.
    LastTakenBank = -1;
    ShownPath.clear();
    ChosenSlot = 0;
    PathRows.fill(BankRow{});
    PathListRead = false;
}
}
