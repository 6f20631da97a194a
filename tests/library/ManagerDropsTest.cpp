// Drag and drop in the bank manager: what each target does with each source
// tag, the write question, and the end of the bank.
#include <gtest/gtest.h>

#include "ManagerFixture.h"
#include "library/ManagerDrops.h"

using namespace BankManager;

namespace {
// Arrange sets a known scene, Drag fills the drag list as each source would leave it, and
// SlotsAround reads the bank B names around the drop slot.
class Drops : public ManagerTest {
protected:
    // Bank B shown, slot 10 last selected, category 2 shown with six programs
    // and category 4 holding one.
    void Arrange() {
        FillBanks();
        ProgramLibrary::ResetLibrary();
        CurrentProgram::Bank = 1;
        Bank_DisplayAll();
        // Slot 10 is where drops onto the bank list begin writing.
        ProgramLibrary::SelectedBankSlot = 10;
        FillCategory(2, 6);
        FillCategory(4, 1);
        ProgramLibrary::Libra_DisplayCat(2);
        SharedState::DragList.clear();
        // Draining messages from the setup means each case sees only what its drop sent.
        Sent();
        windows.journal.clear();
        manager.journal.clear();
        asker = {};
    }

    // The drag list as the source would leave it.
    std::string_view Drag(std::string_view tag, int draggedEntry) {
        // A bank drag takes rows 5, 9 and 12 of bank B, and a library drag takes the one entry
        // given. Any other tag gets a single program named Kid and returns that tag.
        if (tag == TagBankPreset) return PrGrid_DragRow(View({5, 9, 12}, {}));
        if (tag == TagLibPanel) return LbGrid_DragRow(draggedEntry);
        SharedState::DragList = {Pattern(77, "Kid")};
        return tag;
    }

