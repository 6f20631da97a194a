// The program-list commands, the row menu, the category menu, the editor
// commands and the tool windows.
#include <gtest/gtest.h>

#include "CommandsTestSupport.h"
#include "commands/ModPop.h"
#include "core/ZZZZZ.h"
#include "files/FileFakes.h"
#include "core/Categories.h"

namespace {
using Program_Module::Window;

// Adds filled banks, a file-dialog fake and an in-memory snapshot store to the shared fixture.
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
        // Drains the wire and keeps only messages that start with 0xF0 and carry command 0x02.
        // Bytes 4 and 5 are read as bank and program. Edit-buffer sends and controllers are left
        // out.
        std::vector<std::pair<int, int>> slots;
        for (const Bytes& message : Wire())
            if (message.size() > 5 && message[0] == 0xF0 && message[3] == 0x02) slots.emplace_back(message[4], message[5]);
        return slots;
    }

    FakeDialogs dialogs;

    // Snapshot uses at, so an index past Count throws instead of reading past the list.
    class Snapshots : public Files_Module::SnapshotStore {
    public:
        int Count() const override { return static_cast<int>(list.size()); }
        const Zuziv_program& Snapshot(int index) const override { return list.at(static_cast<std::size_t>(index)); }
        void AddSnapShot(const Zuziv_program& program) override { list.push_back(program); }
        std::vector<Zuziv_program> list;
    } snapshots;
};

// Three copied rows pasted at 126 fill only 126 and 127. The third is dropped, not carried into
// another bank, and slot 125 keeps its FillBanks value.
TEST_F(Commands, PastingIntoABankStopsAtTheLastSlot) {
    for (int row : {0, 1, 2}) ModPop::ProgramListMenu(ModPop::CopySlot, 1, row);
    ModPop::ProgramListMenu(ModPop::PasteIntoBank, 0, 126);
    EXPECT_EQ(WrittenSlots(), (std::vector<std::pair<int, int>>{{0, 126}, {0, 127}}));
    EXPECT_EQ(Slot(0, 126), Slot(1, 0));
    EXPECT_EQ(Slot(0, 127), Slot(1, 1));
    EXPECT_EQ(Slot(0, 125), Pattern(125, "Slot 0:125"));
}

// Rows are pasted in the order they were copied, each to the next slot. The pasted name comes back
// padded to sixteen characters.
TEST_F(Commands, CopiedRowsArePastedInCopyOrderFromTheSlotOn) {
    ModPop::ProgramListMenu(ModPop::CopySlot, 1, 5);
    ModPop::ProgramListMenu(ModPop::CopySlot, 1, 9);
    Slot(1, 5).SetName("Changed later");  // the clipboard keeps its own copy
    ModPop::ProgramListMenu(ModPop::PasteIntoBank, 0, 20);
    EXPECT_EQ(WrittenSlots(), (std::vector<std::pair<int, int>>{{0, 20}, {0, 21}}));
    EXPECT_EQ(Slot(0, 20).Name(), "Slot 1:5        ");
    EXPECT_EQ(Slot(0, 21), Pattern(128 + 9, "Slot 1:9"));
}

// CopyEditBuffer replaces the whole clipboard with EVL_EDIT; the three rows copied earlier are
// gone, and the bank and row passed are not used.
TEST_F(Commands, CopyingTheEditBufferLeavesItAloneOnTheClipboard) {
    for (int row : {0, 1, 2}) ModPop::ProgramListMenu(ModPop::CopySlot, 0, row);
    Declaration_Module::EVL_EDIT = Pattern(500);
    ModPop::ProgramListMenu(ModPop::CopyEditBuffer, 2, 3);
    EXPECT_EQ(Declaration_Module::COPY_PRG, std::vector<Zuziv_program>{Pattern(500)});
}

