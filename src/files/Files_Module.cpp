/*
 * Runs the user's file loads and saves by kind. F_LOAD calls SetFileDial, which shows the open
 * dialog and reads the chosen file into FILEMANData within the kind's size limit. F_LOAD then
 * hands those bytes to the kind's reader, and ReportRead turns the resulting ReadResult into
 * notices and a status line. F_SAVE builds the kind's contents first, stores them in FILEMANData,
 * and only then asks for a path and writes them. FILEMANData and FILEMANFileName carry state
 * between these steps, and kinds without a reader leave the loaded bytes for their caller to take.
 */
#include "files/Files_Module.h"

#include "core/Asker.h"
#include "core/Declarations.h"
#include "core/StatusView.h"
#include "core/WholeFile.h"
#include "files/BankFile.h"
#include "files/VEV_FileL_Module.h"

namespace Outlets {
Outlet<Files_Module::FileDialogProvider> FileDialogs{"file dialogs"};
Outlet<Files_Module::ProgramLinks> FilePrograms{"programs of the file readers"};
Outlet<Files_Module::LibraryStore> Library{"program library"};
Outlet<Files_Module::SnapshotStore> Snapshots{"snapshots"};
Outlet<Files_Module::TemplateStore> Templates{"sequence templates"};
Outlet<Files_Module::OfflineBanks> OfflineBankFiles{"offline bank files"};
}

