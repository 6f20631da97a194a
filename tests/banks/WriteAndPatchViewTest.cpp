// The write dialog and the patch listing with its exports.
#include <gtest/gtest.h>

#include "BanksTestSupport.h"
#include "banks/PatchViewText.h"
#include "banks/WriteEdit.h"
#include "core/Categories.h"
#include "core/SentDumps.h"
#include "files/FileFakes.h"
#include "files/PatchNameExports.h"

namespace {
// Fixture where the edit buffer is "Horns" in category 5 ("Brass") and the current program is bank
// 1, number 20.
class Write : public BanksTest {
protected:
    void SetUp() override {
        BanksTest::SetUp();
        FillBanks();
        ProgramLibrary::CatLabel[5] = "Brass";
        ProgramLibrary::CatLabel[11] = "Choir";
        SharedState::EditBuffer = Pattern(400, "Horns");
        SharedState::EditBuffer.SetCat(5);
        SharedState::ProgramBanksOpen = 1;
        CurrentProgram::Bank = 1;
        CurrentProgram::Number = 20;
    }
};

// Activating fills the dialog from the edit buffer (the stored, padded name) and from the current
// bank and program.
TEST_F(Write, TheDialogOpensOnTheEditBufferAndTheCurrentProgram) {
    WriteEdit dialog;
    dialog.Event_Activate();
    EXPECT_EQ(dialog.name, "Horns           ");
    EXPECT_EQ(dialog.categX, 5);
    EXPECT_EQ(dialog.category, "Brass");
    EXPECT_EQ(dialog.bank, 1);
    EXPECT_EQ(dialog.slot, 20);

    dialog.slot = 3;  // the user picked another row, then another bank
    // Changing the bank resets the slot to the current program number, not to the row the user
    // picked.
    dialog.Combo2_Change(2);
    EXPECT_EQ(dialog.slot, 20);
    const std::vector<WriteEdit::SlotRow> rows = WriteEdit::Rows(2);
    ASSERT_EQ(rows.size(), 128u);
    // Rows are numbered with the bank letter and a 1-based, three-digit index, so slot 0 of bank 2
    // is "C001".
    EXPECT_EQ(rows[0], (WriteEdit::SlotRow{"C001", "Slot 2:0        "}));
    EXPECT_EQ(rows[127].number, "C128");

    CurrentProgram::Bank = 5;  // set by a bank select from the instrument
    CurrentProgram::Number = 130;
    dialog.Event_Activate();
    // A current program outside the three banks or the 128 slots selects bank 0 and no slot (-1).
    EXPECT_EQ(dialog.bank, 0);
    EXPECT_EQ(dialog.slot, -1);
}

TEST_F(Write, OkWritesTheEditBufferWithTheTypedNameAndChosenCategoryIntoTheSlot) {
    const struct {
        std::string typed;
        std::string stored;
    } names[] = {
        {"Twenty characters ok", "Twenty character"},
        {"", "                "},
        {"Bl\xC3\xA4ser", "Bl?ser          "},
    };
    // Each typed name is made printable and cut or padded to 16.
    for (const auto& n : names) {
        port.sent.clear();
        windows.journal.clear();
        displayed.clear();
        WriteEdit dialog;
        dialog.Event_Activate();
        dialog.ChooseCategory(11);
        EXPECT_EQ(dialog.category, "Choir");
        // OK renames and recategorises the edit buffer, copies it into slot 2:64, and sends that
        // slot's bank dump. It refreshes the bank row and displays the edit buffer, but leaves the
        // current program at 1:20.
        EXPECT_TRUE(dialog.oks_Action(n.typed, 2, 64));

        const Zuziv_program& edit = SharedState::EditBuffer;
        EXPECT_EQ(edit.Name(), n.stored);
        EXPECT_EQ(edit.Cat(), 11);
        EXPECT_EQ(Slot(2, 64), edit);
        EXPECT_EQ(Wire(), std::vector<Bytes>{SentDumps::Format_Zuziv_Program(edit, 2, 64)}) << n.typed;
        EXPECT_EQ(windows.journal, std::vector<std::string>{"bank row 2:64 " + n.stored + "|Choir"});
        EXPECT_EQ(displayed, std::vector<Zuziv_program>{edit});
        EXPECT_EQ(CurrentProgram::Bank, 1);
        EXPECT_EQ(CurrentProgram::Number, 20);
    }
}

TEST_F(Write, OkDoesNothingWhileNoSlotIsSelected) {
    WriteEdit dialog;
    dialog.Event_Activate();
    dialog.ChooseCategory(11);
    // A slot of -1, bank 3 and slot 128 are all refused.
    for (auto [bank, slot] : {std::pair{1, -1}, {3, 0}, {0, 128}}) EXPECT_FALSE(dialog.oks_Action("Lost", bank, slot));
    EXPECT_EQ(SharedState::EditBuffer.Name(), "Horns           ");
    EXPECT_EQ(SharedState::EditBuffer.Cat(), 5);
    EXPECT_TRUE(Wire().empty());
    EXPECT_TRUE(displayed.empty());
}

using PatchView = BanksTest;

// The listing is "Bank B\n\n" (8 bytes), then a 23-byte line per program: 4 for the number, 2
// spaces, the 16-byte name and a newline, 8 + 128 × 23 = 2952 bytes.
TEST_F(PatchView, ABankIsListedOneLineAProgramWithItsStoredName) {
    FillBanks();
    Slot(1, 0).SetName("Short");
    const auto listing = PatchViewText::BankListing(1);
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->title, "Patch View - Bank B");
    EXPECT_EQ(listing->text.substr(0, 31), "Bank B\n\nB001  Short           \n");
    EXPECT_EQ(listing->text.size(), 8u + 128 * (4 + 2 + 16 + 1));
    EXPECT_EQ(listing->text.substr(listing->text.size() - 23), "B128  Slot 1:127      \n");
    EXPECT_EQ(PatchViewText::BankListing(0)->title, "Patch View - Bank A");
    // Only 0 and 1 give a listing here; -1 and 2 give none.
    for (int button : {-1, 2}) EXPECT_FALSE(PatchViewText::BankListing(button)) << button;
}

