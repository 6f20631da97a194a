/*
 * Calls the FileFormats library, snapshot and template readers and writers directly, against
 * recording stores, with no dialogs or files on disk. A library file is LibrStart, whole 256-byte
 * program blocks, then LibrEnd; a bank is 128 program dumps; a template file is DataStart, 82-byte
 * records, then DataEnd. The tests check category order on save and filing on load, and the sort
 * question for banks and program dumps and how its answer files programs. They also check that
 * snapshots append, that marker text inside records is read back whole, and the reasons and
 * skipped counts for files that hold nothing usable.
 */
#include <gtest/gtest.h>

#include "FileFakes.h"
#include "core/SentDumps.h"
#include "core/Session.h"
#include "files/FileFormats.h"
#include "support/SharedState.h"

using namespace FileFormats;

namespace {
// Compared word for word against the question log, so any change to the wording breaks these
// tests.
const std::string SortQuestion = "Sort bank programs into corresponding library categories?";

class LibraryFiles : public SharedStateTest {
protected:
    void SetUp() override {
        SharedStateTest::SetUp();
        Session::BuildSysexHeader(0x25);
        Outlets::Library.Set(&library);
        Outlets::Messages.Set(&notices);
        Outlets::Snapshots.Set(&snapshots);
        Outlets::Templates.Set(&templates);
    }
    // Builds the expected file: markers around the raw blocks, the same layout Save_Library and
    // Save_SnapPrg produce.
    static Bytes LibraryFile(const std::vector<Zuziv_program>& programs) {
        Bytes body;
        for (const auto& program : programs) body = body + program.GetData();
        return ToBytes(LibrStart) + body + ToBytes(LibrEnd);
    }
    // 128 program dumps, program p in category p % 24.
    static Bytes BankFile() {
        Bytes file;
        for (int p = 0; p < 128; ++p) file = file + SentDumps::Format_Zuziv_Program(MakeProgram(p, p % 24), 0, p);
        return file;
    }
    FakeLibrary library;
    FakeNotices notices;
    FakeSnapshots snapshots;
    FakeTemplates templates;
};
}

// Only categories 0 to 23 are written, in category order, so category 27 is dropped. 26 + 3 × 256
// is both markers plus three blocks.
TEST_F(LibraryFiles, SavesCategoriesZeroToTwentyThreeInOrder) {
    library.programs[5] = {MakeProgram(1, 5), MakeProgram(2, 5)};
    library.programs[0] = {MakeProgram(3, 0)};
    library.programs[27] = {MakeProgram(4, 27)};
    const Bytes file = Save_Library();
    EXPECT_EQ(file, LibraryFile({MakeProgram(3, 0), MakeProgram(1, 5), MakeProgram(2, 5)}));
    EXPECT_EQ(file.size(), 26u + 3 * 256);

    library.programs = {};
    library.programs[24] = {MakeProgram(4, 24)};
    // A library holding only category 24 gives no file, only the notice.
    EXPECT_TRUE(Save_Library().empty());
    EXPECT_EQ(notices.notices, std::vector<std::string>{"Nothing to save."});
}

TEST_F(LibraryFiles, LibraryFileFilesEachBlockByItsCategoryAfterWhatIsThere) {
    library.programs[5] = {MakeProgram(50, 5)};
    Bytes file = LibraryFile({MakeProgram(1, 5), MakeProgram(2, 0), MakeProgram(3, 5), MakeProgram(4, 200)});
    // A tail shorter than a block is ignored.
    file.insert(file.end() - 13, 88, 0x01);
    // The 88 bytes go just before the final 13, leaving a tail shorter than one 256-byte block; it
    // is skipped and counted once.
    EXPECT_EQ(Load_ProgramLibrary(file).skipped, 1) << "the tail counts as skipped";
    ASSERT_EQ(library.programs[5].size(), 3u);
    // The program already in category 5 stays first, and the loaded ones are appended after it in
    // file order.
    EXPECT_EQ(library.programs[5][1], MakeProgram(1, 5));
    EXPECT_EQ(library.programs[5][2], MakeProgram(3, 5));
    ASSERT_EQ(library.programs[0].size(), 2u);
    EXPECT_EQ(library.programs[0][0], MakeProgram(2, 0));
    EXPECT_EQ(library.programs[0][1], MakeProgram(4, 0)) << "a category past 31 is filed under 0";
    EXPECT_TRUE(notices.questions.empty());
    // The whole load is one adding pass, so the library refreshes once.
    EXPECT_EQ(library.refreshes, 1);
}

