// Library, snapshot and sequence-template files.
#include <optional>

#include "core/Asker.h"
#include "files/FileFormats.h"
#include "files/FileLinks.h"

namespace FileFormats {
namespace {
// Library and snapshot loads refuse files under this size before any parsing.
constexpr std::size_t MinimumProgramsFile = 200;
constexpr int SavedCategories = 24;   // 0-23; the store's 24-31 are never written
constexpr int StoreCategories = 32;
constexpr std::size_t Block = Zuziv_program::BlockSize;

// A category byte with no place in the store files the program under 0.
int StoreCategory(int category) { return category < StoreCategories ? category : 0; }

// A library container around the given programs, or empty with "Nothing to
// save." when there are none.
Bytes LibraryContainer(const std::vector<const Zuziv_program*>& programs) {
    // With nothing to write, the user is told and the empty result makes F_SAVE stop before the
    // save dialog.
    if (programs.empty()) {
        Outlets::Messages->Notice("Nothing to save.");
        return {};
    }
    Bytes file;
    // The file is exactly 26 + 256 × n bytes; for example, 3 programs give 794 bytes.
    file.reserve(LibrStart.size() + Block * programs.size() + LibrEnd.size());
    file.insert(file.end(), LibrStart.begin(), LibrStart.end());
    // Blocks follow one another with nothing between them, so a reader can find them only by
    // cutting the body at whole-block boundaries.
    for (const auto* program : programs) file.insert(file.end(), program->Data().begin(), program->Data().end());
    file.insert(file.end(), LibrEnd.begin(), LibrEnd.end());
    return file;
}

// The whole 256-byte blocks of a library container's body and whether a tail
// shorter than a block was left over, or nothing when the data hold no
// library container.
struct Blocks {
    std::vector<Zuziv_program> programs;
    int skipped = 0;
};
// RecordBody looks for the end marker at block boundaries, and every whole 256-byte block becomes
// a program. For example, a 600-byte body gives 2 programs, and its 88-byte tail counts as one
// skipped entry, whatever the tail's size.
std::optional<Blocks> LibraryBlocks(ByteView data) {
    const ByteView body = RecordBody(LibrStart, LibrEnd, data, Block);
    if (body.empty()) return std::nullopt;
    Blocks blocks;
    blocks.programs.resize(body.size() / Block);
    for (std::size_t i = 0; i < blocks.programs.size(); ++i) blocks.programs[i].SetData(body.subspan(i * Block, Block));
    blocks.skipped = body.size() % Block != 0 ? 1 : 0;
    return blocks;
}

// The programs of the file's 300-byte program dumps, of either model, in file
// order, and how many of its messages were none.
struct Dumps {
    std::vector<Zuziv_program> programs;
    int skipped = 0;
    std::string firstReason;
    std::string note;
};
// Replaces SysexCol as a side effect. Each message that is not a program dump counts as skipped,
// and only the first failure's reason is kept.
Dumps ProgramDumps(ByteView data) {
    SortSysexFile(data);
    Dumps dumps;
    for (const auto& message : SysexCol) {
        auto dump = Sysex::ParseProgramDump(message);
        if (dump) {
            dumps.programs.emplace_back().SetData(dump->block);
            // The note comes from the first dump whose device byte is the other model's; later
            // dumps cannot change it.
            if (dumps.note.empty()) dumps.note = OtherModelNote(dump->model);
        } else {
            ++dumps.skipped;
            if (dumps.firstReason.empty()) dumps.firstReason = dump.reason;
        }
    }
    return dumps;
}

std::string TooShort(std::size_t size) {
    return "it is only " + std::to_string(size) + " bytes long";
}
}

// Walks categories 0-23 in order and each category's entries in store order. The collected
// pointers point into the store, which must stay unchanged until the container is built.
Bytes Save_Library() {
    std::vector<const Zuziv_program*> programs;
    const UserFiles::LibraryStore& library = Outlets::Library.Get();
    for (int category = 0; category < SavedCategories; ++category)
        for (int entry = 0; entry < library.Size(category); ++entry) programs.push_back(&library.Program(category, entry));
    return LibraryContainer(programs);
}

ReadResult Load_ProgramLibrary(ByteView data) {
    if (data.size() < MinimumProgramsFile) return ReadResult::Refused(TooShort(data.size()));
    // Only a taken library returns here; any refusal falls through to the next kind of file.
    if (auto library = Load_Library_File(data); library) return library;
    // A file of program dumps is sorted as the user answers, and cancel ends
    // the load; a lone edit-buffer dump is no bank to sort.
    const Dumps dumps = ProgramDumps(data);
    if (!dumps.programs.empty()) return Load_LibrarySysex_File(data);
    ReadResult single = Load_Program_Single_to_Lib(data);
    // A file no larger than a single program file reports the single-program reason. A larger one
    // reports the first dump's reason, or that it holds neither a library nor a program.
    if (single || data.size() <= LargestProgramFile) return single;
    return ReadResult::Refused(dumps.firstReason.empty() ? "it holds no library and no program" : dumps.firstReason);
}

// A category of 32 or more is set to 0 and written into the program before Append, so the stored
// copy's category agrees with where it was put.
ReadResult Load_Library_File(ByteView data) {
    if (!Outlets::Library.IsSet()) return ReadResult::Refused("there is no library");
    UserFiles::LibraryStore* library = &Outlets::Library.Get();
    auto blocks = LibraryBlocks(data);
    if (!blocks) return ReadResult::Refused("it holds no library");
    // All appends happen between one BeginAdding and one EndAdding, so the list is refreshed once
    // for the whole file.
    library->BeginAdding();
    for (auto& program : blocks->programs) {
        const int category = StoreCategory(program.Cat());
        program.SetCat(category);
        library->Append(category, program);
    }
    library->EndAdding();
    return ReadResult::Taken(blocks->skipped);
}

ReadResult Load_LibrarySysex_File(ByteView data) {
    if (!Outlets::Library.IsSet()) return ReadResult::Refused("there is no library");
    UserFiles::LibraryStore* library = &Outlets::Library.Get();
    auto dumps = ProgramDumps(data);
    if (dumps.programs.empty())
        return ReadResult::Refused(dumps.firstReason.empty() ? "it holds no program dump" : dumps.firstReason);
    // Answer 1 files each program under its own category and answer 2 files all of them under the
    // current category. Any other answer cancels before the library changes.
    const int answer = Outlets::Messages->Ask("Sort bank programs into corresponding library categories?");
    if (answer != 1 && answer != 2) return ReadResult::Cancelled();
    library->BeginAdding();
    for (auto& program : dumps.programs) {
        const int category = answer == 1 ? StoreCategory(program.Cat()) : library->CurrentCategory();
        program.SetCat(category);
        library->Append(category, program);
    }
    library->EndAdding();
    return ReadResult::Taken(dumps.skipped, dumps.note);
}

ReadResult Load_Program_Single_to_Lib(ByteView data) {
    if (!Outlets::Library.IsSet()) return ReadResult::Refused("there is no library");
    UserFiles::LibraryStore* library = &Outlets::Library.Get();
    auto read = Load_Program_Single_File(data);
    if (!read) return ReadResult::Refused(read.reason);
    Zuziv_program taken = read->program;
    const int category = StoreCategory(taken.Cat());
    taken.SetCat(category);
    library->BeginAdding();
    library->Append(category, taken);
    library->EndAdding();
    return ReadResult::Taken(0, OtherModelNote(read->model));
}

// Snapshots are written in list order, in the same container format as the library.
Bytes Save_SnapPrg() {
    std::vector<const Zuziv_program*> programs;
    const UserFiles::SnapshotStore& snapshots = Outlets::Snapshots.Get();
    for (int i = 0; i < snapshots.Count(); ++i) programs.push_back(&snapshots.Snapshot(i));
    return LibraryContainer(programs);
}

// When the data hold no library container, their program dumps are offered to the library, not to
// the snapshot list.
ReadResult Load_ProgramSnaps(ByteView data) {
    if (data.size() < MinimumProgramsFile) return ReadResult::Refused(TooShort(data.size()));
    if (auto snapshots = Load_Snap_File(data); snapshots) return snapshots;
    return Load_LibrarySysex_File(data);
}

// Snapshots are appended as read; their category bytes are not adjusted.
ReadResult Load_Snap_File(ByteView data) {
    if (!Outlets::Snapshots.IsSet()) return ReadResult::Refused("there is no snapshot list");
    const auto blocks = LibraryBlocks(data);
    if (!blocks) return ReadResult::Refused("it holds no library");
    for (const auto& program : blocks->programs) Outlets::Snapshots->AddSnapShot(program);
    return ReadResult::Taken(blocks->skipped);
}

Bytes Save_Sequence_Templates() {
    const UserFiles::TemplateStore& templates = Outlets::Templates.Get();
    // With no template list there is no notice; only an existing but empty list tells the user
    // there is nothing to save.
    if (!templates.Exists()) return {};
    const auto records = templates.Records();
    if (records.empty()) {
        Outlets::Messages->Notice("Nothing to save.");
        return {};
    }
    Bytes file(DataStart.begin(), DataStart.end());
    for (const auto& record : records) file.insert(file.end(), record.begin(), record.end());
    file.insert(file.end(), DataEnd.begin(), DataEnd.end());
    return file;
}

// RecordBody cuts the body at whole 82-byte records. For example, a 170-byte body gives 2 records
// and drops the 6-byte tail.
Sysex::Parsed<std::vector<Bytes>> Read_Sequence_Templates(ByteView data) {
    using Result = Sysex::Parsed<std::vector<Bytes>>;
    const ByteView body = RecordBody(DataStart, DataEnd, data, TemplateSize);
    if (body.empty()) return Result::Fail("it holds no templates");
    std::vector<Bytes> records;
    for (std::size_t at = 0; at + TemplateSize <= body.size(); at += TemplateSize)
        records.emplace_back(body.begin() + static_cast<std::ptrdiff_t>(at),
                             body.begin() + static_cast<std::ptrdiff_t>(at + TemplateSize));
    return Result::Ok(std::move(records));
}

ReadResult Load_Sequence_Templates(ByteView data) {
    if (!Outlets::Templates.IsSet()) return ReadResult::Refused("there is no template list");
    auto records = Read_Sequence_Templates(data);
    if (!records) return ReadResult::Refused(records.reason);
    // The body is found again only to learn whether a tail was left over; any tail counts as one
    // skipped template.
    const bool tail = RecordBody(DataStart, DataEnd, data, TemplateSize).size() % TemplateSize != 0;
    // The whole list is replaced, and only after the read succeeded, so a refused file leaves the
    // list untouched.
    Outlets::Templates->Replace(std::move(*records.value));
    return ReadResult::Taken(tail ? 1 : 0);
}

}
