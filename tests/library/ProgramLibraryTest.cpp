// The program library store: appends, removals, counts, the category rule,
// "New Library", and the library file round trip through the file layer.
#include <gtest/gtest.h>

#include "core/Categories.h"
#include "core/SharedState.h"
#include "files/FileFakes.h"
#include "files/FileFormats.h"
#include "library/ProgramLibrary.h"
#include "support/SharedState.h"

using namespace ProgramLibrary;

namespace {
// What the store asked of the bank manager, one line per call.
class RecordingWindow : public LibraryView {
public:
    // Each call adds one journal line of the form "show <category>: <number>/<entry> ...", so a
    // category with no rows gives "show 4:" with nothing after the colon.
    void ShowCategory(int category, const std::vector<LibraryRow>& rows) override {
        std::string line = "show " + std::to_string(category) + ":";
        for (const auto& row : rows) line += " " + row.number + "/" + row.entry;
        journal.push_back(line);
        lastRows = rows;
    }
    void ShowCount(int category, const std::string& text) override {
        journal.push_back("count " + std::to_string(category) + " " + text);
    }
    void BeginAdding() override { journal.push_back("begin"); }
    void EndAdding() override { journal.push_back("end"); }

    std::vector<std::string> journal;
    std::vector<LibraryRow> lastRows;
};

// Every test starts and ends with ResetLibrary, so programs filed by one test never reach the
// next. SetUp also points the store's outlets at the recording window and the fake notices,
// dialogs and files.
class Library : public SharedStateTest {
protected:
    void SetUp() override {
        SharedStateTest::SetUp();
        ResetLibrary();
        Outlets::LibraryWindow.Set(&window);
        Session::BuildSysexHeader(InstrumentModel::ModelDesktop);
        Outlets::Messages.Set(&notices);
        Outlets::FileDialogs.Set(&dialogs);
        Outlets::Library.Set(&files);
    }
    void TearDown() override {
        ResetLibrary();
        SharedStateTest::TearDown();
    }
    // The names of a category's programs, trailing blanks dropped.
    static std::vector<std::string> Names(int category) {
        std::vector<std::string> names;
        for (const auto& program : CategoryPrograms[static_cast<std::size_t>(category)]) {
            std::string name = program.Name();
            // If a name is all blanks, find_last_not_of returns npos, npos + 1 wraps to 0, and the
            // whole name is erased.
            name.erase(name.find_last_not_of(' ') + 1);
            names.push_back(name);
        }
        return names;
    }
    void Fill(int category, int count) {
        // Program i is seeded with i and named "P<i>", so after deletions the order of the names
        // shows which entries are left.
        for (int i = 0; i < count; ++i) AddToCategory(MakeProgram(i, category, "P" + std::to_string(i)), category);
    }

    RecordingWindow window;
    FakeNotices notices;
    FakeDialogs dialogs;
    LibraryFiles files;
};
}

TEST_F(Library, AppendKeepsItsOwnCopyWithTheCategoryByteSet) {
    Zuziv_program program = MakeProgram(7, 12, "Bright Pad");
    // The store files its own copy and sets the category byte to 4, so renaming the local program
    // afterwards leaves the stored name alone. Names are stored padded with blanks to 16
    // characters: "Bright Pad" is 10 characters plus 6 blanks.
    Libra_AddItem(program, 4);
    program.SetName("Changed later");
    ASSERT_EQ(CategorySizes(4), 1);
    EXPECT_EQ(Entry(4, 0)->Name(), "Bright Pad      ");
    EXPECT_EQ(Entry(4, 0)->Cat(), 4);
    Zuziv_program expected = MakeProgram(7, 4, "Bright Pad");
    EXPECT_EQ(*Entry(4, 0), expected) << "only the category byte differs from the program given";
}

TEST_F(Library, AProgramThatIsNotWholeIsNotAdded) {
    Zuziv_program never;
    Zuziv_program shortBlock;
    // A block of 255 bytes is one byte short of a whole program. Like a default program, both the
    // direct add and AddToCategory refuse it without touching the window.
    shortBlock.SetData(std::vector<std::uint8_t>(255, 1));
    Libra_AddItem(never, 0);
    Libra_AddItem(shortBlock, 0);
    AddToCategory(shortBlock, 3);
    EXPECT_EQ(CategorySizes(0), 0);
    EXPECT_EQ(CategorySizes(3), 0);
    EXPECT_TRUE(window.journal.empty());
}