    // Names of the bank B slots 9-13 (around the drop slot).
    static std::vector<std::string> SlotsAround() {
        std::vector<std::string> names;
        // Slot 10 is the drop slot, so slot 9 shows that nothing is written before it, and 11 to
        // 13 show how far a drop reaches.
        for (int slot = 9; slot <= 13; ++slot) names.push_back(Trimmed(Slot(1, slot)));
        return names;
    }
};

// Label4 and Label2 are the labels of categories 4 and 2, and 2 is the category shown.
enum class Target { BankList, LibraryList, Label4, Label2 };

TEST_F(Drops, WhatEachTargetDoesWithEachTag) {
    const std::vector<std::string> bank = {"Slot 1:9", "Slot 1:10", "Slot 1:11", "Slot 1:12", "Slot 1:13"};
    const std::vector<std::string> shown = {"Lib 200", "Lib 201", "Lib 202", "Lib 203", "Lib 204", "Lib 205"};
    // Two programs dropped at slot 10 are named 1-based, as 11 to 12.
    const std::string twoRows = "Write/Replace Programs: \n11 to 12\n in the Bank?";
    struct Case {
        const char* what;
        Target target;
        std::string_view tag;
        std::vector<int> selected;  // library rows selected
        int dragged;                // library row dragged
        int answer;
        std::vector<std::string> questions;
        // Slots holds the names of bank B slots 9 to 13 after the drop.
        std::vector<int> dumps;  // slots of bank B written to the instrument
        std::vector<std::string> slots, category2, category4;
    };
    // One library row or an offspring dropped on the bank writes at slot 10 and dumps without
    // asking. Two rows ask first: OK writes and dumps, NO only writes, and Cancel writes nothing.
    // A drop from a list onto itself changes nothing. Library rows move to another label's
    // category, but on the shown label they stay.
    const Case cases[] = {
        {"bank rows on the bank", Target::BankList, TagBankPreset, {}, 0, 1, {}, {}, bank, shown, {"Lib 400"}},
        {"one library row on the bank", Target::BankList, TagLibPanel, {3}, 3, 0, {}, {10},
         {"Slot 1:9", "Lib 203", "Slot 1:11", "Slot 1:12", "Slot 1:13"}, shown, {"Lib 400"}},
        {"two library rows, OK", Target::BankList, TagLibPanel, {1, 4}, 1, 1, {twoRows}, {10, 11},
         {"Slot 1:9", "Lib 201", "Lib 204", "Slot 1:12", "Slot 1:13"}, shown, {"Lib 400"}},
        {"two library rows, NO", Target::BankList, TagLibPanel, {1, 4}, 1, 2, {twoRows}, {},
         {"Slot 1:9", "Lib 201", "Lib 204", "Slot 1:12", "Slot 1:13"}, shown, {"Lib 400"}},
        {"two library rows, Cancel", Target::BankList, TagLibPanel, {1, 4}, 1, 0, {twoRows}, {}, bank, shown,
         {"Lib 400"}},
        {"top offspring on the bank", Target::BankList, TagTopOffspring, {}, 0, 0, {}, {10},
         {"Slot 1:9", "Kid", "Slot 1:11", "Slot 1:12", "Slot 1:13"}, shown, {"Lib 400"}},
        {"offspring on the bank", Target::BankList, TagTheKid, {3}, 0, 0, {}, {10},
         {"Slot 1:9", "Kid", "Slot 1:11", "Slot 1:12", "Slot 1:13"}, shown, {"Lib 400"}},
        {"bank rows on the library", Target::LibraryList, TagBankPreset, {}, 0, 0, {}, {}, bank,
         {"Lib 200", "Lib 201", "Lib 202", "Lib 203", "Lib 204", "Lib 205", "Slot 1:5", "Slot 1:9", "Slot 1:12"},
         {"Lib 400"}},
        {"library rows on the library", Target::LibraryList, TagLibPanel, {1, 4}, 1, 1, {}, {}, bank, shown,
         {"Lib 400"}},
        {"offspring on the library", Target::LibraryList, TagTheKid, {}, 0, 0, {}, {}, bank,
         {"Lib 200", "Lib 201", "Lib 202", "Lib 203", "Lib 204", "Lib 205", "Kid"}, {"Lib 400"}},
        {"bank rows on a label", Target::Label4, TagBankPreset, {}, 0, 0, {}, {}, bank, shown,
         {"Lib 400", "Slot 1:5", "Slot 1:9", "Slot 1:12"}},
        {"one library row on a label", Target::Label4, TagLibPanel, {3}, 3, 0, {}, {}, bank,
         {"Lib 200", "Lib 201", "Lib 202", "Lib 204", "Lib 205"}, {"Lib 400", "Lib 203"}},
        {"two library rows on a label", Target::Label4, TagLibPanel, {2, 5}, 2, 0, {}, {}, bank,
         {"Lib 200", "Lib 201", "Lib 203", "Lib 204"}, {"Lib 400", "Lib 202", "Lib 205"}},
        {"library rows on the shown label", Target::Label2, TagLibPanel, {2, 5}, 2, 0, {}, {}, bank, shown,
         {"Lib 400"}},
        {"top offspring on a label", Target::Label4, TagTopOffspring, {}, 0, 0, {}, {}, bank, shown,
         {"Lib 400", "Kid"}},
        {"no tag", Target::Label4, "", {}, 0, 0, {}, {}, bank, shown, {"Lib 400"}},
        {"another type's tag", Target::BankList, "Panel", {3}, 0, 1, {}, {}, bank, shown, {"Lib 400"}},
    };
    for (const Case& c : cases) {
        // Each case runs in both send modes, and the results must not differ.
        for (const bool byParameter : {false, true}) {
            Arrange();
            CurrentProgram::EditSendsNrpn = byParameter;
            // Empty and foreign tags still get a Kid drag list, so the target has programs to hand
            // yet must reject the tag it is given.
            const std::string_view dragTag = Drag(c.tag.empty() || c.tag == "Panel" ? TagTheKid : c.tag, c.dragged);
            ASSERT_FALSE(dragTag.empty()) << c.what;
            asker.answers = {c.answer};
            const ManagerView view = View({}, c.selected);
            switch (c.target) {
            case Target::BankList: PrGrid_DropObject(c.tag, view); break;
            case Target::LibraryList: LbGrid_DropObject(c.tag); break;
            case Target::Label4: CatN_DropObject(4, c.tag, view); break;
            case Target::Label2: CatN_DropObject(2, c.tag, view); break;
            }
            const std::string what = std::string(c.what) + (byParameter ? ", parameter sending" : ", dump sending");
            EXPECT_EQ(asker.questions, c.questions) << what;
            std::vector<std::pair<int, int>> dumps;
            for (const int slot : c.dumps) dumps.emplace_back(1, slot);
            const Dumps sent = SentDumps();
            EXPECT_EQ(sent.program, dumps) << what;
            // Drops only ever send program dumps, never the edit buffer or anything else.
            EXPECT_EQ(sent.editBuffer + sent.others, 0u) << what;
            EXPECT_EQ(SlotsAround(), c.slots) << what;
            EXPECT_EQ(Names(2), c.category2) << what;
            EXPECT_EQ(Names(4), c.category4) << what;
            // Whatever moved, every entry in categories 2 and 4 carries the category it sits in.
            for (const int category : {2, 4})
                for (int entry = 0; entry < ProgramLibrary::CategorySizes(category); ++entry)
                    EXPECT_EQ(ProgramLibrary::Entry(category, entry)->Cat(), category) << what;
        }
    }
}

TEST_F(Drops, WrittenSlotsShowInTheBankListAndTheStatusWindowFollowsOK) {
    Arrange();
    LbGrid_DragRow(1);
    asker.answers = {1};
    // With OK, writing two entries at slots 10 and 11 opens a status window that counts through
    // each slot and then closes. Each written row is redrawn with its category name.
    PrGrid_DropObject(TagLibPanel, View({}, {1, 4}));
    EXPECT_EQ(manager.journal, (std::vector<std::string>{"status Transmitting...", "status Transmitting... 10",
                                                         "status Transmitting... 11", "status closed"}));
    EXPECT_EQ(windows.journal, (std::vector<std::string>{"manager row 10 Lib 201         |Cat 2",
                                                         "manager row 11 Lib 204         |Cat 2"}));
    EXPECT_EQ(Slot(1, 10).Cat(), 2) << "a program written into the bank keeps its category";

    Arrange();
    LbGrid_DragRow(1);
    // Answering NO only writes to memory: no status window opens, but both rows are still redrawn.
    asker.answers = {2};
    PrGrid_DropObject(TagLibPanel, View({}, {1, 4}));
    EXPECT_TRUE(manager.journal.empty()) << "no status window for memory only";
    EXPECT_EQ(windows.journal.size(), 2u);
}

TEST_F(Drops, ThreeProgramsDroppedAtTheEndOfBankB) {
    for (const int answer : {1, 2}) {
        Arrange();
        ProgramLibrary::SelectedBankSlot = 126;
        LbGrid_DragRow(0);
        asker.answers = {answer};
        // Three entries dropped at slot 126 fit only 126 and 127, and under either answer the
        // question names 127 to 128.
        PrGrid_DropObject(TagLibPanel, View({}, {0, 1, 2}));
        EXPECT_EQ(asker.questions, std::vector<std::string>{"Write/Replace Programs: \n127 to 128\n in the Bank?"});
        EXPECT_EQ(Trimmed(Slot(1, 125)), "Slot 1:125");
        EXPECT_EQ(Trimmed(Slot(1, 126)), "Lib 200");
        EXPECT_EQ(Trimmed(Slot(1, 127)), "Lib 201");
        EXPECT_EQ(Trimmed(Slot(2, 0)), "Slot 2:0") << "the third program is left out, not carried into bank C";
        const auto dumps = SentDumps().program;
        // Only OK dumps, with one status line per slot.
        if (answer == 1) {
            EXPECT_EQ(dumps, (std::vector<std::pair<int, int>>{{1, 126}, {1, 127}}));
            EXPECT_EQ(manager.journal, (std::vector<std::string>{"status Transmitting...", "status Transmitting... 126",
                                                                 "status Transmitting... 127", "status closed"}));
        } else {
            EXPECT_TRUE(dumps.empty());
        }
    }
}

TEST_F(Drops, TheDropQuestionNamesTheRangeWithAtLeastTwoDigits) {
    const struct {
        int first, count;
        const char* range;
    } cases[] = {{0, 3, "01 to 03"}, {4, 5, "05 to 09"}, {98, 4, "99 to 102"}, {125, 5, "126 to 128"}, {126, 2, "127 to 128"}};
    // DropQuestion(first, count) names first+1 to first+count, capped at 128, with at least two
    // digits. For example, (4, 5) gives 05 to 09, (98, 4) gives 99 to 102, and (125, 5) is cut to
    // 126 to 128.
    for (const auto& c : cases)
        EXPECT_EQ(DropQuestion(c.first, c.count), std::string("Write/Replace Programs: \n") + c.range + "\n in the Bank?");
}

TEST_F(Drops, ADragStartsWithAFreshDragList) {
    Arrange();
    SharedState::DragList = {Pattern(1), Pattern(2)};
    // A drag empties the old drag list first, even when it then finds no row to drag.
    EXPECT_EQ(PrGrid_DragRow(View({}, {})), "") << "no selected row, no drag";
    EXPECT_TRUE(SharedState::DragList.empty());

    ShowBank(2);
    CurrentProgram::Bank = 0;  // the instrument moved on; the list still shows C
    // The drag takes rows of the bank the list shows (C), not of the instrument's current bank
    // (A).
    EXPECT_EQ(PrGrid_DragRow(View({3, 8}, {})), TagBankPreset);
    ASSERT_EQ(SharedState::DragList.size(), 2u);
    EXPECT_EQ(SharedState::DragList[1], Slot(2, 8));

    // A library drag records the entry's position in DragPosition.
    EXPECT_EQ(LbGrid_DragRow(5), TagLibPanel);
    ASSERT_EQ(SharedState::DragList.size(), 1u);
    EXPECT_EQ(Trimmed(SharedState::DragList[0]), "Lib 205");
    EXPECT_EQ(ProgramLibrary::DragPosition, 5);
    SharedState::DragList[0].SetName("Changed");
    EXPECT_EQ(Trimmed(*ProgramLibrary::Entry(2, 5)), "Lib 205") << "the drag list holds copies";

    // Row 6 is past category 2's six entries, so there is no drag and DragPosition stays 5.
    EXPECT_EQ(LbGrid_DragRow(6), "") << "past the category's end";
    EXPECT_EQ(ProgramLibrary::DragPosition, 5);
}

TEST_F(Drops, NothingDraggedNothingDropped) {
    Arrange();
    asker.answers = {1};
    for (const std::string_view tag : {TagBankPreset, TagLibPanel, TagTopOffspring, TagTheKid}) {
        // With an empty drag list, no target writes, asks or sends for any tag.
        PrGrid_DropObject(tag, View({}, {1, 2}));
        LbGrid_DropObject(tag);
        CatN_DropObject(4, tag, View({}, {1, 2}));
    }
    EXPECT_EQ(ProgramLibrary::CategorySizes(2), 6);
    EXPECT_EQ(ProgramLibrary::CategorySizes(4), 1);
    EXPECT_TRUE(asker.questions.empty());
    EXPECT_TRUE(Sent().empty());
}
}
