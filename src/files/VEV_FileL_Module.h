#pragma once
// Our file formats: System Exclusive splitting and marked containers, single
// program and bank files, the all-banks file and the bank data file, library,
// snapshot and sequence-template files.
//
// Marked container: a 13-byte start marker, the body, a 13-byte end marker; no
// length field, the body is found by searching for the markers.
//   data container  "Zuziv  Data >" body "< Zuziv  Data"  (all banks; templates)
//   library         "Zuziv  Libr >" body "< Zuziv  Libr"  (library; snapshots)
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Zuziv_program.h"

namespace VEV_FileL_Module {
using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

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
extern std::string FILEMANFileName;
extern std::string FILEMANDialogTitle;

// --- splitting and containers ---
// Every message runs from an F0 to the first F7 after it; bytes outside
// messages are skipped. Replaces SysexCol and returns its size.
int SortSysexFile(ByteView data);
// The bytes strictly between the first start marker and the first end marker
// that begins at offset 14 or later; empty when either is missing or misplaced.
Bytes GET_DATA_FROM_FILE(std::string_view startMarker, std::string_view endMarker, ByteView data);
// The same bytes, seen in place.
ByteView ContainerBody(std::string_view startMarker, std::string_view endMarker, ByteView data);
// The last part of a path without a 4-byte extension, blank-padded or cut to 16 bytes.
std::string GetFileName(const std::string& path);

// --- single program and bank files ---
// The block packed in a 300-byte program dump; empty for any other message.
Bytes UnpackProgramDump(ByteView message);
// A file of 256, 257, 298, 299, 300 or 301 bytes holding one edit-buffer dump,
// one program dump or one raw 256-byte block; nothing for anything else.
std::optional<Zuziv_program> Load_Program_Single_File(ByteView data);
// Sends a single program file's program to the instrument's edit buffer.
// False when the file holds no program.
bool Filter_Program_Single(ByteView data);
// 128 program dumps of bank 0-2; empty with the notice "Program Bank not complete!"
// when the bank's blocks are not 128 x 256 bytes.
Bytes Save_Program_Bank(int bank);
// Fills bank 0-2 from a file of exactly 128 (or 256, first 128 used) messages:
// every 300-byte message fills its slot. False, and nothing changed, otherwise.
bool Load_Program_Bank(ByteView data, int bank);

// --- all banks ---
// The 384 blocks of banks A-C, each exactly 256 bytes.
Bytes FormatZuziv();
// The whole all-banks file, 98,330 bytes.
Bytes Save_Zuziv_All_Banks();
bool Save_Zuziv(const std::string& path);
// The body of an all-banks container: exactly the 98,304 bytes after the start
// marker when the end marker follows them, else what the marker search finds.
ByteView AllBanksBodyOf(ByteView data);
// A .zuz file: loads only a body of exactly 98,304 bytes. False, nothing changed, otherwise.
bool Load_Zuziv_All(ByteView data);
// Fills the three banks from a body; a slot whose block lies past the end of
// a short body gets the factory program of that slot.
void Load_Zuziv_Data(ByteView body);
// The model's factory banks (98,304 bytes), empty for an unknown model.
ByteView FactoryBanks(int model);
// Start-up: the bank data file's contents (empty when missing) or, when they
// hold under 100 bytes or a body of 1,000 bytes or less, the factory banks.
// "Load Factory Presets" passes nothing.
void PreLoad_App(ByteView contents = {});
// Exit: writes the banks to the bank data file in the data folder.
bool PreSave_App();

// --- library, snapshots, templates ---
// The library file of categories 0-23; empty with "Nothing to save." when there is none.
Bytes Save_Library();
void Load_ProgramLibrary(ByteView data);
bool Load_Library_File(ByteView data);
bool Load_LibrarySysex_File(ByteView data);
bool Load_Program_Single_to_Lib(ByteView data);

Bytes Save_SnapPrg();
void Load_ProgramSnaps(ByteView data);
bool Load_Snap_File(ByteView data);

// The template file; empty when no template list exists, and with
// "Nothing to save." when it is empty.
Bytes Save_Sequence_Templates();
// The whole 82-byte records between the data markers, or nothing when the
// file has no data container.
std::optional<std::vector<Bytes>> Read_Sequence_Templates(ByteView data);
// Replaces the template list with the file's records; false, nothing changed,
// when the file has no data container.
bool Load_Sequence_Templates(ByteView data);

void Reset();
}