TEST_F(Library, CategoriesPastTwentyThreeFileUnderNotAssigned) {
    const struct {
        int given;
        int filed;  // -1: not added
    } cases[] = {{0, 0}, {5, 5}, {23, 23}, {24, 0}, {31, 0}, {32, 0}, {200, 0}, {255, 0}, {-1, -1}};
    for (const auto& c : cases) {
        ResetLibrary();
        // The category byte given to MakeProgram is masked to 0-255, so given -1 builds a program
        // with byte 255. The store still refuses that case outright, while 24 through 255 and
        // beyond are filed under 0.
        AddToCategory(MakeProgram(1, c.given & 0xFF), c.given);
        int total = 0;
        for (int category = 0; category < StoreCategories; ++category) total += CategorySizes(category);
        if (c.filed < 0) {
            EXPECT_EQ(total, 0) << "category " << c.given;
            continue;
        }
        ASSERT_EQ(total, 1) << "category " << c.given;
        ASSERT_EQ(CategorySizes(c.filed), 1) << "category " << c.given;
        EXPECT_EQ(Entry(c.filed, 0)->Cat(), c.filed) << "category " << c.given;
    }
}

TEST_F(Library, AppendingRefreshesTheListOnlyForTheCategoryShown) {
    Libra_DisplayCat(2);
    window.journal.clear();
    // Category 2 is on screen, so adding to category 5 only updates that category's count label.
    Libra_AddItem(MakeProgram(1), 5);
    EXPECT_EQ(window.journal, std::vector<std::string>{"count 5 (1)"});

    window.journal.clear();
    // Adding to the category on screen rebuilds its whole list and then its count. Rows read
    // "number/entry", with a one-based padded number and a zero-based entry: "001/0".
    Libra_AddItem(MakeProgram(2), 2);
    Libra_AddItem(MakeProgram(3), 2);
    EXPECT_EQ(window.journal,
              (std::vector<std::string>{"show 2: 001/0", "count 2 (1)", "show 2: 001/0 002/1", "count 2 (2)"}));
}

TEST_F(Library, AddCurrentAddsTheEditBufferToTheCategoryShown) {
    SharedState::EditBuffer = MakeProgram(9, 0, "Edit Buffer");
    Libra_DisplayCat(7);
    // The edit buffer goes into whichever category was last displayed, and its category byte is
    // rewritten from 0 to 7.
    Libra_AddCurrent();
    ASSERT_EQ(CategorySizes(7), 1);
    EXPECT_EQ(Entry(7, 0)->Name(), "Edit Buffer     ");
    EXPECT_EQ(Entry(7, 0)->Cat(), 7);
}

TEST_F(Library, DeletingMovesTheLaterEntriesDown) {
    Fill(3, 4);
    Libra_DisplayCat(3);
    window.journal.clear();
    // Removing index 1 of P0..P3 moves P2 and P3 down. Because category 3 is shown, the list is
    // rebuilt with renumbered rows before the count.
    Libra_DeleteItem(1, 3);
    EXPECT_EQ(Names(3), (std::vector<std::string>{"P0", "P2", "P3"}));
    EXPECT_EQ(window.journal, (std::vector<std::string>{"show 3: 001/0 002/1 003/2", "count 3 (3)"}));

    Libra_DeleteItemS(2, 3);
    EXPECT_EQ(Names(3), (std::vector<std::string>{"P0", "P2"}));

    // With two entries left, index 2 is already out of range. Those indices, and category 40,
    // leave the names unchanged.
    for (const int outside : {-1, 2, 10}) Libra_DeleteItem(outside, 3);
    Libra_DeleteItem(0, 40);
    EXPECT_EQ(Names(3), (std::vector<std::string>{"P0", "P2"}));
}

TEST_F(Library, RemovingTheOnlyProgramOfAnotherCategoryShowsADash) {
    Fill(6, 1);
    Libra_DisplayCat(0);
    window.journal.clear();
    Libra_DeleteItem(0, 6);
    EXPECT_EQ(CategorySizes(6), 0);
    // Category 6 is not the one shown, so only its count changes, and an empty count reads "-".
    EXPECT_EQ(window.journal, std::vector<std::string>{"count 6 -"});
}

TEST_F(Library, DeletingSelectedRowsRemovesExactlyThoseWhateverTheirOrder) {
    Fill(1, 6);
    Libra_DisplayCat(1);
    window.journal.clear();
    // Of P0..P5, only rows 2 and 4 go. The repeated 4 and the out-of-range 99 have no further
    // effect.
    Libra_DeleteItems({4, 2, 4, 99}, 1);
    EXPECT_EQ(Names(1), (std::vector<std::string>{"P0", "P1", "P3", "P5"}));
    EXPECT_EQ(window.journal, (std::vector<std::string>{"show 1: 001/0 002/1 003/2 004/3", "count 1 (4)"}));
}

