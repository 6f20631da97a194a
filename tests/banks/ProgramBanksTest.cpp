// The "Program Banks" window's rows, clicks, list changes, contextual menu and OK.
#include <gtest/gtest.h>

#include "BanksTestSupport.h"
#include "core/Categories.h"
#include "core/Packing.h"

namespace {
using ProgramBanks::BankRow;

// The reporting lists are plugged in before Event_Open, so whatever opening the window does to the
// bank lists reaches them. A selection made through them comes back as PrgGrd_Change.
class Banks : public BanksTest {
protected:
    void SetUp() override {
        BanksTest::SetUp();
        FillBanks();
        Outlets::BankLists.Set(&lists);
        ProgramBanks::Event_Open();
    }

    // The selection on the instrument of (bank, program) on channel 1.
    static std::vector<Bytes> Selection(std::uint8_t bank, std::uint8_t program) {
        // On channel 1, a selection is a Bank Select LSB controller (0x20) with the bank, then a
        // program change, then a system-exclusive message carrying bank and program, then the
        // program change again.
        return {{0xB0, 0x20, bank}, {0xC0, program}, {0xF0, 0x01, 0x25, 0x05, bank, program, 0xF7}, {0xC0, program}};
    }

    ReportingBankLists lists;
};

// Rows gives 128 rows for banks 0 to 2. Each number is the bank letter plus a 1-based three-digit
// slot, each name is padded to 16 characters, and the category label comes from CatLabel by
// category index.
TEST_F(Banks, RowsNumberNameAndCategoryEverySlot) {
    ProgramLibrary::CatLabel[4] = "Pads";
    Slot(1, 0).SetCat(4);
    // Leading spaces are kept, and the name is padded at the end: "  Last" becomes "  Last" plus
    // ten spaces.
    Slot(2, 127).SetName("  Last");
    const std::vector<BankRow> b = ProgramBanks::Rows(1);
    ASSERT_EQ(b.size(), 128u);
    EXPECT_EQ(b[0], (BankRow{"B001", "Slot 1:0        ", "Pads"}));
    // Slot index 99 prints as B100 because the number is 1-based.
    EXPECT_EQ(b[99].number, "B100");
    EXPECT_EQ(ProgramBanks::Rows(2)[127], (BankRow{"C128", "  Last          ", ""}));
    EXPECT_EQ(ProgramBanks::Rows(0)[8].number, "A009");
    // -1 and 3 lie outside banks A to C, so they give no rows.
    for (int bank : {-1, 3}) EXPECT_TRUE(ProgramBanks::Rows(bank).empty()) << bank;
    // Slot 128 is one past the last slot, so Row returns a default BankRow.
    EXPECT_EQ(ProgramBanks::Row(0, 128), BankRow{});
}

TEST_F(Banks, ARowClickSelectsTheProgramOnTheInstrumentOnceEachTime) {
    // Clicks on the number or the name column return true. The other two lists are deselected
    // first ("0:-1", "1:-1"), then row 9 of bank C is selected.
    for (int column : {ProgramBanks::NumberColumn, ProgramBanks::NameColumn}) {
        lists.selections.clear();
        EXPECT_TRUE(ProgramBanks::PrgGrd_CellClick(2, 9, column, false));
        // The list reported the selection that the click made as a change: no second selection went out.
        EXPECT_EQ(Wire(), Selection(2, 9)) << column;
        EXPECT_EQ(lists.selections, (std::vector<std::string>{"0:-1", "1:-1", "2:9"}));
        EXPECT_EQ(CurrentProgram::Bank, 2);
        EXPECT_EQ(CurrentProgram::Number, 9);
        EXPECT_EQ(SharedState::MenuRowBank, 2);
        EXPECT_EQ(SharedState::MenuRowProgram, 9);
        // The port is cleared between columns. On the second pass the list already holds row 9, so
        // it reports no change, yet the click still sends the selection.
        port.sent.clear();
    }
    // The current row clicked again selects it again.
    ProgramBanks::PrgGrd_CellClick(2, 9, ProgramBanks::NameColumn, false);
    EXPECT_EQ(Wire(), Selection(2, 9));
}

// Category-column clicks, plain or contextual, return false and leave the menu row and the wire
// untouched. The row is selected only through the list's PrgGrd_Change.
TEST_F(Banks, TheCategoryCellIsLeftToTheListWhoseChangeSelectsTheRow) {
    SharedState::MenuRowBank = 1;
    SharedState::MenuRowProgram = 1;
    EXPECT_FALSE(ProgramBanks::PrgGrd_CellClick(0, 40, ProgramBanks::CategoryColumn, false));
    EXPECT_FALSE(ProgramBanks::PrgGrd_CellClick(0, 40, ProgramBanks::CategoryColumn, true));
    EXPECT_TRUE(Wire().empty());
    EXPECT_EQ(SharedState::MenuRowBank, 1);
    EXPECT_EQ(SharedState::MenuRowProgram, 1);

    ProgramBanks::PrgGrd_Change(0, 40);
    EXPECT_EQ(Wire(), Selection(0, 40));
    // A row of -1 is a list losing its selection, and it sends nothing.
    ProgramBanks::PrgGrd_Change(1, -1);  // a list losing its selection
    // The wire still holds only the one earlier selection.
    EXPECT_EQ(Wire(), Selection(0, 40));
}

// A contextual click on a name returns true and shows one menu. The menu captions use the slot's
// name without its surrounding spaces, and the click sends nothing and changes neither the
// selection nor the current program.
TEST_F(Banks, AContextualClickOpensTheRowMenuAndLeavesTheSelection) {
    Slot(1, 3).SetName("  Lead Sound    ");
    menus.Dismiss();
    EXPECT_TRUE(ProgramBanks::PrgGrd_CellClick(1, 3, ProgramBanks::NameColumn, true));
    ASSERT_EQ(menus.shown().size(), 1u);
    std::vector<std::string> captions;
    for (const MenuItem& item : menus.shown()[0].menu) captions.push_back(item.text);
    EXPECT_EQ(captions, (std::vector<std::string>{"Copy Lead Sound", "Paste Program", "Rename Lead Sound", "-",
                                                  "Save Lead Sound", "Load Program", "-", "Initialize "}));
    EXPECT_TRUE(Wire().empty());
    EXPECT_TRUE(lists.selections.empty());
    EXPECT_EQ(CurrentProgram::Bank, 0);
    EXPECT_EQ(CurrentProgram::Number, 0);

    // Five copied programs pasted on A126 fill A126-A128; the other two fall off the bank.
    for (int slot = 0; slot < 5; ++slot) SharedState::Clipboard.push_back(Pattern(900 + slot, "Clip"));
    menus.Choose("Paste Clip");
    // Slot index 125 is A126.
    ProgramBanks::PrgGrd_CellClick(0, 125, ProgramBanks::NumberColumn, true);
    EXPECT_EQ(menus.shown().back().menu[1].text, "Paste Clip");
    std::vector<int> written;
    // 300-byte messages with 0x02 at byte 3 and bank 0 at byte 4 are counted as writes, and byte 5
    // gives the slot.
    for (const Bytes& message : Wire())
        if (message.size() == 300 && message[3] == 0x02 && message[4] == 0) written.push_back(message[5]);
    EXPECT_EQ(written, (std::vector<int>{125, 126, 127}));
    // The third clipboard program, 902, lands on slot index 127, which is A128.
    EXPECT_EQ(Slot(0, 127), Pattern(902, "Clip"));
    // Each written slot rewrote one list row, giving three rows.
    EXPECT_EQ(lists.rows.size(), 3u);
}

// Only banks 0 to 2 and programs 0 to 127 send. Cases 3:0 and 1:128 fall outside those ranges and
// send nothing.
TEST_F(Banks, OkSendsTheCurrentBankProgramToTheEditBuffer) {
    const struct {
        int bank, program;
        bool sent;
    } cases[] = {{0, 0, true}, {2, 127, true}, {3, 0, false}, {1, 128, false}};
    SharedState::EditBuffer = Pattern(777, "Edit Buffer");
    for (const auto& c : cases) {
        CurrentProgram::Bank = c.bank;
        CurrentProgram::Number = c.program;
        displayed.clear();
        ProgramBanks::PushOK_Action();
        const std::vector<Bytes> sent = Wire();
        port.sent.clear();
        if (!c.sent) {
            EXPECT_TRUE(sent.empty()) << c.bank << ":" << c.program;
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        Zuziv_program received;
        // The payload starts after 4 bytes and spans 293, which leaves the last of the 298 bytes
        // outside the unpacked data.
        received.SetData(Packing::UnPackData(std::span(sent[0]).subspan(4, 293)));
        EXPECT_EQ(sent[0].size(), 298u);
        EXPECT_EQ(received, Slot(c.bank, c.program));
        // After sending, the edit buffer is displayed again, exactly once.
        EXPECT_EQ(displayed.size(), 1u);  // the edit buffer shown again
    }
}

TEST_F(Banks, OpeningAndResizing) {
    // Close sets ProgramBanksOpen to 0, and Open sets it back to 1.
    ProgramBanks::Event_Close();
    EXPECT_EQ(SharedState::ProgramBanksOpen, 0);
    ProgramBanks::Event_Open();
    EXPECT_EQ(SharedState::ProgramBanksOpen, 1);

    const struct {
        int height, list, ok;
    } sizes[] = {{485, 435, 451}, {317, 267, 283}, {1200, 1150, 1166}};
    // The list height is the window height minus 50, and the OK top is the height minus 34. For
    // example, a height of 485 gives 435 and 451.
    for (const auto& s : sizes) {
        const ProgramBanks::Layout layout = ProgramBanks::Resized(s.height);
        EXPECT_EQ(layout.listHeight, s.list) << s.height;
        EXPECT_EQ(layout.okTop, s.ok) << s.height;
    }
    // 0, 100, -5 and 140 give no value. In range, the percent is divided by 100, so 40 gives 0.4
    // and 1 gives 0.01.
    for (int percent : {0, 100, -5, 140}) EXPECT_FALSE(ProgramBanks::Transparency(percent)) << percent;
    EXPECT_DOUBLE_EQ(*ProgramBanks::Transparency(40), 0.4);
    EXPECT_DOUBLE_EQ(*ProgramBanks::Transparency(1), 0.01);
}
}