// Categories get 0 to 3 programs each (c % 4), so empty categories are also checked on the way
// back.
TEST_F(LibraryFiles, LibraryRoundTripRestoresEveryProgramInOrder) {
    for (int c = 0; c < 24; ++c)
        for (int e = 0; e < c % 4; ++e) library.programs[static_cast<std::size_t>(c)].push_back(MakeProgram(c * 10 + e, c));
    const auto saved = library.programs;
    const Bytes file = Save_Library();
    library.programs = {};
    Load_ProgramLibrary(file);
    EXPECT_EQ(library.programs, saved);
}

// Answer 1 sorts each program into its own category, answer 2 puts all of them in the current
// category 9, and answer 0 adds nothing.
TEST_F(LibraryFiles, BankFileIsSortedAsAnswered) {
    library.current = 9;
    const struct {
        int answer;
        bool added;
    } cases[] = {{1, true}, {2, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        library.programs = {};
        notices.questions.clear();
        notices.answer = c.answer;
        Load_ProgramLibrary(BankFile());
        EXPECT_EQ(notices.questions, std::vector<std::string>{SortQuestion});
        EXPECT_EQ(library.Total(), c.added ? 128u : 0u);
        // Programs p with p % 24 == 7 below 128 are 7, 31, 55, 79, 103 and 127, which makes six.
        if (c.answer == 1) {
            EXPECT_EQ(library.programs[7].size(), 6u);
            EXPECT_EQ(library.programs[7][0], MakeProgram(7, 7));
        }
        // Under answer 2, each program's category is rewritten to 9.
        if (c.answer == 2) {
            EXPECT_EQ(library.programs[9].size(), 128u);
            for (const auto& program : library.programs[9]) EXPECT_EQ(program.Cat(), 9);
        }
    }
}

TEST_F(LibraryFiles, SingleProgramFilesAndFilesThatAreNoLibrary) {
    const Zuziv_program program = MakeProgram(11, 14, "Single");
    const Bytes edit = SentDumps::Format_Zuziv_Program_Edit(program);

    // An edit-buffer dump is no bank to sort: it goes to its own category unasked.
    Load_ProgramLibrary(edit);
    EXPECT_TRUE(notices.questions.empty());
    ASSERT_EQ(library.programs[14].size(), 1u);
    EXPECT_EQ(library.programs[14][0], program);

    // One program dump is asked about; cancel adds nothing.
    library.programs = {};
    // A single 300-byte program dump is asked about like a bank, and answer 0 cancels it.
    notices.answer = 0;
    Load_ProgramLibrary(SentDumps::Format_Zuziv_Program(program, 1, 5));
    EXPECT_EQ(notices.questions.size(), 1u);
    EXPECT_EQ(library.Total(), 0u);

    const struct {
        const char* label;
        Bytes data;
        const char* reason;
        int skipped;
    } nothing[] = {
        {"150 bytes", Bytes(150, 0x20), "it is only 150 bytes long", 0},
        {"a library body shorter than a block",
         ToBytes(LibrStart) + Bytes(100, 0) + ToBytes(LibrEnd) + Bytes(100, 0x20), "", 1},
        {"edit-buffer dumps only", edit + edit, "command 03 is not a program dump", 0},
        {"no container or message", Bytes(5000, 0x41), "it holds no library and no program", 0},
    };
    // None of these files adds a program or asks a question. The reason is empty only for the
    // library body whose one short block is counted as skipped.
    for (const auto& c : nothing) {
        notices.questions.clear();
        const ReadResult result = Load_ProgramLibrary(c.data);
        EXPECT_EQ(result.reason, c.reason) << c.label;
        EXPECT_EQ(result.skipped, c.skipped) << c.label;
        EXPECT_EQ(library.Total(), 0u) << c.label;
        EXPECT_TRUE(notices.questions.empty()) << c.label;
    }
}

// A program name or a template that spells an end marker is read back whole:
// the end marker is looked for only where a record can end.
TEST_F(LibraryFiles, MarkerTextInsideARecordRoundTrips) {
    // Program 1's name spells the library end marker, yet the load reads all four blocks.
    for (int k = 0; k < 4; ++k) library.programs[2].push_back(MakeProgram(k, 2, k == 1 ? "< Zuziv  Libr" : "Plain"));
    const auto saved = library.programs;
    Bytes file = Save_Library();
    library.programs = {};
    ASSERT_TRUE(Load_ProgramLibrary(file));
    EXPECT_EQ(library.programs, saved);

    // Snapshots share the library layout, so the same marker-text name must survive their save and
    // load.
    snapshots.list = saved[2];
    file = Save_SnapPrg();
    snapshots.list.clear();
    ASSERT_TRUE(Load_ProgramSnaps(file));
    EXPECT_EQ(snapshots.list, saved[2]);

    // A template's name is its first 16 bytes, so its marker text stands where a record ends.
    Bytes named(82, 0x40);
    const std::string_view marker = DataEnd;
    std::copy(marker.begin(), marker.end(), named.begin());
    const std::vector<Bytes> records{Bytes(82, 0x41), named, Bytes(82, 0x42)};
    templates.records = records;
    file = Save_Sequence_Templates();
    templates.records.reset();
    ASSERT_TRUE(Load_Sequence_Templates(file));
    EXPECT_EQ(templates.records, records);
}

// The loaded snapshots are appended after the two already there, giving four, and category 30 is
// kept as it is.
TEST_F(LibraryFiles, SnapshotsRoundTripAndAppend) {
    snapshots.list = {MakeProgram(1, 3), MakeProgram(2, 30)};
    const Bytes file = Save_SnapPrg();
    EXPECT_EQ(file, LibraryFile(snapshots.list));
    Load_ProgramSnaps(file);
    ASSERT_EQ(snapshots.list.size(), 4u);
    EXPECT_EQ(snapshots.list[2], MakeProgram(1, 3));
    EXPECT_EQ(snapshots.list[3], MakeProgram(2, 30)) << "snapshots keep any category";

    snapshots.list.clear();
    EXPECT_TRUE(Save_SnapPrg().empty());
    EXPECT_EQ(notices.notices, std::vector<std::string>{"Nothing to save."});
}

// With answer 1, the 128 programs of a bank go to the library and none to the snapshots.
TEST_F(LibraryFiles, ABankLoadedAsSnapshotsGoesToTheLibrary) {
    notices.answer = 1;
    Load_ProgramSnaps(BankFile());
    EXPECT_TRUE(snapshots.list.empty());
    EXPECT_EQ(library.Total(), 128u);

    const Bytes edit = SentDumps::Format_Zuziv_Program_Edit(MakeProgram(1));
    const Bytes oneBlock = LibraryFile({MakeProgram(2)});
    const struct {
        const char* label;
        Bytes data;
    } nothing[] = {
        {"one edit-buffer dump", edit},
        {"199 bytes of a library file", Bytes(oneBlock.begin(), oneBlock.begin() + 199)},
        {"no end marker", ToBytes(LibrStart) + MakeProgram(3).GetData()},
        {"data markers", ToBytes(DataStart) + MakeProgram(3).GetData() + ToBytes(DataEnd)},
    };
    // None of these inputs adds a program to either store or asks the sort question.
    for (const auto& c : nothing) {
        library.programs = {};
        notices.questions.clear();
        Load_ProgramSnaps(c.data);
        EXPECT_EQ(library.Total() + snapshots.list.size(), 0u) << c.label;
        EXPECT_TRUE(notices.questions.empty()) << c.label;
    }
}

// With no template list at all, the save is empty and gives no notice; an empty list gives the
// "Nothing to save." notice instead.
TEST_F(LibraryFiles, TemplateFileHoldsWholeRecords) {
    EXPECT_TRUE(Save_Sequence_Templates().empty()) << "no template list yet";
    EXPECT_TRUE(notices.notices.empty());

    templates.records = std::vector<Bytes>{};
    EXPECT_TRUE(Save_Sequence_Templates().empty());
    EXPECT_EQ(notices.notices, std::vector<std::string>{"Nothing to save."});

    const Bytes first(82, 0x41), second(82, 0x42);
    templates.records = std::vector<Bytes>{first};
    EXPECT_EQ(Save_Sequence_Templates(), ToBytes(DataStart) + first + ToBytes(DataEnd));
    // 108 is the 26 bytes of DataStart and DataEnd plus one 82-byte record.
    EXPECT_EQ(Save_Sequence_Templates().size(), 108u);

    // The 81-byte tail is one byte short of a record and is skipped. The two whole records replace
    // the store's list rather than being added to it.
    const ReadResult withTail = Load_Sequence_Templates(ToBytes(DataStart) + second + first + Bytes(81, 0) + ToBytes(DataEnd));
    EXPECT_TRUE(withTail);
    EXPECT_EQ(withTail.skipped, 1) << "the short tail counts as skipped";
    EXPECT_EQ(templates.records, (std::vector<Bytes>{second, first}));

    // Without the markers the file is refused, and the list loaded before stays as it was.
    EXPECT_EQ(Load_Sequence_Templates(second + first).reason, "it holds no templates") << "no container";
    EXPECT_EQ(templates.records, (std::vector<Bytes>{second, first}));
}