// An offline slot copies only when the source returns a program, not null. A library entry copies
// only below the category's Size. Bank 3 is refused, so the clipboard ends with just two entries,
// in copy order.
TEST_F(Commands, CopiesComeFromBanksOfflineBanksAndTheLibrary) {
    struct : Program_Module::OfflineBankSource {
        const Zuziv_program* Program(int bank, int slot) const override {
            return bank == 40 && slot == 7 ? &program : nullptr;
        }
        Zuziv_program program = Pattern(40, "Offline");
    } offline;
    struct : Files_Module::LibraryStore {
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

    ModPop::ProgramListMenu(ModPop::CopyOfflineSlot, 40, 7);
    ModPop::ProgramListMenu(ModPop::CopyOfflineSlot, 40, 8);   // an empty slot copies nothing
    ModPop::ProgramListMenu(ModPop::CopyLibraryEntry, 3, 0);
    ModPop::ProgramListMenu(ModPop::CopyLibraryEntry, 3, 1);   // past the category's end
    ModPop::ProgramListMenu(ModPop::CopySlot, 3, 0);           // no bank D
    EXPECT_EQ(Declaration_Module::COPY_PRG, (std::vector<Zuziv_program>{offline.program, library.program}));
}

// PasteSingle ignores the row passed and targets Cur_SBn:Cur_SPr. With an empty clipboard it does
// nothing. Otherwise the slot is stored locally and only an edit-buffer dump goes out, with no
// program dump to the slot.
TEST_F(Commands, SinglePasteWritesTheCurrentSlotAndSendsItToTheEditBuffer) {
    Program_Module::Cur_SBn = 2;
    Program_Module::Cur_SPr = 4;
    ModPop::ProgramListMenu(ModPop::PasteSingle, 0, 0);  // nothing copied yet
    EXPECT_TRUE(Wire().empty());

    ModPop::ProgramListMenu(ModPop::CopySlot, 0, 1);
    ModPop::ProgramListMenu(ModPop::PasteSingle, 0, 0);
    EXPECT_EQ(Slot(2, 4), Pattern(1, "Slot 0:1"));
    EXPECT_EQ(Wire(), std::vector<Bytes>{ZZZZZ::Format_Zuziv_Program_Edit(Pattern(1, "Slot 0:1"))});
}

// The program sent is Slot(Cur_SBn, Cur_SPr); the 0:99 passed plays no part.
TEST_F(Commands, SendingTheCurrentProgramIgnoresThePositionPassed) {
    Program_Module::Cur_SBn = 1;
    Program_Module::Cur_SPr = 2;
    ModPop::ProgramListMenu(ModPop::SendCurrent, 0, 99);
    EXPECT_EQ(Wire(), std::vector<Bytes>{ZZZZZ::Format_Zuziv_Program_Edit(Slot(1, 2))});
}

// The expected program is built by INITIALIZE on a fresh program. The slot form stores it and
// writes a program dump to 2:8. The edit-buffer form sends only an edit-buffer dump.
TEST_F(Commands, InitialisingWritesTheInitialProgram) {
    Zuziv_program initial;
    initial.INITIALIZE();
    ModPop::ProgramListMenu(ModPop::InitializeSlot, 2, 8);
    EXPECT_EQ(Slot(2, 8), initial);
    EXPECT_EQ(WrittenSlots(), (std::vector<std::pair<int, int>>{{2, 8}}));

    // Cleared so the next Wire holds only the second command's messages.
    port.sent.clear();
    ModPop::ProgramListMenu(ModPop::InitializeEditBuffer, 0, 0);
    EXPECT_EQ(Wire(), std::vector<Bytes>{ZZZZZ::Format_Zuziv_Program_Edit(initial)});
}

// Save dialogs suggest the padded name of the slot or edit buffer; both load commands suggest
// nothing. Since no dialog completes, nothing is sent.
TEST_F(Commands, FileCommandsOpenTheSingleProgramDialogs) {
    Declaration_Module::EVL_EDIT = Pattern(7, "Edit Buffer");
    const struct {
        int code, bank, slot;
        std::string suggested;  // empty for an open dialog
    } cases[] = {
        {ModPop::SaveSlot, 1, 3, "Slot 1:3        "},
        {ModPop::SaveEditBuffer, 2, 2, "Edit Buffer     "},
        {ModPop::LoadProgram, 2, 2, ""},
        {ModPop::LoadProgramFromMenu, 0, 0, ""},
    };
    for (const auto& c : cases) {
        dialogs.shown.clear();
        ModPop::ProgramListMenu(c.code, c.bank, c.slot);  // every dialog is cancelled
        ASSERT_EQ(dialogs.shown.size(), 1u) << c.code;
        EXPECT_EQ(dialogs.shown[0].typeName, "Zuziv Program") << c.code;
        EXPECT_EQ(dialogs.shown[0].suggestedName, c.suggested) << c.code;
    }
    EXPECT_TRUE(Wire().empty());
}

// The rename call passes the bank, slot and source "BN". Code 10 adds nothing to the journal.
TEST_F(Commands, RenameOpensTheDialogForTheSlot) {
    ModPop::ProgramListMenu(ModPop::RenameSlot, 1, 7);
    ModPop::ProgramListMenu(10, 1, 7);  // no such command
    EXPECT_EQ(windows.journal, std::vector<std::string>{"rename 1:7 BN Slot 1:7        "});
}

// The menu acts on MenuBankNo:MenuProgNo. Each scripted answer is set before the call that shows
// the menu. The caption drops the passed name's padding. The paste caption names the clipboard's
// first entry, reading "Paste Program" before this menu's copy. Choosing Copy replaces the 0:0
// clipboard with 1:2, now named Bass. Pasting it writes back to 1:2.
TEST_F(Commands, TheRowMenuNamesTheProgramsAndRunsTheChoiceOnItsRow) {
    Declaration_Module::MenuBankNo = 1;
    Declaration_Module::MenuProgNo = 2;
    menus.Dismiss();
    ModPop::SetQMQCMenuP("  Lead Sound    ");
    auto captions = [this](std::size_t menu) {
        std::vector<std::string> texts;
        for (const MenuItem& item : menus.shown().at(menu).menu) texts.push_back(item.text);
        return texts;
    };
    EXPECT_EQ(captions(0), (std::vector<std::string>{"Copy Lead Sound", "Paste Program", "Rename Lead Sound", "-",
                                                     "Save Lead Sound", "Load Program", "-", "Initialize "}));

    // Copying starts a new clipboard with the menu's row.
    ModPop::ProgramListMenu(ModPop::CopySlot, 0, 0);
    Slot(1, 2).SetName("Bass");
    menus.Choose("Copy Lead Sound");
    ModPop::SetQMQCMenuP("Lead Sound");
    EXPECT_EQ(Declaration_Module::COPY_PRG.size(), 1u);
    EXPECT_EQ(Declaration_Module::COPY_PRG[0].Name(), "Bass            ");

    menus.Choose("Paste Bass");
    ModPop::SetQMQCMenuP("Other");
    EXPECT_EQ(captions(2)[1], "Paste Bass");
    EXPECT_EQ(WrittenSlots(), (std::vector<std::pair<int, int>>{{1, 2}}));
}

// SetCategory shows the first twenty-four CatLabel entries at the pointer. It returns the chosen
// index, 5 here, or -1 when dismissed; entry 24 is never offered.
TEST_F(Commands, TheCategoryMenuOffersTheFirstTwentyFourNames) {
    PROG_Lib_Module::CatLabel[5] = "Bright Lead";
    PROG_Lib_Module::CatLabel[24] = "Harmonics";
    menus.SetPointer({12, 34});
    menus.Choose("Bright Lead");
    EXPECT_EQ(ModPop::SetCategory(), 5);
    menus.Dismiss();
    EXPECT_EQ(ModPop::SetCategory(), -1);
    ASSERT_EQ(menus.shown().size(), 2u);
    EXPECT_EQ(menus.shown()[0].menu.size(), 24u);  // empty names included, 24 not
    EXPECT_EQ(menus.shown()[0].at.x, 12);
}

// Each caption opens at most one window, and Global opens under both models. An unknown caption
// opens nothing. None of the captions sends anything.
TEST_F(Commands, EditorCommandsByCaption) {
    const struct {
        std::string caption;
        int model;
        std::vector<Window> windows;
    } cases[] = {
        {"Write", ModuleNew::ModelDesktop, {Window::WriteProgram}},
        {"Global", ModuleNew::ModelDesktop, {Window::Globals}},
        {"Global", ModuleNew::ModelKeyboard, {Window::Globals}},
        {"Piano", ModuleNew::ModelDesktop, {Window::Piano}},
        {"Banks", ModuleNew::ModelDesktop, {Window::ProgramBanks}},
        {"Nothing", ModuleNew::ModelDesktop, {}},
    };
    for (const auto& c : cases) {
        windows.shown.clear();
        UseModel(c.model);
        ModPop::EditorsListMenu(c.caption);
        EXPECT_EQ(windows.shown, c.windows) << c.caption;
    }
    EXPECT_TRUE(Wire().empty());
}

// Receive sends one fixed request message. Send transmits EVL_EDIT as an edit-buffer dump and
// shows it on the panel once.
TEST_F(Commands, ReceiveAsksForTheEditBufferAndSendSendsIt) {
    UseModel(ModuleNew::ModelKeyboard);
    ModPop::EditorsListMenu("Receive");
    EXPECT_EQ(Wire(), (std::vector<Bytes>{{0xF0, 0x01, 0x27, 0x06, 0xF7}}));

    port.sent.clear();
    Declaration_Module::EVL_EDIT = Pattern(3);
    ModPop::EditorsListMenu("Send");
    EXPECT_EQ(Wire(), std::vector<Bytes>{ZZZZZ::Format_Zuziv_Program_Edit(Pattern(3))});
    EXPECT_EQ(displayed, std::vector<Zuziv_program>{Pattern(3)});
}

// Codes 501, 503, 505, 506 and 508 each open one window, and extra arguments do not change 505's.
// Codes 502 and 800 open nothing.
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
        ModPop::OpenFeatureWindow(c.code, c.second, c.third);
        EXPECT_EQ(windows.shown, c.windows) << c.code;
    }
}

// Each snapshot copies the edit buffer when it is taken, so changing a byte afterwards leaves both
// stored snapshots as they were.
TEST_F(Commands, EachSnapshotIsACopyTakenAtItsMoment) {
    Declaration_Module::EVL_EDIT = Pattern(1);
    ModPop::OpenFeatureWindow(ModPop::SnapshotOfEditBuffer, 0, 0);
    Declaration_Module::EVL_EDIT = Pattern(2);
    ModPop::OpenFeatureWindow(ModPop::SnapshotOfEditBuffer, 0, 0);
    Declaration_Module::EVL_EDIT.SetByte(0, 99);
    EXPECT_EQ(snapshots.list, (std::vector<Zuziv_program>{Pattern(1), Pattern(2)}));
}
}