namespace Files_Module {
// Holds the bytes of the last load or the contents of the pending save; a cancelled or failed open
// leaves it empty, because it is cleared before the open dialog.
std::vector<std::uint8_t> FILEMANData;

// One default program, shared by every store that has no entry to hand out.
const Zuziv_program& NoProgram() {
    static const Zuziv_program none;
    return none;
}

namespace {
// Loads shorter than this stop before any reader; only kinds that have a reader tell the user why.
constexpr std::size_t MinimumLoadedFile = 10;
constexpr int ModeOpen = 1;
constexpr int ModeSave = 2;

// Bank files suggest a name from the bank number, so bank 2 gives "Bank C"; every other kind keeps
// the name it was given.
std::string SuggestedName(int kind, const std::string& name, int bank) {
    if (kind == KindBank && bank >= 0 && bank <= 3) return std::string("Bank ") + static_cast<char>('A' + bank);
    return name;
}

// Library and snapshot saves use the caller's bytes when there are any, else build the file from
// their store. A single program is only ever the caller's bytes. Every kind in the default case
// gives nothing, and so does empty data for a single program; F_SAVE then returns false without a
// dialog.
std::vector<std::uint8_t> Contents(int kind, int bank, std::span<const std::uint8_t> data) {
    using namespace VEV_FileL_Module;
    switch (kind) {
    case KindAllBanks: return Save_Zuziv_All_Banks();
    case KindOfflineBank: return Outlets::OfflineBankFiles->Save_Phantom_Bank(bank);
    case KindBank: return Save_Program_Bank(bank);
    case KindLibrarySave: return data.empty() ? Save_Library() : Bytes(data.begin(), data.end());
    case KindSingleProgram: return Bytes(data.begin(), data.end());
    case KindSequenceTemplates: return Save_Sequence_Templates();
    case KindSnapshotsSave: return data.empty() ? Save_SnapPrg() : Bytes(data.begin(), data.end());
    default: return {};
    }
}

using VEV_FileL_Module::ReadResult;

// The kind's reader on the loaded bytes; nothing to report for the kinds
// whose caller takes FILEMANData itself.
ReadResult HandToReader(int kind, int bank) {
    using namespace VEV_FileL_Module;
    const auto& data = FILEMANData;
    switch (kind) {
    case KindAllBanks: return Load_Zuziv_All(data);
    // The offline banks take either model's banks.
    case KindOfflineBank: return Outlets::OfflineBankFiles->Load_Phantom_Bank(data, bank, FILEMANFileName);
    case KindBank: return Load_Program_Bank(data, bank);
    case KindLibraryLoad: return Load_ProgramLibrary(data);
    case KindSingleProgram: return Filter_Program_Single(data);
    case KindSequenceTemplates: return Load_Sequence_Templates(data);
    case KindSnapshotsLoad: return Load_ProgramSnaps(data);
    default: return ReadResult::Taken();  // kinds 5, 9, 14 and 15: the caller takes FILEMANData
    }
}

// Must name the same kinds that HandToReader sends to a reader; it only decides whether a
// too-short file is reported.
bool HasReader(int kind) {
    return kind == KindAllBanks || kind == KindOfflineBank || kind == KindBank || kind == KindLibraryLoad ||
           kind == KindSingleProgram || kind == KindSequenceTemplates || kind == KindSnapshotsLoad;
}

// For example, 1 template gives "1 template of the file could not be read and was skipped: " and
// the path, and 3 programs give "3 programs ... were skipped".
std::string Skipped(int kind, int count, const std::string& path) {
    const std::string noun = kind == KindSequenceTemplates ? "template" : "program";
    const std::string entries = std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
    return entries + " of the file could not be read and " + (count == 1 ? "was" : "were") + " skipped: " + path;
}
}

// The limit handed to Read_File; kinds without a limit of their own use ZZZZZ::LargestFile.
std::size_t LargestFile(int kind) {
    using namespace VEV_FileL_Module;
    switch (kind) {
    case KindAllBanks: return LargestAllBanksFile;
    case KindOfflineBank:
    case KindBank: return LargestBankFile;
    case KindLibraryLoad:
    case KindSnapshotsLoad: return LargestLibraryFile;
    case KindSingleProgram: return LargestProgramFile;
    case KindSequenceTemplates: return LargestTemplateFile;
    default: return ZZZZZ::LargestFile;
    }
}

std::vector<std::uint8_t> Load_File(const std::string& path) { return ZZZZZ::Open_File(path); }

// Returns true only when the user chose a path and the write or read succeeded. A cancel returns
// false silently, and a failed read or write also gives a notice. FILEMANFileName holds the
// suggested name until a path is chosen.
bool SetFileDial(int kind, int mode, const std::string& name) {
    using VEV_FileL_Module::FILEMANDialogTitle;
    using VEV_FileL_Module::FILEMANFileName;
    const FileTypes::FileType* type = TypeOfKind(kind);
    // An unknown kind or a mode other than 1 or 2 returns false before FILEMANFileName is touched.
    if (!type || (mode != ModeOpen && mode != ModeSave)) return false;
    FILEMANFileName = name;
    if (mode == ModeSave) {
        FILEMANDialogTitle = "Save " + type->name + " As";
        const auto path = Outlets::FileDialogs->ShowSave(FILEMANDialogTitle, *type, name);
        if (!path) return false;
        FILEMANFileName = *path;
        const ZZZZZ::FileWrite written = ZZZZZ::Write_File(FILEMANFileName, FILEMANData);
        if (written) return true;
        Outlets::Messages->Notice(ZZZZZ::WriteFailure(FILEMANFileName, written.reason));
        return false;
    }
    FILEMANDialogTitle = "Load " + type->name;
    // Cleared before the dialog, so a cancelled load leaves no earlier bytes behind for callers
    // that take FILEMANData.
    FILEMANData.clear();
    const auto path = Outlets::FileDialogs->ShowOpen(FILEMANDialogTitle, *type);
    if (!path) return false;
    FILEMANFileName = *path;
    ZZZZZ::FileRead read = ZZZZZ::Read_File(FILEMANFileName, LargestFile(kind));
    if (!read) {
        Outlets::Messages->Notice(ZZZZZ::ReadFailure(FILEMANFileName, read.reason));
        return false;
    }
    FILEMANData = std::move(read.bytes);
    return true;
}

void F_LOAD(int kind, const std::string& name, int bank, int) {
    using VEV_FileL_Module::FILEMANFileName;
    if (!SetFileDial(kind, ModeOpen, name)) return;
    // A 4-byte file, for example, is told as "it is only 4 bytes long".
    if (FILEMANData.size() < MinimumLoadedFile) {
        if (HasReader(kind))
            Outlets::Messages->Notice(ZZZZZ::ReadFailure(
                FILEMANFileName, FILEMANData.empty() ? "it is empty"
                                                     : "it is only " + std::to_string(FILEMANData.size()) + " bytes long"));
        return;
    }
    ReportRead(kind, FILEMANFileName, HandToReader(kind, bank));
}

// A reason takes precedence over the skipped count, and a cancelled read has neither, so it is
// told nothing. The note is shown on the status line independently of both.
void ReportRead(int kind, const std::string& path, const ReadResult& result) {
    if (!result.reason.empty()) Outlets::Messages->Notice(ZZZZZ::ReadFailure(path, result.reason));
    else if (result.skipped > 0) Outlets::Messages->Notice(Skipped(kind, result.skipped, path));
    if (!result.note.empty()) Outlets::Status->Show(result.note);
}

bool F_SAVE(int kind, const std::string& name, int bank, std::span<const std::uint8_t> data) {
    // Cleared first, so a save that stops at empty contents leaves no earlier path in
    // FILEMANFileName.
    VEV_FileL_Module::FILEMANFileName.clear();
    auto contents = Contents(kind, bank, data);
    if (contents.empty()) return false;
    FILEMANData = std::move(contents);
    return SetFileDial(kind, ModeSave, SuggestedName(kind, name, bank));
}

// Clears only the shared buffer; the file name and dialog title stay.
void Reset() { FILEMANData.clear(); }
}
