// The program-list commands, the row menu, the category menu, the editor
// commands and the tool windows.
#include <gtest/gtest.h>

#include "CommandsTestSupport.h"
#include "commands/ProgramListCommands.h"
#include "core/Categories.h"
#include "core/SentDumps.h"
#include "files/FileFakes.h"

namespace {
using ToolWindows::Window;

// Every test starts with the banks filled, so Slot(b, n) equals Pattern(b * 128 + n, "Slot b:n")
// as the cases below rely on. Fake dialogs and an in-memory snapshot store are installed.
class Commands : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        FillBanks();
        Outlets::FileDialogs.Set(&dialogs);
        Outlets::Snapshots.Set(&snapshots);
    }

    // The program dumps written to the instrument, as (bank, program).
    std::vector<std::pair<int, int>> WrittenSlots() {
        std::vector<std::pair<int, int>> slots;
        // A message counts as a program dump when it is System Exclusive with 0x02 at index 3.
        // Bytes 4 and 5 are then read as bank and program, and the size check keeps both inside
        // the message.
        for (const Bytes& message : Wire())
            if (message.size() > 5 && message[0] == 0xF0 && message[3] == 0x02) slots.emplace_back(message[4], message[5]);
        return slots;
    }

    FakeDialogs dialogs;

    // Keeps every snapshot in order. Snapshot uses at, so an index out of range throws rather than
    // reading past the list.
    class Snapshots : public UserFiles::SnapshotStore {
    public:
        int Count() const override { return static_cast<int>(list.size()); }
        const Zuziv_program& Snapshot(int index) const override { return list.at(static_cast<std::size_t>(index)); }
        void AddSnapShot(const Zuziv_program& program) override { list.push_back(program); }
        std::vector<Zuziv_program> list;
    } snapshots;
};

TEST_F(Commands, PastingIntoABankStopsAtTheLastSlot) {
    // Rows 0 to 2 of bank 1 are copied. Pasting from 0:126 writes slots 126 and 127 and drops the
    // third copy, since bank 0 has no slot 128.
    for (int row : {0, 1, 2}) ProgramListCommands::ProgramListMenu(ProgramListCommands::CopySlot, 1, row);
    ProgramListCommands::ProgramListMenu(ProgramListCommands::PasteIntoBank, 0, 126);
    EXPECT_EQ(WrittenSlots(), (std::vector<std::pair<int, int>>{{0, 126}, {0, 127}}));
    EXPECT_EQ(Slot(0, 126), Slot(1, 0));
    EXPECT_EQ(Slot(0, 127), Slot(1, 1));
    // Pattern seeds are bank * 128 + slot, so seed 125 is slot 0:125, left untouched.
    EXPECT_EQ(Slot(0, 125), Pattern(125, "Slot 0:125"));
}

TEST_F(Commands, CopiedRowsArePastedInCopyOrderFromTheSlotOn) {
    ProgramListCommands::ProgramListMenu(ProgramListCommands::CopySlot, 1, 5);
    ProgramListCommands::ProgramListMenu(ProgramListCommands::CopySlot, 1, 9);
    Slot(1, 5).SetName("Changed later");  // the clipboard keeps its own copy
    ProgramListCommands::ProgramListMenu(ProgramListCommands::PasteIntoBank, 0, 20);
    EXPECT_EQ(WrittenSlots(), (std::vector<std::pair<int, int>>{{0, 20}, {0, 21}}));
    // Names are padded to 16 characters, and the pasted name is the one copied before the rename.
    EXPECT_EQ(Slot(0, 20).Name(), "Slot 1:5        ");
    EXPECT_EQ(Slot(0, 21), Pattern(128 + 9, "Slot 1:9"));
}

TEST_F(Commands, CopyingTheEditBufferLeavesItAloneOnTheClipboard) {
    for (int row : {0, 1, 2}) ProgramListCommands::ProgramListMenu(ProgramListCommands::CopySlot, 0, row);
    SharedState::EditBuffer = Pattern(500);
    // The bank and row passed are ignored: the clipboard becomes only the edit buffer, replacing
    // the three copied slots.
    ProgramListCommands::ProgramListMenu(ProgramListCommands::CopyEditBuffer, 2, 3);
    EXPECT_EQ(SharedState::Clipboard, std::vector<Zuziv_program>{Pattern(500)});
}

