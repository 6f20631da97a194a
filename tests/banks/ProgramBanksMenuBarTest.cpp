// The "Program Banks" window's menu bar: the table, its shortcuts, and the
// commands that act on the current program and the bank queue.
#include <gtest/gtest.h>

#include <set>

#include "BanksTestSupport.h"
#include "banks/ProgramBanksMenuBar.h"
#include "core/BankQueue.h"
#include "midi/MidiMessages.h"

namespace {
using ProgramBanksMenuBar::Kind;

// One line per item: depth, name, caption, shortcut.
void Rows(const std::vector<ProgramBanksMenuBar::Item>& items, const std::string& indent, std::vector<std::string>& out) {
    // Depth-first walk: a submenu's children follow their parent directly, which matches the order
    // of the expected table.
    for (const ProgramBanksMenuBar::Item& item : items) {
        out.push_back(indent + item.name + "|" + item.caption + "|" + item.shortcut);
        // Each nesting level adds two spaces, and leaf items end the recursion because their item
        // list is empty.
        Rows(item.items, indent + "  ", out);
    }
}

// The tree is flattened to strings and compared whole. Any change to an item's name, caption,
// shortcut, order or nesting fails the test; separators show caption "-".
TEST(ProgramBanksMenuBar, TheMenuBarAsTabled) {
    std::vector<std::string> rows;
    for (const ProgramBanksMenuBar::Menu& menu : ProgramBanksMenuBar::Tree()) {
        // Top-level menus have only a name and caption and are printed without indent.
        rows.push_back("menu " + menu.name + " " + menu.caption);
        Rows(menu.items, "  ", rows);
    }
    // Captions are compared exactly, trailing spaces included, as in "All Program Banks " under
    // Receive Bank.
    const std::vector<std::string> expected = {
        "menu FileMenu &File",
        "  FileLoadAllZuzivData|Load All Zuziv Data|Cmd+O",
        "  FileSaveAllZuzivData|Save All Zuziv Data|Cmd+S",
        "  UntitledSeparator|-|",
        "  FileLoadFactoryPresets|Load Factory Presets|",
        "    LoadFactoryPresetsZiruder08|Zuziv|",
        "  FilePatchView|Patch View|",
        "  UntitledMenu19|-|",
        "  FileClose|Close|Cmd+W",
        "menu EditMenu &Edit",
        "  meuCopyP|Copy Program|Cmd+C",
        "  meuPasteP|Paste/Write Program|Cmd+V",
        "  UntitledMenu17|-|",
        "  meuRenP|Rename Program|Cmd+N",
        "menu MIDImnu MIDI",
        "  meuReceiveALL|Receive All Data|Cmd+R",
        "  mueTransmitALL|Transmit All Data|Cmd+T",
        "  UntitledMenu14|-|",
        "  mueMainSet|Global Settings|Cmd+Option+G",
        "  UntitledMenu13|-|",
        "  meuMIDISet|MIDI Setup|Cmd+M",
        "menu mueProgram Program",
        "  ProgramEditProgram|Edit Program|Cmd+E",
        "  ProgramWriteProgram|Write Program|Cmd+Shift+W",
        "  UntitledMenu12|-|",
        "  ProgramReceiveBank|Receive Bank|",
        "    ReceiveBankProgramBankA|Program Bank A|",
        "    ReceiveBankProgramBankB|Program Bank B|",
        "    ReceiveBankProgramBankC|Program Bank C|",
        "    UntitledMenu11|-|",
        "    ReceiveBankAllProgramBanks|All Program Banks |",
        "  ProgramTransmitBank|Transmit Bank|",
        "    TransmitBankProgramBankA|Program Bank A|",
        "    TransmitBankProgramBankB|Program Bank B|",
        "    TransmitBankProgramBankC|Program Bank C|",
        "    UntitledMenu10|-|",
        "    TransmitBankAllProgramBanks|All Program Banks|",
        "  UntitledMenu9|-|",
        "  ProgramLoadProgramBankTo|Load Program Bank To|",
        "    LoadProgramBankToProgramBankA|Program Bank A|",
        "    LoadProgramBankToProgramBankB|Program Bank B|",
        "    LoadProgramBankToProgramBankC|Program Bank C|",
        "  ProgramSaveProgramBank|Save Program Bank|",
        "    SaveProgramBankProgramBankA|Program Bank A|",
        "    SaveProgramBankProgramBankB|Program Bank B|",
        "    SaveProgramBankProgramBankC|Program Bank C|",
        "  UntitledMenu8|-|",
        "  ProgramLoadSingleProgram|Load Single Program|",
        "  ProgramSaveSingleProgram|Save Single Program|",
        "  UntitledMenu7|-|",
        "  ProgramInitialize|Initialize|",
        "    InitializeProgramBankA|Program Bank A|",
        "    InitializeProgramBankB|Program Bank B|",
        "    InitializeProgramBankC|Program Bank C|",
        "menu OptionMenu Options",
        "  OptionsProgramGenetics|Program Genetics|Cmd+G",
        "  OptionsMorpher|Morpher|",
        "  UntitledMenu1|-|",
        "  OptionsVPiano|V-Piano|Cmd+P",
        "menu SnapShotMenu Snap Shots",
        "  SnapShotAddSnapshot|Add Snapshot|Cmd+A",
        "  SnapShotViewSnapShots|View Snap Shots|Cmd+Shift+Option+A",
        "menu ModelMenu Model",
        "  ModelZuzivDesktop|Zuziv Desktop|",
        "  ModelZuzivKeyboard|Zuziv Keyboard|",
        "menu HelpMenu Help",
        "  HelpRezavidMacHelp|Zuziv Help|",
        "  AppleAbout|About|",
        "  UntitledSeparator0|-|",
        "  FileRezavidOSUpdate|Zuziv OS Update|",
    };
    EXPECT_EQ(rows, expected);
    // Kinds do not appear in the table, so they are checked here. About and OS Update are
    // ApplicationMenu items, and Close has the Close kind.
    EXPECT_EQ(ProgramBanksMenuBar::Find("AppleAbout")->kind, Kind::ApplicationMenu);
    EXPECT_EQ(ProgramBanksMenuBar::Find("FileRezavidOSUpdate")->kind, Kind::ApplicationMenu);
    EXPECT_EQ(ProgramBanksMenuBar::Find("FileClose")->kind, Kind::Close);
    // An unknown name yields null. The fixture's Run asserts against this before calling an
    // action.
    EXPECT_EQ(ProgramBanksMenuBar::Find("nothing"), nullptr);
}

// Collects names at every depth, and each non-empty shortcut in its portable form, so two stored
// shortcuts that convert to the same text would count as duplicates.
void Collect(const std::vector<ProgramBanksMenuBar::Item>& items, std::vector<std::string>& names,
             std::vector<std::string>& shortcuts) {
    for (const ProgramBanksMenuBar::Item& item : items) {
        names.push_back(item.name);
        // An empty shortcut is left out, so items without one never clash with each other.
        if (!item.shortcut.empty()) shortcuts.push_back(ProgramBanksMenuBar::PortableShortcut(item.shortcut));
        Collect(item.items, names, shortcuts);
    }
}

TEST(ProgramBanksMenuBar, NamesAndShortcutsAreUnique) {
    std::vector<std::string> names;
    std::vector<std::string> shortcuts;
    for (const ProgramBanksMenuBar::Menu& menu : ProgramBanksMenuBar::Tree()) {
        names.push_back(menu.name);
        Collect(menu.items, names, shortcuts);
    }
    // Item and top-level menu names share one set, so a menu and an item may not share a name
    // either.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    EXPECT_EQ(std::set<std::string>(shortcuts.begin(), shortcuts.end()).size(), shortcuts.size());
    // There are sixteen shortcuts in the tree. Cmd+W and Cmd+Shift+W remain distinct because Shift
    // survives the conversion.
    EXPECT_EQ(shortcuts.size(), 16u);
}

// Cmd maps to Ctrl and Option maps to Alt, with Shift and the key letter kept in order. An empty
// shortcut stays empty.
TEST(ProgramBanksMenuBar, ShortcutsInPortableNotation) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"Cmd+W", "Ctrl+W"},
        {"Cmd+Option+G", "Ctrl+Alt+G"},
        {"Cmd+Shift+Option+A", "Ctrl+Shift+Alt+A"},
    };
    // The stored shortcut is added to the failure output, so a mismatch shows which case failed.
    for (const auto& [stored, portable] : cases) EXPECT_EQ(ProgramBanksMenuBar::PortableShortcut(stored), portable) << stored;
}

