// The bank manager's menu bar as data, and what its commands, push buttons and
// list menus do.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "ManagerFixture.h"
#include "core/BankQueue.h"
#include "library/ManagerMenu.h"
#include "midi/MidiMessages.h"

using namespace BankManager;

namespace {
using Menus = ManagerTest;
using ToolWindows::Window;

// Every entry below the menus, depth first.
void Walk(const std::vector<MenuEntry>& entries, const std::function<void(const MenuEntry&)>& visit) {
    // Visits each entry before its submenu, so the order is depth first: a menu header, then its
    // items, then the children of any item that has some. An entry with no items ends that branch
    // of the recursion.
    for (const MenuEntry& entry : entries) {
        visit(entry);
        Walk(entry.items, visit);
    }
}

// The first loop compares only the six headers and their top-level captions. The walk then covers
// every entry, including the headers and the "Zuziv" entry nested under Load Factory Presets.
// Names must be unique across the whole tree, and each non-empty shortcut unique. The totals of 37
// command items and 23 shortcuts are counted over every depth.
TEST_F(Menus, TheBarHoldsSixMenusWithUniqueNamesShortcutsAndCommands) {
    const struct {
        const char* caption;
        std::vector<std::string> items;
    } expected[] = {
        {"File",
         {"Load All Zuziv Data", "Save All Zuziv Data", "-", "Load Factory Presets", "-", "Program Banks",
          "Phantom Program Banks", "-", "Quit"}},
        {"&Bank",
         {"Copy", "Paste", "Rename", "Initialize", "Edit Program From Bank", "-", "New Bank", "-",
          "Load User Bank Data", "Save User Bank Data As"}},
        {"Librarian",
         {"Copy", "Paste", "Cut", "Delete", "Edit Program From Lib", "Rename Program", "-", "New Library", "-",
          "Rename Category", "Clear Category", "-", "Load Zuziv File", "Save Zuziv File As", "Load Single Program", "-",
          "Load From User Bank Data", "Add From Top Offspring"}},
        {"MIDI", {"Receive User Bank", "Transmit User Bank", "-", "MIDI Setup", "Global Settings"}},
        {"Options", {"Program Genetics", "V-Piano"}},
        {"Help", {"Zuziv Help", "About", "-", "Zuziv OS Update"}},
    };
    const std::vector<MenuEntry>& bar = MenuBank();
    // Asserted rather than expected, so the loop below can index expected[m] without running past
    // its end.
    ASSERT_EQ(bar.size(), std::size(expected));
    for (std::size_t m = 0; m < bar.size(); ++m) {
        EXPECT_EQ(bar[m].caption, expected[m].caption);
        std::vector<std::string> captions;
        for (const MenuEntry& item : bar[m].items) captions.push_back(item.caption);
        EXPECT_EQ(captions, expected[m].items) << expected[m].caption;
    }

    std::set<std::string> names, shortcuts;
    std::set<Command> commands;
    std::vector<std::string> applicationItems;
    int commandItems = 0;
    // The six headers pass through here as well. They have items, so `runs` is false for them and
    // they must carry Command::None.
    Walk(bar, [&](const MenuEntry& entry) {
        EXPECT_TRUE(names.insert(entry.name).second) << "name " << entry.name;
        if (!entry.shortcut.empty()) {
            EXPECT_TRUE(shortcuts.insert(entry.shortcut).second) << "shortcut " << entry.shortcut;
        }
        if (entry.applicationMenu) applicationItems.push_back(entry.caption);
        // An entry runs a command only when it is a leaf and not a separator. Load Factory Presets
        // has a child, so it must have no command of its own, and its "Zuziv" child must have one.
        const bool runs = entry.caption != "-" && entry.items.empty();
        EXPECT_EQ(entry.command != Command::None, runs) << entry.name;
        if (entry.command != Command::None) {
            ++commandItems;
            // Because each command may appear once, the 37 command items stand for 37 distinct
            // commands.
            EXPECT_TRUE(commands.insert(entry.command).second) << "one item per command: " << entry.name;
        }
    });
    EXPECT_EQ(commandItems, 37);
    EXPECT_EQ(shortcuts.size(), 23u);
    // The depth-first order puts both entries in the Help menu, About before Zuziv OS Update.
    EXPECT_EQ(applicationItems, (std::vector<std::string>{"About", "Zuziv OS Update"}));
    // Index 3 of the File menu is Load Factory Presets in the expected list above: Load, Save,
    // separator, presets.
    const MenuEntry& presets = bar[0].items[3];
    ASSERT_EQ(presets.items.size(), 1u);
    EXPECT_EQ(presets.items[0].caption, "Zuziv");
    // Index 8 of the Bank menu is Load User Bank Data, and index 1 of MIDI is Transmit User Bank.
    // The window test finds these items by these names when it checks their bank-letter captions.
    EXPECT_EQ(bar[1].items[8].name, "mnuLUD");
    EXPECT_EQ(bar[3].items[1].name, "mnuTR");
}

// Each case runs its command with an empty view. It records which tool windows opened and what the
// manager window was told to do. Rename Category edits the category shown, which is 6 here.
TEST_F(Menus, CommandsThatBringUpAnotherWindow) {
    const struct {
        Command command;
        std::vector<Window> shown;
        std::vector<std::string> manager;
    } cases[] = {
        {Command::ProgramBanks, {Window::ProgramBanks}, {}},
        {Command::PhantomBanks, {Window::OfflineBanks}, {}},
        {Command::Genetics, {Window::Genetics}, {}},
        {Command::Piano, {Window::Piano}, {}},
        {Command::GlobalSettings, {Window::Globals}, {}},
        {Command::About, {Window::About}, {}},
        {Command::OsUpdate, {Window::OsUpdate}, {}},
        {Command::Quit, {}, {"close"}},
        {Command::Help, {}, {"help page"}},
        {Command::RenameCategory, {}, {"edit category 6"}},
    };
    ProgramLibrary::ShownCategory = 6;
    for (const auto& c : cases) {
        // Both records are cleared before each case, so a case sees only the effects of its own
        // command.
        windows.shown.clear();
        manager.journal.clear();
        RunCommand(c.command, View({}, {}));
        EXPECT_EQ(windows.shown, c.shown) << static_cast<int>(c.command);
        EXPECT_EQ(manager.journal, c.manager) << static_cast<int>(c.command);
    }
    // None of these commands puts a message on the port.
    EXPECT_TRUE(Sent().empty());
}

// An opener that has built only the windows given.
class SomeWindows : public ToolWindows::WindowOpener {
public:
    // CanShow answers true only for windows in the given set. Every other window counts as not
    // built.
    explicit SomeWindows(std::set<Window> built) : built_(std::move(built)) {}
    bool CanShow(Window window) const override { return built_.count(window) > 0; }

private:
    std::set<Window> built_;
};

// Only About, BankTransmit and Rename are built here. So Receive Bank and MIDI Setup are disabled,
// while Transmit Bank stays enabled. Commands that open no window, such as Quit or Copy, stay
// enabled. AddCurrentProgram is checked directly, apart from the menu walk.
TEST_F(Menus, ACommandWhoseWindowIsNotBuiltIsDisabledAndNoOtherIs) {
    SomeWindows some({Window::About, Window::BankTransmit, Window::Rename});
    Outlets::Windows.Set(&some);
    std::set<Command> disabled;
    Walk(MenuBank(), [&](const MenuEntry& entry) {
        if (entry.command != Command::None && !Enabled(entry.command)) disabled.insert(entry.command);
    });
    EXPECT_EQ(disabled, (std::set<Command>{Command::ProgramBanks, Command::PhantomBanks, Command::ReceiveBank,
                                           Command::MidiSetup, Command::GlobalSettings, Command::Genetics,
                                           Command::Piano, Command::OsUpdate}));
    EXPECT_TRUE(Enabled(Command::AddCurrentProgram));
}

// Each case starts from a reset FakeDialogs and expects exactly one dialog. The push-button
// numbers map as 1 load bank, 2 save bank, 5 load library and 6 save library. The bank save
// suggests the shown bank's letter: Bank = 2 counts from A = 0, so it suggests "Bank C".
TEST_F(Menus, FileCommandsAndButtonsOpenTheirDialogs) {
    const struct {
        const char* what;
        std::function<void()> run;
        const char* title;
        const char* suggested;
    } cases[] = {
        {"load all", [] { RunCommand(Command::LoadAllData, {}); }, "Load Zuziv All Banks Data", ""},
        {"save all", [] { RunCommand(Command::SaveAllData, {}); }, "Save Zuziv All Banks Data As", ""},
        {"load bank", [] { RunCommand(Command::LoadBank, {}); }, "Load Zuziv Program Bank", ""},
        {"save bank", [] { RunCommand(Command::SaveBank, {}); }, "Save Zuziv Program Bank As", "Bank C"},
        {"bank Load button", [] { PushB_Action(1, {}); }, "Load Zuziv Program Bank", ""},
        {"bank Save button", [] { PushB_Action(2, {}); }, "Save Zuziv Program Bank As", "Bank C"},
        {"load library", [] { RunCommand(Command::LoadLibrary, {}); }, "Load Zuziv Programs", ""},
        {"library Load button", [] { PushB_Action(5, {}); }, "Load Zuziv Programs", ""},
        {"save library", [] { RunCommand(Command::SaveLibrary, {}); }, "Save Zuziv Program Library As", ""},
        {"library Save button", [] { PushB_Action(6, {}); }, "Save Zuziv Program Library As", ""},
        {"single program", [] { RunCommand(Command::LoadSingleProgram, {}); }, "Load Zuziv Program", ""},
    };
    CurrentProgram::Bank = 2;
    FillCategory(1, 1);
    for (const auto& c : cases) {
        dialogs = {};
        c.run();
        ASSERT_EQ(dialogs.shown.size(), 1u) << c.what;
        EXPECT_EQ(dialogs.shown[0].title, c.title) << c.what;
        EXPECT_EQ(dialogs.shown[0].suggestedName, c.suggested) << c.what;
    }
}

// TransferBanks is one above the bank index, so Bank = 1 gives 2. Receive only opens its window.
// Transmit, push button 4, also queues all 128 slots of bank 1, each formatted from memory with
// its own bank and slot.
TEST_F(Menus, ReceiveAndTransmitNameTheBankShown) {
    CurrentProgram::Bank = 1;
    RunCommand(Command::ReceiveBank, {});
    EXPECT_EQ(MidiMessages::TransferBanks, 2);
    EXPECT_TRUE(BankQueue::Queue.empty());
    // Reset between the two commands, so the second check cannot pass on the value left by the
    // receive.
    MidiMessages::TransferBanks = 0;
    PushB_Action(4, {});
    EXPECT_EQ(MidiMessages::TransferBanks, 2);
    ASSERT_EQ(BankQueue::Queue.size(), 128u);
    EXPECT_EQ(BankQueue::Queue[127], SentDumps::Format_Zuziv_Program(Slot(1, 127), 1, 127));
    EXPECT_EQ(windows.shown,
              (std::vector<ToolWindows::Window>{ToolWindows::Window::BankReceive, ToolWindows::Window::BankTransmit}));
    EXPECT_TRUE(Sent().empty()) << "each transfer starts from its window";
}

// The slot is selected while bank 1 is shown, then the bank changes to 2. Initialize with an empty
// selection still writes slot 16, now in bank 2. So the remembered slot outlives both the bank
// switch and an empty view.
TEST_F(Menus, InitializeWritesTheSlotLastSelectedInTheCurrentBank) {
    Zuziv_program initial;
    initial.INITIALIZE();
    ShowBank(1);
    Change_BankSelection(16, View({16}, {}));
    ShowBank(2);
    // Drains whatever showing the banks sent, so only Initialize's single dump is counted below.
    Sent();
    RunCommand(Command::BankInitialize, View({}, {}));
    EXPECT_EQ(Slot(2, 16), initial);
    EXPECT_EQ(SentDumps().program, (std::vector<std::pair<int, int>>{{2, 16}}));
}

// With noGo set, as while a category name is being edited, Edit Program From Bank sends nothing.
// Cleared, it sends an edit-buffer dump of bank 2, slot 33. From the library, the first selected
// row is used (2 of {2, 0}), and nothing goes out with no row selected.
TEST_F(Menus, EditProgramCommandsSendToTheEditBuffer) {
    SharedState::EditBuffer = Pattern(3, "Edit Buffer");
    CurrentProgram::Bank = 2;
    CurrentProgram::Number = 33;
    ManagerView view = View({}, {});
    view.noGo = true;
    RunCommand(Command::EditProgramFromBank, view);
    EXPECT_TRUE(Sent().empty()) << "not while a category name is edited";
    view.noGo = false;
    RunCommand(Command::EditProgramFromBank, view);
    EXPECT_EQ(Sent(), std::vector<Bytes>{SentDumps::Format_Zuziv_Program_Edit(Slot(2, 33))});

    FillCategory(3, 3);
    ProgramLibrary::Libra_DisplayCat(3);
    RunCommand(Command::EditProgramFromLib, View({}, {}));
    EXPECT_TRUE(Sent().empty()) << "no library row selected";
    RunCommand(Command::EditProgramFromLib, View({}, {2, 0}));
    EXPECT_EQ(Sent(), std::vector<Bytes>{SentDumps::Format_Zuziv_Program_Edit(*ProgramLibrary::Entry(3, 2))});
    EXPECT_EQ(displayed.size(), 2u) << "both show the edit buffer again";
}

// A default view reports no library rows, so Clear Category removes nothing. View() reports the
// category's real size of 3, and the category then empties without a question. Push button 0 adds
// the edit buffer to the category shown, leaving it as the only entry.
TEST_F(Menus, ClearCategoryAndAddCurrentActOnTheCategoryShown) {
    FillCategory(3, 3);
    ProgramLibrary::Libra_DisplayCat(3);
    RunCommand(Command::ClearCategory, {});
    EXPECT_EQ(ProgramLibrary::CategorySizes(3), 3) << "an empty list clears nothing";
    RunCommand(Command::ClearCategory, View({}, {}));
    EXPECT_EQ(ProgramLibrary::CategorySizes(3), 0);
    EXPECT_TRUE(asker.questions.empty());

    SharedState::EditBuffer = Pattern(5, "Edit Buffer");
    PushB_Action(0, {});
    EXPECT_EQ(Names(3), std::vector<std::string>{"Edit Buffer"});
}

// Bank C's last slot must match the last 256 bytes of the factory data. With the program-banks
// window open, the journal must hold 384 "bank row" lines, which is 3 banks times 128 rows.
TEST_F(Menus, FactoryPresetsReplaceTheBanksAndRewriteEveryRow) {
    SharedState::ProgramBanksOpen = 1;
    RunCommand(Command::LoadFactoryPresets, {});
    EXPECT_EQ(Slot(2, 127).Data(), std::vector<std::uint8_t>(FileFormats::FactoryBanks(0x25).end() - 256,
                                                             FileFormats::FactoryBanks(0x25).end()));
    std::size_t bankRows = 0;
    // rfind with start 0 matches only at position 0, so this counts lines that begin with the
    // prefix.
    for (const std::string& line : windows.journal) bankRows += line.rfind("bank row ", 0) == 0;
    EXPECT_EQ(bankRows, 384u) << "every row once";
    EXPECT_TRUE(Sent().empty());
}

// menus.Choose scripts the item the next popup returns. Copy on bank 1 rows 4 and 6 fills the
// clipboard, with the popup at x 10. Paste appends both after the three library entries. Delete of
// rows 0 and 3 removes "Lib 0" and "Slot 1:4". A dismissed popup changes nothing.
TEST_F(Menus, TheListMenusRunTheirCommands) {
    FillCategory(0, 3);
    ProgramLibrary::Libra_DisplayCat(0);
    CurrentProgram::Bank = 1;
    Bank_DisplayAll();

    menus.Choose("Copy");
    PrGridMenu(View({4, 6}, {}), 10, 20);
    ASSERT_EQ(SharedState::Clipboard.size(), 2u);
    EXPECT_EQ(menus.shown().back().at.x, 10);

    menus.Choose("Paste");
    LbGridMenu(View({}, {}), 0, 0);
    EXPECT_EQ(Names(0), (std::vector<std::string>{"Lib 0", "Lib 1", "Lib 2", "Slot 1:4", "Slot 1:6"}));

    menus.Choose("Select All");
    LbGridMenu(View({}, {}), 0, 0);
    EXPECT_EQ(manager.journal.back(), "select all");

    menus.Choose("Delete");
    LbGridMenu(View({}, {0, 3}), 0, 0);
    EXPECT_EQ(Names(0), (std::vector<std::string>{"Lib 1", "Lib 2", "Slot 1:6"}));

    menus.Dismiss();
    LbGridMenu(View({}, {0}), 0, 0);
    EXPECT_EQ(ProgramLibrary::CategorySizes(0), 3);
}

// Without the Rename dialog, the bank menu drops its Rename item. Choosing "Initialize" must still
// initialize, which shows items are matched by their own command, not by position. With no slot
// selected since ShowBank(0), slot 0 of bank 0 is written.
TEST_F(Menus, AListMenuLeavesOutARenameWhoseDialogIsNotBuilt) {
    struct NoRenameDialog : RecordingWindows {
        bool CanShow(Window window) const override { return window != Window::Rename; }
    } opener;
    Outlets::Windows.Set(&opener);
    FillCategory(0, 2);
    ProgramLibrary::Libra_DisplayCat(0);
    ShowBank(0);
    Sent();

    // The item after the one left out still runs its own command.
    menus.Choose("Initialize");
    PrGridMenu(View({}, {}), 0, 0);
    EXPECT_EQ(SentDumps().program, (std::vector<std::pair<int, int>>{{0, 0}}));
    menus.Choose("Select All");
    LbGridMenu(View({}, {}), 0, 0);
    EXPECT_EQ(manager.journal.back(), "select all");

    std::vector<std::vector<std::string>> captions;
    // menus.shown() keeps every popup in the order it opened: first the bank list's, then the
    // library list's.
    for (const auto& shown : menus.shown()) {
        captions.emplace_back();
        for (const MenuItem& item : shown.menu) captions.back().push_back(item.text);
    }
    EXPECT_EQ(captions, (std::vector<std::vector<std::string>>{{"Copy", "Paste", "Initialize"},
                                                               {"Copy", "Paste", "Cut", "Delete", "-", "Select All"}}));
}
}