// Only 40:7 of the offline source and entry 0 of library category 3 hold programs. Of the five
// copy commands, only two add to the clipboard, in the order they ran.
TEST_F(Commands, CopiesComeFromBanksOfflineBanksAndTheLibrary) {
    struct : ToolWindows::OfflineBankSource {
        const Zuziv_program* Program(int bank, int slot) const override {
            return bank == 40 && slot == 7 ? &program : nullptr;
        }
        Zuziv_program program = Pattern(40, "Offline");
    } offline;
    struct : UserFiles::LibraryStore {
        int Size(int category) const override { return category == 3 ? 1 : 0; }
        const Zuziv_program& Program(int, int) const override { return program; }
        int CurrentCategory() const override { return 3; }
        void Append(int, const Zuziv_program&) override {}
        void BeginAdding() override {}
        void EndAdding() override {}
        Zuziv_program program = Pattern(41, "Library");
    } library;
    Outlets::OfflineBanks.Set(&offline);
    Outlets::Library.Set(&library);

    ProgramListCommands::ProgramListMenu(ProgramListCommands::CopyOfflineSlot, 40, 7);
    ProgramListCommands::ProgramListMenu(ProgramListCommands::CopyOfflineSlot, 40, 8);   // an empty slot copies nothing
    ProgramListCommands::ProgramListMenu(ProgramListCommands::CopyLibraryEntry, 3, 0);
    ProgramListCommands::ProgramListMenu(ProgramListCommands::CopyLibraryEntry, 3, 1);   // past the category's end
    ProgramListCommands::ProgramListMenu(ProgramListCommands::CopySlot, 3, 0);           // no bank D
    EXPECT_EQ(SharedState::Clipboard, (std::vector<Zuziv_program>{offline.program, library.program}));
}

TEST_F(Commands, SinglePasteWritesTheCurrentSlotAndSendsItToTheEditBuffer) {
    CurrentProgram::Bank = 2;
    CurrentProgram::Number = 4;
    ProgramListCommands::ProgramListMenu(ProgramListCommands::PasteSingle, 0, 0);  // nothing copied yet
    // With an empty clipboard, nothing is written or sent.
    EXPECT_TRUE(Wire().empty());

    ProgramListCommands::ProgramListMenu(ProgramListCommands::CopySlot, 0, 1);
    // The pasted program goes to the current slot 2:4, not to the 0:0 passed. It is sent as an
    // edit-buffer dump rather than a bank write.
    ProgramListCommands::ProgramListMenu(ProgramListCommands::PasteSingle, 0, 0);
    EXPECT_EQ(Slot(2, 4), Pattern(1, "Slot 0:1"));
    EXPECT_EQ(Wire(), std::vector<Bytes>{SentDumps::Format_Zuziv_Program_Edit(Pattern(1, "Slot 0:1"))});
}

TEST_F(Commands, SendingTheCurrentProgramIgnoresThePositionPassed) {
    CurrentProgram::Bank = 1;
    CurrentProgram::Number = 2;
    // The position 0:99 is ignored; the dump is built from the current program 1:2.
    ProgramListCommands::ProgramListMenu(ProgramListCommands::SendCurrent, 0, 99);
    EXPECT_EQ(Wire(), std::vector<Bytes>{SentDumps::Format_Zuziv_Program_Edit(Slot(1, 2))});
}

TEST_F(Commands, InitialisingWritesTheInitialProgram) {
    Zuziv_program initial;
    initial.INITIALIZE();
    // The slot gets the program INITIALIZE produces, and exactly one program dump is written, for
    // 2:8.
    ProgramListCommands::ProgramListMenu(ProgramListCommands::InitializeSlot, 2, 8);
    EXPECT_EQ(Slot(2, 8), initial);
    EXPECT_EQ(WrittenSlots(), (std::vector<std::pair<int, int>>{{2, 8}}));

    port.sent.clear();
    // Initialising the edit buffer sends an edit-buffer dump of the same program and writes no
    // slot.
    ProgramListCommands::ProgramListMenu(ProgramListCommands::InitializeEditBuffer, 0, 0);
    EXPECT_EQ(Wire(), std::vector<Bytes>{SentDumps::Format_Zuziv_Program_Edit(initial)});
}

