/*
 * Runs the open and save dialogs for each file kind and passes the bytes between them and the file
 * formats. Load opens through RunDialog into DialogBytes, refuses too-short files, hands the bytes
 * to the kind's reader and reports the result. Save builds the kind's contents into DialogBytes
 * first, then lets RunDialog write them to the chosen path. DialogBytes, DialogPath and
 * DialogTitle are shared between these calls, and kinds with no reader leave DialogBytes for their
 * caller.
 */
#include "files/UserFiles.h"

#include "core/Asker.h"
#include "core/Session.h"
#include "core/StatusView.h"
#include "core/WholeFile.h"
#include "files/BankFile.h"
#include "files/FileFormats.h"

namespace Outlets {
Outlet<UserFiles::FileDialogProvider> FileDialogs{"file dialogs"};
Outlet<UserFiles::ProgramLinks> FilePrograms{"programs of the file readers"};
Outlet<UserFiles::LibraryStore> Library{"program library"};
Outlet<UserFiles::SnapshotStore> Snapshots{"snapshots"};
Outlet<UserFiles::TemplateStore> Templates{"sequence templates"};
Outlet<UserFiles::OfflineBankStore> OfflineBankFiles{"offline bank files"};
}

namespace UserFiles {
std::vector<std::uint8_t> DialogBytes;

const Zuziv_program& NoProgram() {
    // One default program, built on first use and shared by every caller.
    static const Zuziv_program none;
    return none;
}

namespace {
// A file shorter than this never reaches a reader.
constexpr std::size_t MinimumLoadedFile = 10;
constexpr int ModeOpen = 1;
constexpr int ModeSave = 2;

std::string SuggestedName(int kind, const std::string& name, int bank) {
    // Banks 0-3 give "Bank A" to "Bank D"; any other kind or bank keeps the name.
    if (kind == KindBank && bank >= 0 && bank <= 3) return std::string("Bank ") + static_cast<char>('A' + bank);
    return name;
}

std::vector<std::uint8_t> Contents(int kind, int bank, std::span<const std::uint8_t> data) {
    using namespace FileFormats;
    switch (kind) {
    case KindAllBanks: return Save_Zuziv_All_Banks();
    case KindOfflineBank: return Outlets::OfflineBankFiles->Save_Phantom_Bank(bank);
    case KindBank: return Save_Program_Bank(bank);
    // Bytes handed in win over the stored library or snapshots. A single program comes only from
    // them, so empty data saves nothing.
    case KindLibrarySave: return data.empty() ? Save_Library() : Bytes(data.begin(), data.end());
    case KindSingleProgram: return Bytes(data.begin(), data.end());
    case KindSequenceTemplates: return Save_Sequence_Templates();
    case KindSnapshotsSave: return data.empty() ? Save_SnapPrg() : Bytes(data.begin(), data.end());
    default: return {};
    }
}

using FileFormats::ReadResult;

// The kind's reader on the loaded bytes; nothing to report for the kinds
// whose caller takes DialogBytes itself.
ReadResult HandToReader(int kind, int bank) {
    using namespace FileFormats;
    // A reference, so the readers see the bytes the open just left.
    const auto& data = DialogBytes;
    switch (kind) {
    case KindAllBanks: return Load_Zuziv_All(data);
    // The offline banks take either model's banks.
    case KindOfflineBank: return Outlets::OfflineBankFiles->Load_Phantom_Bank(data, bank, DialogPath);
    case KindBank: return Load_Program_Bank(data, bank);
    case KindLibraryLoad: return Load_ProgramLibrary(data);
    case KindSingleProgram: return Filter_Program_Single(data);
    case KindSequenceTemplates: return Load_Sequence_Templates(data);
    case KindSnapshotsLoad: return Load_ProgramSnaps(data);
    default: return ReadResult::Taken();  // kinds 5, 9, 14 and 15: the caller takes DialogBytes
    }
}

// Must list the same kinds that have a case in HandToReader.
bool HasReader(int kind) {
    return kind == KindAllBanks || kind == KindOfflineBank || kind == KindBank || kind == KindLibraryLoad ||
           kind == KindSingleProgram || kind == KindSequenceTemplates || kind == KindSnapshotsLoad;
}

std::string Skipped(int kind, int count, const std::string& path) {
    const std::string noun = kind == KindSequenceTemplates ? "template" : "program";
    // A count of 1 gives "1 program ... was skipped", and 3 templates give "3 templates ... were
    // skipped".
    const std::string entries = std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
    return entries + " of the file could not be read and " + (count == 1 ? "was" : "were") + " skipped: " + path;
}
}

std::size_t LargestFile(int kind) {
    using namespace FileFormats;
    switch (kind) {
    case KindAllBanks: return LargestAllBanksFile;
    case KindOfflineBank:
    case KindBank: return LargestBankFile;
    case KindLibraryLoad:
    case KindSnapshotsLoad: return LargestLibraryFile;
    case KindSingleProgram: return LargestProgramFile;
    case KindSequenceTemplates: return LargestTemplateFile;
    default: return WholeFile::LargestFile;
    }
}

std::vector<std::uint8_t> Load_File(const std::string& path) { return WholeFile::Open_File(path); }

bool RunDialog(int kind, int mode, const std::string& name) {
    using FileFormats::DialogTitle;
    using FileFormats::DialogPath;
    const FileTypes::FileType* type = TypeOfKind(kind);
    if (!type || (mode != ModeOpen && mode != ModeSave)) return false;
    // Set before the dialog, so a cancelled one leaves DialogPath holding the name.
    DialogPath = name;
    if (mode == ModeSave) {
        DialogTitle = "Save " + type->name + " As";
        const auto path = Outlets::FileDialogs->ShowSave(DialogTitle, *type, name);
        if (!path) return false;
        DialogPath = *path;
        // DialogBytes is written exactly as Save left it.
        const WholeFile::FileWrite written = WholeFile::Write_File(DialogPath, DialogBytes);
        if (written) return true;
        Outlets::Messages->Notice(WholeFile::WriteFailure(DialogPath, written.reason));
        return false;
    }
    DialogTitle = "Load " + type->name;
    // Cleared first, so a cancelled or failed open leaves no earlier file's bytes.
    DialogBytes.clear();
    const auto path = Outlets::FileDialogs->ShowOpen(DialogTitle, *type);
    if (!path) return false;
    DialogPath = *path;
    WholeFile::FileRead read = WholeFile::Read_File(DialogPath, LargestFile(kind));
    if (!read) {
        Outlets::Messages->Notice(WholeFile::ReadFailure(DialogPath, read.reason));
        return false;
    }
    DialogBytes = std::move(read.bytes);
    return true;
}

void Load(int kind, const std::string& name, int bank, int) {
    using FileFormats::DialogPath;
    if (!RunDialog(kind, ModeOpen, name)) return;
    if (DialogBytes.size() < MinimumLoadedFile) {
        // Kinds without a reader drop a short file silently.
        if (HasReader(kind))
            Outlets::Messages->Notice(WholeFile::ReadFailure(
                DialogPath, DialogBytes.empty() ? "it is empty"
                                                     : "it is only " + std::to_string(DialogBytes.size()) + " bytes long"));
        return;
    }
    ReportRead(kind, DialogPath, HandToReader(kind, bank));
}

void ReportRead(int kind, const std::string& path, const ReadResult& result) {
    // A refusal is told instead of the skip count; the note shows in the status either way.
    if (!result.reason.empty()) Outlets::Messages->Notice(WholeFile::ReadFailure(path, result.reason));
    else if (result.skipped > 0) Outlets::Messages->Notice(Skipped(kind, result.skipped, path));
    if (!result.note.empty()) Outlets::Status->Show(result.note);
}

bool Save(int kind, const std::string& name, int bank, std::span<const std::uint8_t> data) {
    // Cleared first, so a save that builds nothing leaves no earlier path behind.
    FileFormats::DialogPath.clear();
    auto contents = Contents(kind, bank, data);
    if (contents.empty()) return false;
    DialogBytes = std::move(contents);
    return RunDialog(kind, ModeSave, SuggestedName(kind, name, bank));
}

void Reset() { DialogBytes.clear(); }
}