TEST_F(Library, CountsAndRows) {
    const struct {
        int count;
        const char* label;
    } labels[] = {{0, "-"}, {1, "(1)"}, {12, "(12)"}, {10000, "(10000)"}};
    // A count of 0 reads "-" and any other count is wrapped in parentheses, with no cap on width.
    for (const auto& l : labels) EXPECT_EQ(CountLabel(l.count), l.label);

    Fill(0, 12);
    Fill(23, 1);
    window.journal.clear();
    // One count line is expected for each of categories 0 through 23, in order, including the
    // empty ones.
    Libra_DispNumsInCat();
    ASSERT_EQ(window.journal.size(), 24u);
    EXPECT_EQ(window.journal[0], "count 0 (12)");
    EXPECT_EQ(window.journal[1], "count 1 -");
    EXPECT_EQ(window.journal[23], "count 23 (1)");

    Fill(9, 1000);
    const auto rows = Rows(9);
    ASSERT_EQ(rows.size(), 1000u);
    // Row numbers are padded to three digits and grow past that when needed: entry 998 is "999"
    // and entry 999 is "1000". The entry field stays the zero-based index.
    EXPECT_EQ(rows[0].number, "001");
    EXPECT_EQ(rows[98].number, "099");
    EXPECT_EQ(rows[998].number, "999");
    EXPECT_EQ(rows[999].number, "1000");
    EXPECT_EQ(rows[999].entry, "999");
    EXPECT_EQ(rows[999].name, "P999            ") << "the name as stored, trailing blanks kept";
}

TEST_F(Library, ListHeightScrollsFromTwentyThreeRows) {
    const struct {
        int rows;
        int pixels;
        bool scrolls;
    } cases[] = {{0, 18, false}, {1, 34, false}, {22, 370, false}, {23, 376, true}, {5000, 376, true}};
    for (const auto& c : cases) {
        const ListHeight height = LbGridHeight(c.rows);
        EXPECT_EQ(height.pixels, c.pixels) << c.rows << " rows";
        EXPECT_EQ(height.scrolls, c.scrolls) << c.rows << " rows";
    }
}

TEST_F(Library, ClearingEmptiesOneCategory) {
    Fill(4, 3);
    Fill(5, 2);
    Libra_DisplayCat(4);
    window.journal.clear();
    Libra_ClearCat(4);
    EXPECT_EQ(CategorySizes(4), 0);
    EXPECT_EQ(CategorySizes(5), 2);
    // Clearing the shown category redraws an empty list and a "-" count. Category 5 keeps its two
    // programs.
    EXPECT_EQ(window.journal, (std::vector<std::string>{"show 4:", "count 4 -"}));
}

TEST_F(Library, DisplayOutsideTheUsedCategoriesChangesNothing) {
    Libra_DisplayCat(3);
    window.journal.clear();
    // None of these values is a used category, so the shown category stays 3 and no call reaches
    // the window.
    for (const int outside : {-1, 24, 31, 300}) Libra_DisplayCat(outside);
    EXPECT_EQ(ShownCategory, 3);
    EXPECT_TRUE(window.journal.empty());
}

TEST_F(Library, NewLibraryByTheAnswerAndWhatBecameOfTheSave) {
    const std::string question = "Would you like to save changes to the library?";
    TempFolder folder;
    struct Case {
        const char* what;
        int answer;
        // In the cases below, answer 0 cancels, 2 discards and 1 asks to save first. The library
        // is emptied only when the answer is 2 or when the file was actually written.
        std::optional<std::string> saveAs;  // the save dialog's answer; nothing is cancel
        bool emptied;
        std::size_t dialogs;
    };
    const Case cases[] = {
        {"cancel", 0, std::nullopt, false, 0},
        {"no", 2, std::nullopt, true, 0},
        {"yes, dialog cancelled", 1, std::nullopt, false, 1},
        {"yes, write failed", 1, folder.File("no such folder/mine.m_l"), false, 1},
        {"yes, written", 1, folder.File("mine.m_l"), true, 1},
    };
    for (const Case& c : cases) {
        ResetLibrary();
        Outlets::LibraryWindow.Set(&window);
        notices = {};
        dialogs.shown.clear();
        // Each case queues exactly one answer for the save dialog.
        dialogs.answers = {c.saveAs};
        Fill(0, 2);
        Fill(23, 1);
        notices.answer = c.answer;
        Libra_NewLibrary();
        EXPECT_EQ(notices.questions, std::vector<std::string>{question}) << c.what;
        EXPECT_EQ(CategorySizes(0) + CategorySizes(23), c.emptied ? 0 : 3) << c.what;
        ASSERT_EQ(dialogs.shown.size(), c.dialogs) << c.what;
        if (c.dialogs) {
            EXPECT_EQ(dialogs.shown[0].typeName, "Zuziv Program Library") << c.what;
        }
    }
    // Only the "yes, written" case creates mine.m_l. Its size is 26 bytes plus 256 for each of the
    // three programs present before the library was emptied.
    EXPECT_EQ(folder.Read("mine.m_l").size(), 26u + 3 * 256) << "the library reached the file before it was emptied";
}

