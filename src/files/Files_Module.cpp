#include "files/Files_Module.h"

#include "core/Asker.h"
#include "core/Declarations.h"
#include "core/WholeFile.h"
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
std::vector<std::uint8_t> FILEMANData;

const Zuziv_program& NoProgram() {
    static const Zuziv_program none;
    return none;
}

namespace {
constexpr std::size_t MinimumLoadedFile = 10;
constexpr int ModeOpen = 1;
constexpr int ModeSave = 2;

std::string SuggestedName(int kind, const std::string& name, int bank) {
    if (kind == KindBank && bank >= 0 && bank <= 3) return std::string("Bank ") + static_cast<char>('A' + bank);
    return name;
}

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

void HandToReader(int kind, int bank) {
    using namespace VEV_FileL_Module;
    const auto& data = FILEMANData;
    switch (kind) {
    case KindAllBanks: Load_Zuziv_All(data); break;
    case KindOfflineBank: Outlets::OfflineBankFiles->Load_Phantom_Bank(data, bank, FILEMANFileName); break;
    case KindBank: Load_Program_Bank(data, bank); break;
    case KindLibraryLoad: Load_ProgramLibrary(data); break;
    case KindSingleProgram: Filter_Program_Single(data); break;
    case KindSequenceTemplates: Load_Sequence_Templates(data); break;
    case KindSnapshotsLoad: Load_ProgramSnaps(data); break;
    default: break;  // kinds 5, 9, 14 and 15: the caller takes FILEMANData
    }
}
}

std::vector<std::uint8_t> Load_File(const std::string& path) { return ZZZZZ::Open_File(path); }

bool SetFileDial(int kind, int mode, const std::string& name) {
    using VEV_FileL_Module::FILEMANDialogTitle;
    using VEV_FileL_Module::FILEMANFileName;
    const FileTypes::FileType* type = TypeOfKind(kind);
    if (!type || (mode != ModeOpen && mode != ModeSave)) return false;
    FILEMANFileName = name;
    if (mode == ModeSave) {
        FILEMANDialogTitle = "Save " + type->name + " As";
        const auto path = Outlets::FileDialogs->ShowSave(FILEMANDialogTitle, *type, name);
        if (!path) return false;
        FILEMANFileName = *path;
        if (ZZZZZ::Save_File(FILEMANFileName, FILEMANData)) return true;
        Outlets::Messages->Notice("The file could not be saved:" + Declarations::NL + FILEMANFileName);
        return false;
    }
    FILEMANDialogTitle = "Load " + type->name;
    FILEMANData.clear();
    const auto path = Outlets::FileDialogs->ShowOpen(FILEMANDialogTitle, *type);
    if (!path) return false;
    FILEMANFileName = *path;
    FILEMANData = Load_File(FILEMANFileName);
    return true;
}

void F_LOAD(int kind, const std::string& name, int bank, int) {
    if (!SetFileDial(kind, ModeOpen, name)) return;
    if (FILEMANData.size() < MinimumLoadedFile) return;
    HandToReader(kind, bank);
}

bool F_SAVE(int kind, const std::string& name, int bank, std::span<const std::uint8_t> data) {
    VEV_FileL_Module::FILEMANFileName.clear();
    auto contents = Contents(kind, bank, data);
    if (contents.empty()) return false;
    FILEMANData = std::move(contents);
    return SetFileDial(kind, ModeSave, SuggestedName(kind, name, bank));
}

void Reset() { FILEMANData.clear(); }
}
