// The "Program Banks" window's menu bar: the table, its shortcuts, and the
// commands that act on the current program and the bank queue.
#include <gtest/gtest.h>

#include <set>

#include "BanksTestSupport.h"
#include "banks/MenuProg.h"
#include "core/VEV_Format.h"
#include "midi/MIDI_Module.h"

namespace {
using MenuProg::Kind;

// One line per item: depth, name, caption, shortcut.
void Rows(const std::vector<MenuProg::Item>& items, const std::string& indent, std::vector<std::string>& out) {
    // Walks the items depth-first, so each submenu's children come right after their parent, which
    // is the order the expected table below is written in.
    for (const MenuProg::Item& item : items) {
        out.push_back(indent + item.name + "|" + item.caption + "|" + item.shortcut);
        // Each level down adds two spaces of indent, and the recursion ends at items whose own
        // item list is empty.
        Rows(item.items, indent + "  ", out);
    }
}

// The whole tree is compared as one flat list of strings, so adding, removing, renaming or
// reordering any item, caption or shortcut fails this test. Separators appear with caption "-" and
// no shortcut.
TEST(MenuProg, TheMenuBarAsTabled) {
    std::vector<std::string> rows;
    // Top-level menus print as "menu name caption" with no indent and no shortcut field. Their
    // items start at a two-space indent.
    for (const MenuProg::Menu& menu : MenuProg::Tree()) {
        rows.push_back("menu " + menu.name + " " + menu.caption);
        Rows(menu.items, "  ", rows);
    }
    // The captions must match the tree character for character. For example, "All Program Banks "
    // under Receive Bank ends in a space, while the Transmit Bank entry does not.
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
    // The rows above carry no kind, so the kinds are checked separately. About and OS Update are
    // tagged ApplicationMenu, and Close has a kind of its own.
    EXPECT_EQ(MenuProg::Find("AppleAbout")->kind, Kind::ApplicationMenu);
    EXPECT_EQ(MenuProg::Find("FileRezavidOSUpdate")->kind, Kind::ApplicationMenu);
    EXPECT_EQ(MenuProg::Find("FileClose")->kind, Kind::Close);
    // Find returns null for an unknown name instead of failing. Run in the fixture below depends
    // on this to report a bad name.
    EXPECT_EQ(MenuProg::Find("nothing"), nullptr);
}

// Gathers every item name at every depth. It also gathers each non-empty shortcut after
// PortableShortcut converts it, so uniqueness is judged on the converted form.
void Collect(const std::vector<MenuProg::Item>& items, std::vector<std::string>& names,
             std::vector<std::string>& shortcuts) {
    for (const MenuProg::Item& item : items) {
        names.push_back(item.name);
        // Items without a shortcut are skipped, so their empty strings cannot count as duplicates
        // of each other.
        if (!item.shortcut.empty()) shortcuts.push_back(MenuProg::PortableShortcut(item.shortcut));
        Collect(item.items, names, shortcuts);
    }
}

TEST(MenuProg, NamesAndShortcutsAreUnique) {
    std::vector<std::string> names;
    std::vector<std::string> shortcuts;
    for (const MenuProg::Menu& menu : MenuProg::Tree()) {
        names.push_back(menu.name);
        Collect(menu.items, names, shortcuts);
    }
    // Names must be unique across all menus, including the top-level menu names. A repeated name
    // would make a lookup by name ambiguous.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    EXPECT_EQ(std::set<std::string>(shortcuts.begin(), shortcuts.end()).size(), shortcuts.size());
    // The table holds sixteen shortcuts. Cmd+W and Cmd+Shift+W stay distinct after conversion
    // because the Shift modifier is kept.
    EXPECT_EQ(shortcuts.size(), 16u);
}

// Each Cmd becomes Ctrl and each Option becomes Alt, while Shift and the key keep their places. An
// empty shortcut converts to an empty string.
TEST(MenuProg, ShortcutsInPortableNotation) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"Cmd+W", "Ctrl+W"},
        {"Cmd+Option+G", "Ctrl+Alt+G"},
        {"Cmd+Shift+Option+A", "Ctrl+Shift+Alt+A"},
    };
    // The stored form is streamed into the failure message, so a mismatch names the input that
    // produced it.
    for (const auto& [stored, portable] : cases) EXPECT_EQ(MenuProg::PortableShortcut(stored), portable) << stored;
}

// The fixture runs the base SetUp first and then FillBanks, so every menu action sees filled
// banks.
class MenuCommands : public BanksTest {
protected:
    void SetUp() override {
        BanksTest::SetUp();
        FillBanks();
    }
    // Run looks an item up by name and calls its action. Inside this void helper, ASSERT_NE only
    // returns from Run, so a missing item or action skips the call instead of crashing on a null
    // pointer.
    static void Run(const std::string& name) {
        const MenuProg::Item* item = MenuProg::Find(name);
        ASSERT_NE(item, nullptr) << name;
        ASSERT_NE(item->action, nullptr) << name;
        item->action();
    }
};

