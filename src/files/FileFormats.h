#pragma once
// Our file formats: System Exclusive splitting and marked containers, single
// program and bank files, the all-banks file and the bank data file, library,
// snapshot and sequence-template files.
//
// Marked container: a 13-byte start marker, the body, a 13-byte end marker; no
// length field, the body is found by searching for the markers. The readers
// look for the end marker only where a record can end, so a program name or a
// template holding a marker's text reads back whole.
//   data container  "Zuziv  Data >" body "< Zuziv  Data"  (all banks; templates)
//   library         "Zuziv  Libr >" body "< Zuziv  Libr"  (library; snapshots)
//
// Every reader of a file the user chose answers with a ReadResult: taken (maybe
// with damaged entries left out and counted), refused with the reason, or
// cancelled by the user. A refused file changes nothing in memory.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Sysex.h"
#include "core/Zuziv_program.h"

namespace FileFormats {
using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

struct ReadResult {
    // Why nothing was taken; empty when the file was taken or the user cancelled.
    std::string reason;
    // Damaged entries of a taken file that were left out.
    int skipped = 0;
    bool cancelled = false;
    // For the status line: the taken file held the other model's programs.
    std::string note;

    static ReadResult Taken(int skipped = 0, std::string note = {}) { return {{}, skipped, false, std::move(note)}; }
    static ReadResult Refused(std::string why) { return {std::move(why), 0, false, {}}; }
    static ReadResult Cancelled() { return {{}, 0, true, {}}; }
    bool WasTaken() const { return reason.empty() && !cancelled; }
    explicit operator bool() const { return WasTaken(); }
};

inline constexpr std::string_view DataStart = "Zuziv  Data >";
inline constexpr std::string_view DataEnd = "< Zuziv  Data";
inline constexpr std::string_view LibrStart = "Zuziv  Libr >";
inline constexpr std::string_view LibrEnd = "< Zuziv  Libr";
inline constexpr std::string_view SysexStart = "\xF0";
inline constexpr std::string_view SysexEnd = "\xF7";

inline constexpr std::size_t BankBytes = 128 * Zuziv_program::BlockSize;   // 32,768
inline constexpr std::size_t AllBanksBody = 3 * BankBytes;                  // 98,304
inline constexpr std::size_t AllBanksFileSize = AllBanksBody + 26;          // 98,330
inline constexpr std::size_t BankFileSize = 128 * 300;                      // 38,400
inline constexpr std::size_t TemplateSize = 82;
inline constexpr const char* BankDataFileName = "zuziv4.dat";

// The messages found by the last SortSysexFile, in file order.
extern std::vector<Bytes> SysexCol;
// The path of the last dialog: the name passed in until the user chooses a file.
extern std::string DialogPath;
extern std::string DialogTitle;

// --- splitting and containers ---
// Every message runs from an F0 to the first F7 after it; bytes outside
// messages are skipped. Replaces SysexCol and returns its size.
int SortSysexFile(ByteView data);
// The bytes strictly between the first start marker and the first end marker
// that begins at offset 14 or later; empty when either is missing or misplaced.
Bytes MarkedBody(std::string_view startMarker, std::string_view endMarker, ByteView data);
// The same bytes, seen in place.
ByteView ContainerBody(std::string_view startMarker, std::string_view endMarker, ByteView data);
// The body of a container of records of the given size: up to the last end
// marker after the start marker that stands where a record ends, else up to
// the last end marker after it at all; empty without either marker.
ByteView RecordBody(std::string_view startMarker, std::string_view endMarker, ByteView data, std::size_t record);
// The last part of a path without a 4-byte extension, blank-padded or cut to 16 bytes.
std::string GetFileName(const std::string& path);

// --- single program and bank files ---
// The largest single program file: a dump and one byte more.
inline constexpr std::size_t LargestProgramFile = 301;
// The largest bank file: 256 program dumps (two banks, the first one read) and
// room for bytes between them.
inline constexpr std::size_t LargestBankFile = 128 * 1024;
// The block packed in a 300-byte program dump; empty for any other message.
Bytes UnpackProgramDump(ByteView message);
// A program as a file holds it, with the device byte of its dump (0 for a raw
// block). Either model's programs are taken as they stand: the device byte is
// never compared with the running model.
struct FileProgram {
    Zuziv_program program;
    int model = 0;
};
// The status-line note for programs that came with this device byte ("Keyboard
// programs loaded as they stand" on the Desktop); empty unless it is the other
// model's.
std::string OtherModelNote(int model);
// The program of a file of 256, 257, 298, 299, 300 or 301 bytes holding one
// edit-buffer dump or one program dump, or one raw 256-byte block; else the
// reason it is none.
Sysex::Parsed<FileProgram> Load_Program_Single_File(ByteView data);
// Sends a single program file's program to the instrument's edit buffer.
ReadResult Filter_Program_Single(ByteView data);
// 128 program dumps of bank 0-2; empty with the notice "Program Bank not complete!"
// when the bank's blocks are not 128 x 256 bytes.
Bytes Save_Program_Bank(int bank);
// Fills bank 0-2 from a file of exactly 128 (or 256, first 128 used) messages:
// every program dump, of either model, fills its slot; any other message
// leaves its slot as it is and counts as skipped. Refused, nothing changed,
// for another count or when no message is a program dump.
ReadResult Load_Program_Bank(ByteView data, int bank);

// --- all banks ---
// The 384 blocks of banks A-C, each exactly 256 bytes.
Bytes FormatZuziv();
// The whole all-banks file, 98,330 bytes.
Bytes Save_Zuziv_All_Banks();
// The largest all-banks file: the container and room for bytes around it.
inline constexpr std::size_t LargestAllBanksFile = 128 * 1024;
// The body of an all-banks container: exactly the 98,304 bytes after the start
// marker when the end marker follows them, else what RecordBody finds.
ByteView AllBanksBodyOf(ByteView data);
// Why the data are no whole all-banks container; empty when they are one.
std::string AllBanksDamage(ByteView data);
// A .zuz file: loads only a body of exactly 98,304 bytes. Refused, nothing changed, otherwise.
ReadResult Load_Zuziv_All(ByteView data);
// Fills the three banks from a body; a slot whose block lies past the end of
// a short body gets the factory program of that slot.
void Load_Zuziv_Data(ByteView body);
// The model's factory banks (98,304 bytes), empty for an unknown model.
ByteView FactoryBanks(int model);
// Start-up: the bank data file's contents (empty when missing) or, when they
// hold under 100 bytes or a body of 1,000 bytes or less, the factory banks.
// "Load Factory Presets" passes nothing.
void LoadBankData(ByteView contents = {});
// The backup the bank data file's previous contents go to at every save.
inline constexpr const char* BankDataBackupName = "zuziv4.dat.bak";
// Exit: writes the banks to the bank data file in the data folder, after its
// previous contents went to the backup; each failed write is told.
bool SaveBankData();

// --- library, snapshots, templates ---
// The largest library or snapshot file: every entry of all 32 categories.
inline constexpr std::size_t LargestLibraryFile = 32u * 10001u * Zuziv_program::BlockSize + 26;
// The largest template file.
inline constexpr std::size_t LargestTemplateFile = 8u << 20;
// The library file of categories 0-23; empty with "Nothing to save." when there is none.
Bytes Save_Library();
// Files under 200 bytes are refused; then the library container, the program
// dumps and the single program are tried in turn.
ReadResult Load_ProgramLibrary(ByteView data);
ReadResult Load_Library_File(ByteView data);
ReadResult Load_LibrarySysex_File(ByteView data);
ReadResult Load_Program_Single_to_Lib(ByteView data);

Bytes Save_SnapPrg();
ReadResult Load_ProgramSnaps(ByteView data);
ReadResult Load_Snap_File(ByteView data);

// The template file; empty when no template list exists, and with
// "Nothing to save." when it is empty.
Bytes Save_Sequence_Templates();
// The whole 82-byte records between the data markers, or why there are none.
Sysex::Parsed<std::vector<Bytes>> Read_Sequence_Templates(ByteView data);
// Replaces the template list with the file's records; refused, nothing
// changed, when the file has no data container. A tail shorter than a record
// counts as skipped.
ReadResult Load_Sequence_Templates(ByteView data);

void Reset();
}
