// Library, snapshot and sequence-template files.
#include "core/Asker.h"
#include "files/FileLinks.h"
#include "files/VEV_FileL_Module.h"

namespace VEV_FileL_Module {
namespace {
// Files under 200 bytes are dropped before any reader sees them, by both the library loader and
// the snapshot loader.
constexpr std::size_t MinimumProgramsFile = 200;
constexpr int SavedCategories = 24;   // 0-23; the store's 24-31 are never written
constexpr int StoreCategories = 32;
// One program's bytes; a library body is read as whole blocks of this size, 256 bytes each by the
// header's bank size.
constexpr std::size_t Block = Zuziv_program::BlockSize;

// A category byte with no place in the store files the program under 0.
int StoreCategory(int category) { return category < StoreCategories ? category : 0; }

// A library container around the given programs, or empty with "Nothing to
// save." when there are none.
Bytes LibraryContainer(const std::vector<const Zuziv_program*>& programs) {
    // An empty list gives empty bytes, which Save takes as nothing to write, so no save dialog
    // follows the notice.
    if (programs.empty()) {
        Outlets::Messages->Notice("Nothing to save.");
        return {};
    }
    Bytes file;
    // The exact final size: 13 + 256 × n + 13, so 3 programs reserve 794 bytes.
    file.reserve(LibrStart.size() + Block * programs.size() + LibrEnd.size());
    file.insert(file.end(), LibrStart.begin(), LibrStart.end());
    // Blocks follow one another with no count or separator; LibraryBlocks recovers them only by
    // slicing the body into 256-byte steps.
    for (const auto* program : programs) file.insert(file.end(), program->Data().begin(), program->Data().end());
    file.insert(file.end(), LibrEnd.begin(), LibrEnd.end());
    return file;
}

// The whole 256-byte blocks of a library container's body, or nothing
// when the data hold no library container.
std::optional<std::vector<Zuziv_program>> LibraryBlocks(ByteView data) {
    const ByteView body = ContainerBody(LibrStart, LibrEnd, data);
    // An empty body stands for no container; a container with nothing between its markers is
    // treated the same way.
    if (body.empty()) return std::nullopt;
    // Integer division drops a partial block at the end: a 600-byte body gives 2 programs, and its
    // last 88 bytes are ignored.
    std::vector<Zuziv_program> programs(body.size() / Block);
    for (std::size_t i = 0; i < programs.size(); ++i) programs[i].SetData(body.subspan(i * Block, Block));
    return programs;
}

// The programs of the file's 300-byte program dumps, in file order.
std::vector<Zuziv_program> ProgramDumps(ByteView data) {
    // SortSysexFile replaces the shared SysexCol. Load_ProgramLibrary and Load_LibrarySysex_File
    // each call this, so the same file is split twice.
    SortSysexFile(data);
    std::vector<Zuziv_program> programs;
    for (const auto& message : SysexCol) {
        const Bytes block = UnpackProgramDump(message);
        // Messages that do not unpack to exactly one block, such as edit-buffer dumps, are
        // skipped.
        if (block.size() == Block) programs.emplace_back().SetData(block);
    }
    return programs;
}
}

Bytes Save_Library() {
    std::vector<const Zuziv_program*> programs;
    const Files_Module::LibraryStore& library = Outlets::Library.Get();
    for (int category = 0; category < SavedCategories; ++category)
        for (int entry = 0; entry < library.Size(category); ++entry) programs.push_back(&library.Program(category, entry));
    return LibraryContainer(programs);
}

void Load_ProgramLibrary(ByteView data) {
    if (data.size() < MinimumProgramsFile) return;
    // Readers are tried in order: library container first, then a file of program dumps, then a
    // single-program file.
    if (Load_Library_File(data)) return;
    // A file of program dumps is sorted as the user answers, and cancel ends
    // the load; a lone edit-buffer dump is no bank to sort.
    if (!ProgramDumps(data).empty()) {
        // Returns whatever the sort question's outcome, so a cancelled sort never falls through to
        // the single-program reader.
        Load_LibrarySysex_File(data);
        return;
    }
    Load_Program_Single_to_Lib(data);
}

bool Load_Library_File(ByteView data) {
    // With no library store, false lets the caller try the next reader, which also finds no store.
    if (!Outlets::Library.IsSet()) return false;
    Files_Module::LibraryStore* library = &Outlets::Library.Get();
    auto programs = LibraryBlocks(data);
    if (!programs) return false;
    // Every Append of one file sits between a single BeginAdding and EndAdding pair.
    library->BeginAdding();
    for (auto& program : *programs) {
        // The program's own category byte is rewritten to the category it is filed under; a byte
        // of 40 is filed, and stored, as 0.
        const int category = StoreCategory(program.Cat());
        program.SetCat(category);
        library->Append(category, program);
    }
    library->EndAdding();
    return true;
}

bool Load_LibrarySysex_File(ByteView data) {
    if (!Outlets::Library.IsSet()) return false;
    Files_Module::LibraryStore* library = &Outlets::Library.Get();
    auto programs = ProgramDumps(data);
    if (programs.empty()) return false;
    // Answer 1 files each program under its own category, and answer 2 files all of them under the
    // library's current category. Any other answer, such as cancel, returns false with the library
    // untouched.
    const int answer = Outlets::Messages->Ask("Sort bank programs into corresponding library categories?");
    if (answer != 1 && answer != 2) return false;
    library->BeginAdding();
    for (auto& program : programs) {
        const int category = answer == 1 ? StoreCategory(program.Cat()) : library->CurrentCategory();
        program.SetCat(category);
        library->Append(category, program);
    }
    library->EndAdding();
    return true;
}

bool Load_Program_Single_to_Lib(ByteView data) {
    if (!Outlets::Library.IsSet()) return false;
    Files_Module::LibraryStore* library = &Outlets::Library.Get();
    // Only the sizes Load_Program_Single_File accepts get this far; anything else returns false.
    auto program = Load_Program_Single_File(data);
    if (!program) return false;
    const int category = StoreCategory(program->Cat());
    program->SetCat(category);
    library->BeginAdding();
    library->Append(category, *program);
    library->EndAdding();
    return true;
}

Bytes Save_SnapPrg() {
    std::vector<const Zuziv_program*> programs;
    const Files_Module::SnapshotStore& snapshots = Outlets::Snapshots.Get();
    // Snapshots are saved in their store order, in the same library container that library files
    // use.
    for (int i = 0; i < snapshots.Count(); ++i) programs.push_back(&snapshots.Snapshot(i));
    return LibraryContainer(programs);
}

void Load_ProgramSnaps(ByteView data) {
    if (data.size() < MinimumProgramsFile) return;
    // A file without a library container goes through the library's sort question, so its program
    // dumps land in the library, not among the snapshots.
    if (Load_Snap_File(data)) return;
    Load_LibrarySysex_File(data);
}

bool Load_Snap_File(ByteView data) {
    if (!Outlets::Snapshots.IsSet()) return false;
    const auto programs = LibraryBlocks(data);
    if (!programs) return false;
    // Each block is added to the snapshots as it is; existing snapshots stay, and the category
    // byte is not rewritten here.
    for (const auto& program : *programs) Outlets::Snapshots->AddSnapShot(program);
    return true;
}

Bytes Save_Sequence_Templates() {
    const Files_Module::TemplateStore& templates = Outlets::Templates.Get();
    // Without a template store the result is empty and no notice is shown.
    if (!templates.Exists()) return {};
    const auto records = templates.Records();
    if (records.empty()) {
        Outlets::Messages->Notice("Nothing to save.");
        return {};
    }
    // Templates use the data container's markers, the same ones as the all-banks file.
    Bytes file(DataStart.begin(), DataStart.end());
    for (const auto& record : records) file.insert(file.end(), record.begin(), record.end());
    file.insert(file.end(), DataEnd.begin(), DataEnd.end());
    return file;
}

std::optional<std::vector<Bytes>> Read_Sequence_Templates(ByteView data) {
    const ByteView body = ContainerBody(DataStart, DataEnd, data);
    if (body.empty()) return std::nullopt;
    std::vector<Bytes> records;
    // Only whole 82-byte records are taken: a 200-byte body gives 2 records, and 36 bytes are
    // dropped.
    for (std::size_t at = 0; at + TemplateSize <= body.size(); at += TemplateSize)
        records.emplace_back(body.begin() + static_cast<std::ptrdiff_t>(at),
                             body.begin() + static_cast<std::ptrdiff_t>(at + TemplateSize));
    return records;
}

bool Load_Sequence_Templates(ByteView data) {
    // The file is parsed before the store is checked; with no store or no container the list stays
    // as it was.
    auto records = Read_Sequence_Templates(data);
    if (!Outlets::Templates.IsSet() || !records) return false;
    // The whole template list is replaced, not appended to.
    Outlets::Templates->Replace(std::move(*records));
    return true;
}

}