// Transmit All sets Receive_TYPE to 7 and queues one dump per program. A single-bank transmit
// replaces that queue with its own bank.
TEST_F(MenuCommands, TransmitQueuesTheBanksWhenChosenAndReceiveSetsTheSelector) {
    Run("mueTransmitALL");
    EXPECT_EQ(MIDI_Module::Receive_TYPE, 7);
    // The count is 384, which is 3 banks times 128 programs.
    ASSERT_EQ(VEV_Format::Q_BANK_Q.size(), 384u);
    // A001 first, C128 last: bank and slot bytes of the program dumps.
    EXPECT_EQ(VEV_Format::Q_BANK_Q.front()[4], 0);
    EXPECT_EQ(VEV_Format::Q_BANK_Q.front()[5], 0);
    EXPECT_EQ(VEV_Format::Q_BANK_Q.back()[4], 2);
    EXPECT_EQ(VEV_Format::Q_BANK_Q.back()[5], 127);

    // The queue drops from 384 to 128 entries, so choosing one bank replaces the queue instead of
    // appending to it. The first entry carries bank index 1.
    Run("TransmitBankProgramBankB");
    EXPECT_EQ(MIDI_Module::Receive_TYPE, 2);
    ASSERT_EQ(VEV_Format::Q_BANK_Q.size(), 128u);
    EXPECT_EQ(VEV_Format::Q_BANK_Q.front()[4], 1);
    // Each of the two transmit commands showed the bank transmit window once, and neither sent
    // anything itself.
    EXPECT_EQ(windows.shown, (std::vector<Program_Module::Window>{Program_Module::Window::BankTransmit,
                                                                   Program_Module::Window::BankTransmit}));

    windows.shown.clear();
    // Receive_TYPE is reset to 0 before each command, which proves that each command writes its
    // own selector value. Bank C gives 3, and both "all" commands give 7.
    for (const auto& [name, selector] : std::vector<std::pair<std::string, int>>{
             {"ReceiveBankProgramBankC", 3}, {"ReceiveBankAllProgramBanks", 7}, {"meuReceiveALL", 7}}) {
        MIDI_Module::Receive_TYPE = 0;
        Run(name);
        EXPECT_EQ(MIDI_Module::Receive_TYPE, selector) << name;
    }
    // The three receive commands showed three windows, though which windows they were is not
    // checked here.
    EXPECT_EQ(windows.shown.size(), 3u);
    // Neither transmit nor receive put anything on the port during the whole test. The transmit
    // commands only fill the queue.
    EXPECT_TRUE(Wire().empty());
}

// MenuBankNo/MenuProgNo hold 1:9 while the current program is 0:4. The checks show that copy and
// rename follow the current program.
TEST_F(MenuCommands, EditCommandsActOnTheCurrentProgramNotTheRowLastRightClicked) {
    Program_Module::Cur_SBn = 0;
    Program_Module::Cur_SPr = 4;
    Declaration_Module::MenuBankNo = 1;
    Declaration_Module::MenuProgNo = 9;
    // The clipboard starts with two entries, and after the copy it holds one. Copying replaces the
    // clipboard instead of adding to it.
    Declaration_Module::COPY_PRG = {Slot(2, 0), Slot(2, 1)};
    Run("meuCopyP");
    ASSERT_EQ(Declaration_Module::COPY_PRG.size(), 1u);
    EXPECT_EQ(Declaration_Module::COPY_PRG[0], Slot(0, 4));

    Run("meuRenP");
    // The journal shows the name of slot 0:4 padded to 16 characters: "Slot 0:4" plus eight
    // spaces.
    EXPECT_EQ(windows.journal.back(), "rename 0:4 BN Slot 0:4        ");

    // Pasting three programs from slot 127 writes slot 127 alone.
    Declaration_Module::COPY_PRG = {Slot(2, 5), Slot(2, 6), Slot(2, 7)};
    Program_Module::Cur_SPr = 127;
    // The first clipboard program is kept as a value, so the comparison after the paste does not
    // depend on what happens to slot 2:5.
    const Zuziv_program pasted = Slot(2, 5);
    Run("meuPasteP");
    EXPECT_EQ(Slot(0, 127), pasted);
    // Exactly one message went out, matching the single slot that was written.
    EXPECT_EQ(Wire().size(), 1u);
}

TEST_F(MenuCommands, InitializeRewritesTheBankRowsAndSendsNothing) {
    // With win_PRX at 1, initializing bank C writes all 128 of its rows to the journal.
    Declaration_Module::win_PRX = 1;
    Run("InitializeProgramBankC");
    int rowsOfC = 0;
    // rfind with position 0 is a starts-with test. It counts the journal lines that begin with
    // "bank row 2:", which are the rows of bank C.
    for (const std::string& line : windows.journal) rowsOfC += line.rfind("bank row 2:", 0) == 0;
    EXPECT_EQ(rowsOfC, 128);
    // After initializing, every slot of C holds the same program, so slot 77 equals slot 0. Bank B
    // is untouched and still differs.
    EXPECT_EQ(Slot(2, 77), Slot(2, 0));
    EXPECT_NE(Slot(1, 0), Slot(2, 0));
    // Initializing changes only the local banks and sends nothing to the instrument.
    EXPECT_TRUE(Wire().empty());
}

// Checked follows ZUZIV_MODEL. After the fixture, Desktop is checked; after UseModel with the
// keyboard, only Keyboard is checked.
TEST_F(MenuCommands, ModelItemsCarryTheCheckMarkOfTheModelInForce) {
    const MenuProg::Item& desktop = *MenuProg::Find("ModelZuzivDesktop");
    const MenuProg::Item& keyboard = *MenuProg::Find("ModelZuzivKeyboard");
    EXPECT_TRUE(MenuProg::Checked(desktop));
    EXPECT_FALSE(MenuProg::Checked(keyboard));
    UseModel(ModuleNew::ModelKeyboard);
    EXPECT_FALSE(MenuProg::Checked(desktop));
    EXPECT_TRUE(MenuProg::Checked(keyboard));
    // A model value of 0 matches neither item, so both lose the check mark.
    ModuleNew::ZUZIV_MODEL = 0;
    EXPECT_FALSE(MenuProg::Checked(desktop) || MenuProg::Checked(keyboard));
    // An item outside the Model menu, such as Copy, is not reported as checked.
    EXPECT_FALSE(MenuProg::Checked(*MenuProg::Find("meuCopyP")));
}
}