// Each command opens exactly one dialog. Saves suggest the slot's or the edit buffer's
// 16-character name, and loads suggest nothing. Since every dialog is cancelled, nothing is sent.
TEST_F(Commands, FileCommandsOpenTheSingleProgramDialogs) {
    SharedState::EditBuffer = Pattern(7, "Edit Buffer");
    const struct {
        int code, bank, slot;
        std::string suggested;  // empty for an open dialog
    } cases[] = {
        {ProgramListCommands::SaveSlot, 1, 3, "Slot 1:3        "},
        {ProgramListCommands::SaveEditBuffer, 2, 2, "Edit Buffer     "},
        {ProgramListCommands::LoadProgram, 2, 2, ""},
        {ProgramListCommands::LoadProgramFromMenu, 0, 0, ""},
    };
    for (const auto& c : cases) {
        dialogs.shown.clear();
        ProgramListCommands::ProgramListMenu(c.code, c.bank, c.slot);  // every dialog is cancelled
        ASSERT_EQ(dialogs.shown.size(), 1u) << c.code;
        EXPECT_EQ(dialogs.shown[0].typeName, "Zuziv Program") << c.code;
        EXPECT_EQ(dialogs.shown[0].suggestedName, c.suggested) << c.code;
    }
    EXPECT_TRUE(Wire().empty());
}

TEST_F(Commands, RenameOpensTheDialogForTheSlot) {
    ProgramListCommands::ProgramListMenu(ProgramListCommands::RenameSlot, 1, 7);
    // An unknown code adds nothing, so the journal holds only the rename.
    ProgramListCommands::ProgramListMenu(10, 1, 7);  // no such command
    EXPECT_EQ(windows.journal, std::vector<std::string>{"rename 1:7 BN Slot 1:7        "});
}

TEST_F(Commands, TheRowMenuNamesTheProgramsAndRunsTheChoiceOnItsRow) {
    SharedState::MenuRowBank = 1;
    SharedState::MenuRowProgram = 2;
    menus.Dismiss();
    // The first menu is dismissed. Its captions use the passed name with the surrounding spaces
    // trimmed, and with nothing copied, the paste entry reads Paste Program.
    ProgramListCommands::BankRowMenu("  Lead Sound    ");
    auto captions = [this](std::size_t menu) {
        std::vector<std::string> texts;
        for (const MenuItem& item : menus.shown().at(menu).menu) texts.push_back(item.text);
        return texts;
    };
    EXPECT_EQ(captions(0), (std::vector<std::string>{"Copy Lead Sound", "Paste Program", "Rename Lead Sound", "-",
                                                     "Save Lead Sound", "Load Program", "-", "Initialize "}));

    // Copying starts a new clipboard with the menu's row.
    ProgramListCommands::ProgramListMenu(ProgramListCommands::CopySlot, 0, 0);
    // The row is renamed before the menu copies it, so the clipboard holds the new name. The
    // earlier 0:0 copy is replaced, leaving one entry.
    Slot(1, 2).SetName("Bass");
    menus.Choose("Copy Lead Sound");
    ProgramListCommands::BankRowMenu("Lead Sound");
    EXPECT_EQ(SharedState::Clipboard.size(), 1u);
    EXPECT_EQ(SharedState::Clipboard[0].Name(), "Bass            ");

    // The third menu names the clipboard's program, Bass, and choosing its paste writes the menu
    // row 1:2.
    menus.Choose("Paste Bass");
    ProgramListCommands::BankRowMenu("Other");
    EXPECT_EQ(captions(2)[1], "Paste Bass");
    EXPECT_EQ(WrittenSlots(), (std::vector<std::pair<int, int>>{{1, 2}}));
}

