#pragma once
// The offline (phantom) banks: up to 100 banks of 128 programs that live as
// bank files, their paths kept in the path list "ruzevadi.ini" (one path a
// line, line k for bank row k). The bank selected in the bank list is read
// from its file into the store; unsaved changes are asked about when another
// bank is selected.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/ToolWindows.h"
#include "core/Zuziv_program.h"
#include "files/FileFormats.h"
#include "files/FileLinks.h"

namespace OfflineBanks {
inline constexpr int BankRows = 100;
inline constexpr int Slots = 128;
// A bank file is 38,400 bytes; anything past this is no bank and is not read.
inline constexpr std::uintmax_t LargestBankFile = 1024 * 1024;
inline constexpr const char* PathListFileName = "ruzevadi.ini";
// 100 paths of a few thousand bytes at most; anything larger is no path list.
inline constexpr std::size_t LargestPathList = 1024 * 1024;

// The offline banks by (bank row, slot); an empty slot holds no block.
extern std::array<std::array<Zuziv_program, Slots>, BankRows> Banks;
// Changed in memory since the bank was loaded, emptied or written.
extern std::array<bool, BankRows> ChangedBanks;
// The bank row shown, and the one last taken in (-1: the next selection asks nothing).
extern int ShownBank;
extern int LastTakenBank;
// The shown bank's path as it was when the bank was selected.
extern std::string ShownPath;
// The slot chosen in the program list.
extern int ChosenSlot;

// A bank row's cells: the file name as the list shows it and the full path;
// both empty for a row without a file. A row whose file is not there keeps
// it and is shown as missing.
struct BankRow {
    std::string file;
    std::string path;
    bool missing = false;
};
extern std::array<BankRow, BankRows> PathRows;
// True once the path list was read in this run: only then is it written at the end.
extern bool PathListRead;

// The "Phantom Program Banks" window; every default does nothing.
class OfflineBanksView {
public:
    virtual ~OfflineBanksView() = default;
    // File and Path cells of one bank row.
    virtual void WriteBankRow(int /*row*/, const std::string& /*file*/, const std::string& /*path*/) {}
    // Puts the bank list's selection on a row (after a cancelled question).
    virtual void SelectBankRow(int /*row*/) {}
    // Bracket the rewriting of many program rows.
    virtual void BeginFill() {}
    virtual void EndFill() {}
    // Queues these program dumps for instrument bank 0-2 and shows the
    // Transmit window, which sends them when the user starts it.
    virtual void TransmitBank(int /*bank*/, const std::vector<std::vector<std::uint8_t>>& /*dumps*/) {}
};

// --- bank selection and files ---
// Selects a bank row: asks about unsaved changes of the bank shown before
// (Yes writes it to the file its row names), then reads and shows the new one.
void ChangePhanBank(int bank);
// Reads the shown bank's file into the store and the program list, or empties
// the bank; a file that is not there leaves the bank empty and its row shown
// as missing, one that cannot be read is refused with its name and the reason.
void ShowBank(int bank);
// Fills the bank from a bank file's contents: every 300-byte dump fills its
// slot, the row names the file and the bank counts as unchanged; the other
// slots count as skipped. Refused, nothing changed, when the contents hold no
// bank of program dumps.
FileFormats::ReadResult Load_Phantom_Bank(std::span<const std::uint8_t> contents, int bank,
                                               const std::string& path);
// The bank file of the bank, its empty slots first given the initial program;
// empty with "Nothing to save." when the bank holds no program. The changed
// flag stays: it clears only once the file is written.
std::vector<std::uint8_t> Save_Phantom_Bank(int bank);
// Empties the bank, its program rows and its row's cells; the file stays on disk.
void ClearPhantomBank(int bank);
// The row names the file; one that is not there is shown as missing.
void LogPhantomPath(const std::string& path, int bank);

// --- the path list ---
// The paths of the list's text, line k for bank row k, at most 100.
std::vector<std::string> ReadPathList(std::string_view text);
// The non-empty paths in row order, one a line, each ended with LF.
std::string WritePathList(const std::array<BankRow, BankRows>& rows);
// "R" reads the list file into the bank rows (nothing when it is missing; one
// that cannot be read is kept aside), "W" writes the rows into it, telling a
// failure. False when nothing was written or the mode is unknown.
bool ReadWritePathList(const std::string& mode);

// --- commands on the shown bank (ShownBank) ---
// A copy of the edit buffer into the current slot.
void AddCurrentProgram();
// Gives a slot's program a category 0-255.
void SetSlotCategory(int slot, int category);
// Gives a slot's program a typed name (printable ASCII, 16 bytes, blank padded or cut).
void RenameSlot(int slot, std::string_view name);
// The initial program into the current slot.
void InitializeSlot();
// The initial program into every empty slot.
void InstertInitialPrograms();
// The selected slots that hold a program, in slot order, replace the clipboard;
// nothing when the current slot is empty.
void CopySlots(const std::vector<int>& selectedSlots);
// The clipboard from the current slot on, up to slot 127.
void PasteClipboard();
// The genetics window's top offspring from the current slot on, up to slot 127;
// "Nothing to paste!" while there are none.
void CopyFromTopOffspring();
// Copies instrument bank 0-2 from memory into the bank and saves it as a new
// file; when nothing is written the bank is put back as it was.
void LoadFromBankToPhantom(int instrumentBank, int bank);
// Saves the shown bank under a file chosen in the save dialog.
void SaveAs();
// Queues the bank's programs as program dumps for instrument bank 0-2.
void DumpPhantomBank(int instrumentBank, int bank);
// Marks a bank changed (the rename dialog's command).
void MarkChanged(int bank);

// The program in a slot, or null for an empty slot or outside the store.
const Zuziv_program* Program(int bank, int slot);
Zuziv_program* MutableProgram(int bank, int slot);

// The offline banks as the program lists see them.
class OfflineSource : public ToolWindows::OfflineBankSource {
public:
    const Zuziv_program* Program(int bank, int slot) const override;
};

// The offline banks as the file dialogs see them (file kind 7).
class OfflineFiles : public UserFiles::OfflineBankStore {
public:
    FileFormats::ReadResult Load_Phantom_Bank(const std::vector<std::uint8_t>& data, int bank,
                                                   const std::string& path) override;
    std::vector<std::uint8_t> Save_Phantom_Bank(int bank) override;
};

void Reset();
}

namespace Outlets {
extern Outlet<OfflineBanks::OfflineBanksView> PhantomWindow;
}