// The base SetUp runs before FillBanks, so each menu command acts on banks already filled with
// known programs.
class MenuCommands : public BanksTest {
protected:
    void SetUp() override {
        BanksTest::SetUp();
        FillBanks();
    }
    // Finds the item and calls its action. An ASSERT in this void helper returns from Run alone,
    // so a missing name or a null action stops before the call.
    static void Run(const std::string& name) {
        const ProgramBanksMenuBar::Item* item = ProgramBanksMenuBar::Find(name);
        ASSERT_NE(item, nullptr) << name;
        ASSERT_NE(item->action, nullptr) << name;
        item->action();
    }
};

// Transmit All sets TransferBanks to 7 and fills the queue with every program. A single-bank
// transmit then replaces the queue with that bank.
TEST_F(MenuCommands, TransmitQueuesTheBanksWhenChosenAndReceiveSetsTheSelector) {
    Run("mueTransmitALL");
    EXPECT_EQ(MidiMessages::TransferBanks, 7);
    // 384 entries are 3 banks times 128 programs, running from A001 to C128.
    ASSERT_EQ(BankQueue::Queue.size(), 384u);
    // A001 first, C128 last: bank and slot bytes of the program dumps.
    EXPECT_EQ(BankQueue::Queue.front()[4], 0);
    EXPECT_EQ(BankQueue::Queue.front()[5], 0);
    EXPECT_EQ(BankQueue::Queue.back()[4], 2);
    EXPECT_EQ(BankQueue::Queue.back()[5], 127);

    // The queue shrinks from 384 to 128, which shows that it is replaced and not appended to. It
    // now starts with bank index 1.
    Run("TransmitBankProgramBankB");
    EXPECT_EQ(MidiMessages::TransferBanks, 2);
    ASSERT_EQ(BankQueue::Queue.size(), 128u);
    EXPECT_EQ(BankQueue::Queue.front()[4], 1);
    // Each transmit command showed the bank transmit window once, so two commands give two
    // entries.
    EXPECT_EQ(windows.shown, (std::vector<ToolWindows::Window>{ToolWindows::Window::BankTransmit,
                                                                   ToolWindows::Window::BankTransmit}));

    windows.shown.clear();
    // TransferBanks is zeroed before each command to prove that the command itself sets it. Bank C
    // gives 3, and both "all" commands give 7.
    for (const auto& [name, selector] : std::vector<std::pair<std::string, int>>{
             {"ReceiveBankProgramBankC", 3}, {"ReceiveBankAllProgramBanks", 7}, {"meuReceiveALL", 7}}) {
        MidiMessages::TransferBanks = 0;
        Run(name);
        EXPECT_EQ(MidiMessages::TransferBanks, selector) << name;
    }
    // The three receive commands showed three windows; only their count is checked.
    EXPECT_EQ(windows.shown.size(), 3u);
    // No command in this test sent anything. Transmitting fills the queue, and receiving only sets
    // the selector.
    EXPECT_TRUE(Wire().empty());
}

