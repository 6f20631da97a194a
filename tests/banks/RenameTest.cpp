// The "Rename " dialog for each of its five lists.
#include <gtest/gtest.h>

#include <functional>

#include "BanksTestSupport.h"
#include "core/Categories.h"
#include "core/SentDumps.h"
#include "library/ProgramLibrary.h"
#include "phantom/OfflineBanks.h"

namespace {
namespace Source = ToolWindows::RenameSource;

// Fixture with one program in each of the five lists. Every program starts in category 3 ("Bass"),
// so a category change to 9 ("Strings") is visible wherever it lands.
class Rename : public BanksTest {
protected:
    void SetUp() override {
        BanksTest::SetUp();
        FillBanks();
        // The labels the dialog shows come from CatLabel; the tests choose category 9 and expect
        // "Strings" in the dialog and in refreshed rows.
        ProgramLibrary::CatLabel[3] = "Bass";
        ProgramLibrary::CatLabel[9] = "Strings";
        Outlets::OfflineBanks.Set(&offline);
        // Both windows count as open in this fixture; the refresh expectations of the bank and
        // snapshot cases are checked against it.
        SharedState::ProgramBanksOpen = 1;
        SharedState::SnapshotsOpen = 1;
        // The leading and trailing spaces test trimming: the dialog shows "Edit Me", while the
        // stored 16-byte name stays "  Edit Me       ".
        SharedState::EditBuffer = Named(500, "  Edit Me ");
        ProgramLibrary::ShownCategory = 6;
        // The library case renames with the category index as its bank, so 6:1 names "Lib 1". Slot
        // 2 of this category does not exist, which the last test relies on.
        ProgramLibrary::CategoryPrograms[6] = {Named(600, "Lib 0"), Named(601, "Lib 1")};
        OfflineBanks::Banks[40][3] = Named(403, "Offline");
        // This gives exactly two snapshots, indexes 0 and 1, so index 2 and -1 are out of range
        // below.
        for (int i = 0; i < 2; ++i) Snapshots::AddSnapShot(Named(700 + i, "Snap " + std::to_string(i)));
        Slot(1, 7) = Named(107, "Bank Slot");
    }

    // Pattern builds the program; the category is then forced to 3 so every list starts from the
    // same label.
    static Zuziv_program Named(int seed, const std::string& name) {
        Zuziv_program program = Pattern(seed, name);
        program.SetCat(3);
        return program;
    }

    // The System Exclusive messages sent, by their command byte and length.
    std::vector<std::string> SentDumps() {
        std::vector<std::string> dumps;
        // Only messages starting with 0xF0 count. A bank write shows as "2/300" (byte 3 is 2, 300
        // bytes long) and an edit-buffer dump as "3/298".
        for (const Bytes& message : Wire())
            if (message.front() == 0xF0)
                dumps.push_back(std::to_string(message[3]) + "/" + std::to_string(message.size()));
        return dumps;
    }

    // The fixture as a new test finds it.
    void Fresh() {
        // The recorders are cleared between TearDown and SetUp. The view is replaced before SetUp,
        // so the snapshot rows SetUp adds land in the fresh view that the snapshot case reads.
        TearDown();
        port.sent.clear();
        windows.journal.clear();
        panel.displayed.clear();
        view = RecordingSnapshotsView{};
        SetUp();
    }