TEST_F(Commands, TheCategoryMenuOffersTheFirstTwentyFourNames) {
    // Index 24 lies past the 24 names offered, which are indices 0 to 23.
    ProgramLibrary::CatLabel[5] = "Bright Lead";
    ProgramLibrary::CatLabel[24] = "Harmonics";
    menus.SetPointer({12, 34});
    menus.Choose("Bright Lead");
    // SetCategory returns the chosen index, here 5, and -1 when the menu is dismissed. The menu
    // opens at the pointer.
    EXPECT_EQ(ProgramListCommands::SetCategory(), 5);
    menus.Dismiss();
    EXPECT_EQ(ProgramListCommands::SetCategory(), -1);
    ASSERT_EQ(menus.shown().size(), 2u);
    EXPECT_EQ(menus.shown()[0].menu.size(), 24u);  // empty names included, 24 not
    EXPECT_EQ(menus.shown()[0].at.x, 12);
}

// The caption alone picks the window. Global opens the same window for both models, an unknown
// caption opens none, and none of these sends MIDI.
TEST_F(Commands, EditorCommandsByCaption) {
    const struct {
        std::string caption;
        int model;
        std::vector<Window> windows;
    } cases[] = {
        {"Write", InstrumentModel::ModelDesktop, {Window::WriteProgram}},
        {"Global", InstrumentModel::ModelDesktop, {Window::Globals}},
        {"Global", InstrumentModel::ModelKeyboard, {Window::Globals}},
        {"Piano", InstrumentModel::ModelDesktop, {Window::Piano}},
        {"Banks", InstrumentModel::ModelDesktop, {Window::ProgramBanks}},
        {"Nothing", InstrumentModel::ModelDesktop, {}},
    };
    for (const auto& c : cases) {
        windows.shown.clear();
        UseModel(c.model);
        ProgramListCommands::EditorsListMenu(c.caption);
        EXPECT_EQ(windows.shown, c.windows) << c.caption;
    }
    EXPECT_TRUE(Wire().empty());
}

TEST_F(Commands, ReceiveAsksForTheEditBufferAndSendSendsIt) {
    UseModel(InstrumentModel::ModelKeyboard);
    // On the keyboard model, Receive sends one short System Exclusive request.
    ProgramListCommands::EditorsListMenu("Receive");
    EXPECT_EQ(Wire(), (std::vector<Bytes>{{0xF0, 0x01, 0x27, 0x06, 0xF7}}));

    port.sent.clear();
    SharedState::EditBuffer = Pattern(3);
    // Send sends the edit buffer as an edit dump and displays it once.
    ProgramListCommands::EditorsListMenu("Send");
    EXPECT_EQ(Wire(), std::vector<Bytes>{SentDumps::Format_Zuziv_Program_Edit(Pattern(3))});
    EXPECT_EQ(displayed, std::vector<Zuziv_program>{Pattern(3)});
}

// Codes 501, 503, 505, 506 and 508 open one window each. 505 ignores its other two arguments, and
// 502 and 800 open nothing.
TEST_F(Commands, ToolWindowsByCode) {
    const struct {
        int code, second, third;
        std::vector<Window> windows;
    } cases[] = {
        {501, 0, 0, {Window::BankManager}}, {503, 0, 0, {Window::Genetics}},  {505, 0, 0, {Window::Morpher}},
        {505, 7, 9, {Window::Morpher}},     {506, 0, 0, {Window::Snapshots}}, {508, 0, 0, {Window::OfflineBanks}},
        {502, 0, 0, {}},                    {800, 0, 0, {}},
    };
    for (const auto& c : cases) {
        windows.shown.clear();
        ProgramListCommands::OpenFeatureWindow(c.code, c.second, c.third);
        EXPECT_EQ(windows.shown, c.windows) << c.code;
    }
}

TEST_F(Commands, EachSnapshotIsACopyTakenAtItsMoment) {
    SharedState::EditBuffer = Pattern(1);
    ProgramListCommands::OpenFeatureWindow(ProgramListCommands::SnapshotOfEditBuffer, 0, 0);
    SharedState::EditBuffer = Pattern(2);
    ProgramListCommands::OpenFeatureWindow(ProgramListCommands::SnapshotOfEditBuffer, 0, 0);
    // Changing the edit buffer after the second snapshot leaves both stored copies as they were
    // taken.
    SharedState::EditBuffer.SetByte(0, 99);
    EXPECT_EQ(snapshots.list, (std::vector<Zuziv_program>{Pattern(1), Pattern(2)}));
}
}
