// The genetics window's lists without the window: row numbers and the entry
// behind them, the top offspring store, the drag list and the drops, and the
// Morpher's target rows and label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generators/GeneratorFixture.h"
#include "generators/GeneticsLists.h"
#include "generators/Morphing.h"

namespace {
using SharedState::DragList;
using SharedState::TopOffspring;
using GeneticsLists_ = GeneratorTest;

// Fills the whole block with one byte value and then sets the name, so each test program is
// complete and can be told apart.
Zuziv_program Named(std::uint8_t fill, const std::string& name) {
    Zuziv_program program;
    program.SetData(std::vector<std::uint8_t>(Zuziv_program::BlockSize, fill));
    program.SetName(name);
    return program;
}
}

TEST_F(GeneticsLists_, NumbersAndTheEntriesBehindThem) {
    // Bank index 0 to 2 becomes the letter A to C, followed by the slot number plus one, padded to
    // three digits; bank 3 or slot 128 gives an empty string.
    EXPECT_EQ(GeneticsLists::SlotNumber(0, 0), "A001");
    EXPECT_EQ(GeneticsLists::SlotNumber(1, 16), "B017");
    EXPECT_EQ(GeneticsLists::SlotNumber(2, 127), "C128");
    EXPECT_EQ(GeneticsLists::SlotNumber(3, 0), "");
    EXPECT_EQ(GeneticsLists::SlotNumber(0, 128), "");

    const struct {
        int entry;
        std::string number;
    } numbers[] = {{0, "001"}, {41, "042"}, {127, "128"}, {998, "999"}, {999, "1000"}, {20000, "20001"}};
    for (const auto& n : numbers) {
        EXPECT_EQ(GeneticsLists::EntryNumber(n.entry), n.number);
        EXPECT_EQ(GeneticsLists::EntryOfNumber(n.number), n.entry) << n.number;
    }
    // "000" would be entry -1, and signs, letters, spaces and slot names are all refused with -1.
    for (const char* notANumber : {"", "000", "-5", "12a", " 42", "A001"})
        EXPECT_EQ(GeneticsLists::EntryOfNumber(notANumber), -1) << '"' << notANumber << '"';
}

TEST_F(GeneticsLists_, ParentRowsShowTheBankAsStored) {
    SharedState::Slot(1, 16) = Named(5, "Lead");
    const std::vector<GeneticsLists::Row> rows = GeneticsLists::ParentRows(1);
    ASSERT_EQ(rows.size(), 128u);
    // Names come back padded with spaces to 16 characters, as they are stored.
    EXPECT_EQ(rows[16], (GeneticsLists::Row{"B017", "Lead            "}));
    EXPECT_EQ(rows[127].number, "B128");
    EXPECT_TRUE(GeneticsLists::ParentRows(3).empty());
    EXPECT_TRUE(GeneticsLists::ParentRows(-1).empty());
}

TEST_F(GeneticsLists_, TopListGrowsARowAtATimeThenScrolls) {
    const struct {
        int rows;
        GeneticsLists::ListHeight height;
    } cases[] = {{1, {38, false}}, {16, {278, false}}, {17, {292, true}}, {20001, {292, true}}};
    for (const auto& c : cases) EXPECT_EQ(GeneticsLists::TopListHeight(c.rows), c.height) << c.rows << " rows";
}

TEST_F(GeneticsLists_, TheTopOffspringKeepOwnCopiesOfWholePrograms) {
    Zuziv_program kid = Named(9, "Kid");
    // The same program added twice makes two separate entries; an empty program is refused.
    EXPECT_TRUE(GeneticsLists::AddToTopOf(kid));
    EXPECT_TRUE(GeneticsLists::AddToTopOf(kid));
    EXPECT_FALSE(GeneticsLists::AddToTopOf(Zuziv_program{}));
    ASSERT_EQ(TopOffspring.size(), 2u);
    // Changing the source after adding it leaves the stored copy alone.
    kid.SetName("Changed");
    EXPECT_EQ(TopOffspring[0].Name(), "Kid             ");
    TopOffspring[0].SetName("First");
    EXPECT_EQ(TopOffspring[1].Name(), "Kid             ") << "two entries, not one shared";
    // An index past the end or below zero gives null.
    EXPECT_EQ(GeneticsLists::TopEntry(2), nullptr);
    EXPECT_EQ(GeneticsLists::TopEntry(-1), nullptr);
}

TEST_F(GeneticsLists_, ADragCarriesOneWholeProgramOrIsRefused) {
    DragList = {Named(1, "Stale")};
    // A refused drag still clears whatever the drag list held before.
    EXPECT_FALSE(GeneticsLists::DragKid(0)) << "no offspring before the first breeding";
    EXPECT_TRUE(DragList.empty());
    // Slot 128 is past the 128 offspring, and DragTop(0) fails because the top list is empty.
    EXPECT_FALSE(GeneticsLists::DragKid(128));
    EXPECT_FALSE(GeneticsLists::DragTop(0));

    SharedState::Offspring[41] = Named(41, "Kid 42");
    ASSERT_TRUE(GeneticsLists::DragKid(41));
    ASSERT_EQ(DragList.size(), 1u);
    EXPECT_EQ(DragList[0], SharedState::Offspring[41]);

    TopOffspring = {Named(7, "Top 1"), Named(8, "Top 2")};
    ASSERT_TRUE(GeneticsLists::DragTop(1));
    EXPECT_EQ(DragList, std::vector<Zuziv_program>{TopOffspring[1]});
}

TEST_F(GeneticsLists_, DropsOnTheTopListAppendInOrderAndEmptyTheDragList) {
    EXPECT_EQ(GeneticsLists::DropOnTop(true), 0) << "nothing dragged yet";
    EXPECT_TRUE(TopOffspring.empty());

    DragList = {Named(1, "One")};
    // With false, nothing is appended, but the dragged programs are still dropped.
    EXPECT_EQ(GeneticsLists::DropOnTop(false), 0);
    EXPECT_TRUE(DragList.empty()) << "a source the list does not take still empties the drag list";
    EXPECT_TRUE(TopOffspring.empty());

    DragList = {Named(1, "One"), Zuziv_program{}, Named(2, "Two"), Named(3, "Three")};
    // Four dragged programs but only three appended: the empty one is skipped, and the others keep
    // their order.
    EXPECT_EQ(GeneticsLists::DropOnTop(true), 3);
    ASSERT_EQ(TopOffspring.size(), 3u);
    EXPECT_EQ(TopOffspring[0].Name(), "One             ");
    EXPECT_EQ(TopOffspring[2].Name(), "Three           ");
    EXPECT_TRUE(DragList.empty());
}

TEST_F(GeneticsLists_, MorpherRowsAndLabel) {
    SharedState::Slot(1, 0) = Named(2, "Lead");
    // The row is the slot number, two spaces, and the padded name.
    EXPECT_EQ(Morphing::ProgramRow(1, 0), "B001  Lead            ");
    EXPECT_EQ(Morphing::ProgramRow(3, 0), "");
    // Trailing spaces are trimmed from both parts, which are then joined with " to -> ".
    EXPECT_EQ(Morphing::MorphLabel("Pad             ", Morphing::ProgramRow(1, 0)), "Pad to -> B001  Lead");
    // Inputs made only of spaces trim down to nothing, leaving only the joining text.
    EXPECT_EQ(Morphing::MorphLabel("  ", "  "), " to -> ");
}