// MenuRowBank/MenuRowProgram point at 1:9, while the current program is 0:4. Copy and rename take
// the current program.
TEST_F(MenuCommands, EditCommandsActOnTheCurrentProgramNotTheRowLastRightClicked) {
    CurrentProgram::Bank = 0;
    CurrentProgram::Number = 4;
    SharedState::MenuRowBank = 1;
    SharedState::MenuRowProgram = 9;
    // The clipboard starts with two programs and ends with one, so copying replaces its contents.
    SharedState::Clipboard = {Slot(2, 0), Slot(2, 1)};
    Run("meuCopyP");
    ASSERT_EQ(SharedState::Clipboard.size(), 1u);
    EXPECT_EQ(SharedState::Clipboard[0], Slot(0, 4));

    Run("meuRenP");
    // The journal line carries slot 0:4's name padded to 16 characters, which is "Slot 0:4" and
    // eight spaces.
    EXPECT_EQ(windows.journal.back(), "rename 0:4 BN Slot 0:4        ");

    // Pasting three programs from slot 127 writes slot 127 alone.
    SharedState::Clipboard = {Slot(2, 5), Slot(2, 6), Slot(2, 7)};
    CurrentProgram::Number = 127;
    // The first clipboard program is kept by value for the comparison after the paste.
    const Zuziv_program pasted = Slot(2, 5);
    Run("meuPasteP");
    EXPECT_EQ(Slot(0, 127), pasted);
    // One message on the wire matches the single slot written.
    EXPECT_EQ(Wire().size(), 1u);
}