TEST_F(PatchView, ExportsWriteTheirFilesAndShowTheirText) {
    FillBanks();
    TempFolder folder;
    FakeNotices notices;
    Outlets::Messages.Set(&notices);
    // With no file name set, neither export returns text or shows a notice.
    EXPECT_FALSE(PatchViewText::CubaseExport());
    EXPECT_FALSE(PatchViewText::CakewalkExport());
    EXPECT_TRUE(notices.notices.empty());

    SharedState::CubasePatchFileName = folder.File("zuziv.txt");
    // The export returns the text it wrote, so it must match the file byte for byte, and it
    // reports the path in a notice.
    const auto cubase = PatchViewText::CubaseExport();
    ASSERT_TRUE(cubase);
    EXPECT_EQ(*cubase, folder.Text("zuziv.txt"));
    EXPECT_NE(cubase->find("Slot 2:99"), std::string::npos);
    EXPECT_EQ(notices.notices.back(), "Cubase script created in: \n" + folder.File("zuziv.txt"));

    SharedState::CakePatchFileName = "short.ins";  // too short a path to try
    // A name this short gives an empty string, not an empty optional.
    EXPECT_EQ(PatchViewText::CakewalkExport(), "");
    SharedState::CakePatchFileName = folder.File("zuziv.ins");
    const auto cakewalk = PatchViewText::CakewalkExport();
    ASSERT_TRUE(cakewalk);
    EXPECT_EQ(*cakewalk, folder.Text("zuziv.ins"));
    EXPECT_NE(cakewalk->find("127=C128 Slot 2:127"), std::string::npos);
}

TEST_F(PatchView, ALongExportIsShownCutAndTheTextFollowsTheWindow) {
    const std::string cut = "\n--------------Cut--------------";
    // Up to 32000 characters are shown unchanged. Anything longer is cut to 32000 and the cut line
    // appended.
    EXPECT_EQ(PatchViewText::Shown(std::string(32000, 'x')), std::string(32000, 'x'));
    EXPECT_EQ(PatchViewText::Shown(std::string(32000, 'x') + "yz"), std::string(32000, 'x') + cut);
    EXPECT_EQ(PatchViewText::Shown(""), "");

    const struct {
        int width, height;
        PatchViewText::Area area;
    } sizes[] = {{501, 332, {170, 0, 320, 318}}, {800, 600, {170, 0, 619, 586}}, {64, 64, {170, 0, 1, 50}}};
    for (const auto& s : sizes) {
        const PatchViewText::Area area = PatchViewText::TextArea(s.width, s.height);
        EXPECT_EQ(std::tie(area.left, area.top, area.width, area.height),
                  std::tie(s.area.left, s.area.top, s.area.width, s.area.height))
            << s.width << "x" << s.height;
    }
}
}