    OfflineBanks::OfflineSource offline;
};

// The dialog trims the name for display and takes category label and index from the program.
// Choosing a category changes only the dialog until OK.
TEST_F(Rename, TheDialogShowsTheTrimmedNameAndTheCategoryExceptForTheLibrary) {
    RenameEdit dialog;
    dialog.Set_Rename(SharedState::EditBuffer, 0, 0, Source::EditBuffer);
    EXPECT_EQ(dialog.text, "Edit Me");
    EXPECT_EQ(dialog.category, "Bass");
    EXPECT_EQ(dialog.categX, 3);
    EXPECT_TRUE(dialog.categoryShown);
    dialog.ChooseCategory(9);
    EXPECT_EQ(dialog.category, "Strings");
    EXPECT_EQ(SharedState::EditBuffer.Cat(), 3);  // the program waits for OK

    // For the library source the category menu is hidden, and the library case below keeps its
    // category.
    dialog.Set_Rename(ProgramLibrary::CategoryPrograms[6][1], 6, 1, Source::Library);
    EXPECT_EQ(dialog.text, "Lib 1");
    EXPECT_FALSE(dialog.categoryShown);
}

// One case per source. Only the bank and edit-buffer sources put a dump on the wire, and each
// source refreshes a different window.
TEST_F(Rename, EachSourceRenamesItsOwnProgramAndRefreshesAndSendsWhatItsListDoes) {
    const struct {
        std::string_view source;
        int bank, slot;
        std::function<const Zuziv_program&()> program;
        bool takesCategory;
        std::vector<std::string> dumps;  // command/length of what reaches the instrument
        std::function<void()> refreshed;
    } cases[] = {
        {Source::Bank, 1, 7, []() -> const Zuziv_program& { return Slot(1, 7); }, true, {"2/300"},
         [this] { EXPECT_EQ(windows.journal.back(), "bank row 1:7 New name th?t is|Strings"); }},
        {Source::Library, 6, 1, []() -> const Zuziv_program& { return ProgramLibrary::CategoryPrograms[6][1]; }, false, {},
         [this] { EXPECT_EQ(view.libraryRow, std::vector<std::string>{"New name th?t is long?"}); }},
        {Source::Offline, 40, 3, []() -> const Zuziv_program& { return OfflineBanks::Banks[40][3]; }, true, {},
         [this] { EXPECT_EQ(windows.journal.back(), "offline row 3 New name th?t is|Strings"); }},
        {Source::Snapshot, 0, 1, []() -> const Zuziv_program& { return Snapshots::SnapPrg[1]; }, true, {},
         [this] {
             EXPECT_EQ(view.written, std::vector<int>{1});
             EXPECT_EQ(view.rows[1], (Snapshots::SnapRow{"2", "New name th?t is", "Strings"}));
         }},
        {Source::EditBuffer, 0, 0, []() -> const Zuziv_program& { return SharedState::EditBuffer; }, true, {"3/298"},
         [this] { EXPECT_EQ(displayed.size(), 1u); }},
    };
    // Fresh restores the fixture per case, so each source starts from the same programs and empty
    // recorders.
    for (const auto& c : cases) {
        Fresh();
        const std::string label(c.source);
        const Zuziv_program before = c.program();
        RenameEdit dialog;
        dialog.Set_Rename(c.program(), c.bank, c.slot, c.source);
        dialog.ChooseCategory(9);
        // The typed text holds a two-byte UTF-8 letter and a trailing tab. Each becomes one '?',
        // and the result is cut to 16: "New name th?t is". The library row shows the uncut "New
        // name th?t is long?".
        dialog.OK("New name th\xC3\xA4t is long\t");
        const Zuziv_program& after = c.program();
        EXPECT_EQ(after.Name(), "New name th?t is") << label;
        // The library keeps category 3 because its dialog offers no category.
        EXPECT_EQ(after.Cat(), c.takesCategory ? 9 : 3) << label;
        // Nothing but the name and the category changed.
        Zuziv_program expected = before;
        expected.SetName("New name th?t is");
        expected.SetCat(after.Cat());
        EXPECT_EQ(after, expected) << label;
        EXPECT_EQ(SentDumps(), c.dumps) << label;
        c.refreshed();
        // The other sources must leave the edit buffer untouched, still padded to its 16 bytes.
        if (c.source != Source::EditBuffer) {
            EXPECT_EQ(SharedState::EditBuffer.Name(), "  Edit Me       ") << label;
        }
    }
}

// An empty typed name stores 16 spaces, and the dump that goes out is built from the slot after
// the rename.
TEST_F(Rename, WhatIsWrittenAndSentIsTheRenamedProgram) {
    RenameEdit dialog;
    dialog.Set_Rename(Slot(1, 7), 1, 7, Source::Bank);
    dialog.OK("");
    const std::vector<Bytes> bank = Wire();
    ASSERT_EQ(bank.size(), 1u);
    EXPECT_EQ(bank[0], SentDumps::Format_Zuziv_Program(Slot(1, 7), 1, 7));
    EXPECT_EQ(Slot(1, 7).Name(), std::string(16, ' '));

    // The port is cleared so the second Wire() holds only the edit-buffer dump.
    port.sent.clear();
    dialog.Set_Rename(SharedState::EditBuffer, 0, 0, Source::EditBuffer);
    dialog.OK("Edit Me");
    const std::vector<Bytes> edit = Wire();
    ASSERT_EQ(edit.size(), 1u);
    EXPECT_EQ(edit[0], SentDumps::Format_Zuziv_Program_Edit(SharedState::EditBuffer));
    EXPECT_EQ(SharedState::EditBuffer.Name(), "Edit Me         ");
}

// Category 30 is not one the menu offers; without ChooseCategory, OK keeps it. The leading space
// of the typed name is kept, unlike the trimmed display.
TEST_F(Rename, OkWithoutTheMenuKeepsACategoryTheMenuCannotOffer) {
    Slot(1, 7).SetCat(30);
    RenameEdit dialog;
    dialog.Set_Rename(Slot(1, 7), 1, 7, Source::Bank);
    dialog.OK(" Leading");
    EXPECT_EQ(Slot(1, 7).Cat(), 30);
    EXPECT_EQ(Slot(1, 7).Name(), " Leading        ");
}

// Each case points outside its list, at a program that is not whole, or at an unknown source. The
// Slot(1,7) program passed in must stay unrenamed in every case.
TEST_F(Rename, AProgramThatIsNotThereOrNotWholeOrAnUnknownSourceChangesNothing) {
    // An empty program is not whole, so renaming offline slot 40:4 must neither rename nor fill
    // it.
    OfflineBanks::Banks[40][4] = Zuziv_program{};
    const struct {
        std::string_view source;
        int bank, slot;
    } cases[] = {
        {Source::Bank, 3, 0}, {Source::Bank, 0, 128}, {Source::Library, 6, 2}, {Source::Offline, 40, 4},
        {Source::Offline, 100, 0}, {Source::Snapshot, 0, 2}, {Source::Snapshot, 0, -1}, {"XX", 1, 7},
    };
    for (const auto& c : cases) {
        RenameEdit dialog;
        dialog.Set_Rename(Slot(1, 7), c.bank, c.slot, c.source);
        dialog.OK("Changed");
        EXPECT_EQ(Slot(1, 7).Name(), "Bank Slot       ") << c.source << c.slot;
    }
    EXPECT_TRUE(Wire().empty());
    EXPECT_FALSE(OfflineBanks::Banks[40][4].OK());
    EXPECT_EQ(Snapshots::SnapPrgCount(), 2);
}
}