TEST_F(MenuCommands, InitializeRewritesTheBankRowsAndSendsNothing) {
    // With ProgramBanksOpen set to 1, initializing bank C rewrites all 128 of its rows in the
    // journal.
    SharedState::ProgramBanksOpen = 1;
    Run("InitializeProgramBankC");
    int rowsOfC = 0;
    // rfind with position 0 tests whether the line starts with "bank row 2:", the prefix of bank
    // C's rows.
    for (const std::string& line : windows.journal) rowsOfC += line.rfind("bank row 2:", 0) == 0;
    EXPECT_EQ(rowsOfC, 128);
    // Every slot of C now holds one program, so slot 77 equals slot 0, and bank B still differs.
    EXPECT_EQ(Slot(2, 77), Slot(2, 0));
    EXPECT_NE(Slot(1, 0), Slot(2, 0));
    // Initializing is local only, and nothing is sent.
    EXPECT_TRUE(Wire().empty());
}

// Checked reads InstrumentModel::Current. Desktop is checked after the fixture, and only Keyboard
// after UseModel with the keyboard model.
TEST_F(MenuCommands, ModelItemsCarryTheCheckMarkOfTheModelInForce) {
    const ProgramBanksMenuBar::Item& desktop = *ProgramBanksMenuBar::Find("ModelZuzivDesktop");
    const ProgramBanksMenuBar::Item& keyboard = *ProgramBanksMenuBar::Find("ModelZuzivKeyboard");
    EXPECT_TRUE(ProgramBanksMenuBar::Checked(desktop));
    EXPECT_FALSE(ProgramBanksMenuBar::Checked(keyboard));
    UseModel(InstrumentModel::ModelKeyboard);
    EXPECT_FALSE(ProgramBanksMenuBar::Checked(desktop));
    EXPECT_TRUE(ProgramBanksMenuBar::Checked(keyboard));
    // A current model of 0 matches neither Model item, so neither is checked.
    InstrumentModel::Current = 0;
    EXPECT_FALSE(ProgramBanksMenuBar::Checked(desktop) || ProgramBanksMenuBar::Checked(keyboard));
    // An item outside the Model menu, such as Copy, reports unchecked.
    EXPECT_FALSE(ProgramBanksMenuBar::Checked(*ProgramBanksMenuBar::Find("meuCopyP")));
}
}