TEST_F(Library, NewLibraryOnAnEmptyLibraryOnlySaysSo) {
    Libra_NewLibrary();
    // An empty library gets a notice instead of the save question, and Libra_CheckYes reports
    // false until one program exists in any category.
    EXPECT_EQ(notices.notices, std::vector<std::string>{"Nothing in the Library!"});
    EXPECT_TRUE(notices.questions.empty());
    EXPECT_FALSE(Libra_CheckYes());
    AddToCategory(MakeProgram(1), 17);
    EXPECT_TRUE(Libra_CheckYes());
}

TEST_F(Library, CategoryNamesLoseControlCharacters) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"Bass", "Bass"},
                 {"Bass\r\nLead", "BassLead"},
                 {"\tPads\n", "Pads"},
                 {"Keys\x7F", "Keys"},
                 {"Caf\xE9", "Caf\xE9"}};
    for (const auto& c : cases) {
        // The expected values drop carriage returns, line feeds, tabs and 0x7F, but keep bytes of
        // 0x80 and above such as 0xE9.
        SetCatLabel(5, c.typed);
        EXPECT_EQ(CatLabel[5], c.stored);
    }
    SetCatLabel(256, "x");
    SetCatLabel(-1, "x");
    // Neither out-of-range index reaches the last label slot.
    EXPECT_EQ(CatLabel[255], "");
}

TEST_F(Library, LoadingBracketsTheAddsAndShowsTheResultOnce) {
    Libra_DisplayCat(1);
    window.journal.clear();
    Bytes file = ToBytes(FileFormats::LibrStart);
    // Each program's seed and category byte are both set to its category, so the file files two
    // programs under 1 and one under 2.
    for (const int category : {1, 2, 1}) file = file + MakeProgram(category, category).GetData();
    file = file + ToBytes(FileFormats::LibrEnd);
    ASSERT_TRUE(FileFormats::Load_Library_File(file));
    // The expected indices put the count lines straight after "begin", starting with category 1 at
    // index 2, and the list of the shown category once at index 25, before the closing "end".
    ASSERT_EQ(window.journal.size(), 28u);
    EXPECT_EQ(window.journal.front(), "begin");
    EXPECT_EQ(window.journal[2], "count 1 (2)");
    EXPECT_EQ(window.journal[3], "count 2 (1)");
    EXPECT_EQ(window.journal[25], "show 1: 001/0 002/1");
    EXPECT_EQ(window.journal.back(), "end");
}

TEST_F(Library, TenThousandProgramsRoundTripThroughTheLibraryFile) {
    // Category c holds programs whose seed says where they belong.
    constexpr int Total = 10000;
    for (int i = 0; i < Total; ++i) {
        const int category = (i * 7) % UsedCategories;
        // Every program is built with category byte 0 and filed under (i * 7) modulo the used
        // categories. The round trip therefore depends on the rewritten category byte being saved
        // and then read back on load.
        AddToCategory(MakeProgram(i, 0, "Prog " + std::to_string(i)), category);
    }
    const auto saved = CategoryPrograms;
    const Bytes file = FileFormats::Save_Library();
    ASSERT_EQ(file.size(), 26u + static_cast<std::size_t>(Total) * 256);

    ResetLibrary();
    ASSERT_TRUE(FileFormats::Load_Library_File(file));
    int total = 0;
    for (int category = 0; category < StoreCategories; ++category) total += CategorySizes(category);
    EXPECT_EQ(total, Total);
    // Comparing the whole per-category store checks both membership and order within each
    // category.
    EXPECT_TRUE(CategoryPrograms == saved) << "every program back in its category, in order";
}
