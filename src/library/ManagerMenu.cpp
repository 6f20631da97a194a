/*
 * Holds the bank manager's menu bar as a table built once, maps commands to the tool windows they
 * open, and dispatches every command to the bank, library, file and window routines. The menu bar,
 * the push buttons and the contextual menus all end in RunCommand with the current ManagerView, so
 * a command behaves the same wherever it is chosen. Enabled asks WindowOf, and a command with no
 * window is always enabled. The contextual menus leave out the commands Enabled refuses, and then
 * map the chosen index back through the list of items actually shown.
 */
#include "library/ManagerMenu.h"

#include <array>
#include <utility>

#include "commands/BankTransfer.h"
#include "commands/ProgramCommands.h"
#include "commands/ProgramListCommands.h"
#include "commands/ProgramSend.h"
#include "commands/ToolWindows.h"
#include "core/CurrentProgram.h"
#include "core/SharedState.h"
#include "files/FileFormats.h"
#include "files/FileTypes.h"
#include "files/UserFiles.h"
#include "library/ProgramLibrary.h"
#include "midi/MidiMessages.h"

namespace BankManager {
namespace {
using C = Command;

// A plain item has no submenu and stays out of the application menu.
MenuEntry Item(std::string name, std::string caption, std::string shortcut, Command command) {
    return {std::move(name), std::move(caption), std::move(shortcut), command, false, {}};
}
// Each separator needs its own name, because names are unique in the bar; the "-" caption is what
// marks it as a line.
MenuEntry Separator(std::string name) { return {std::move(name), "-", "", C::None, false, {}}; }
MenuEntry Menu(std::string name, std::string caption, std::vector<MenuEntry> items) {
    return {std::move(name), std::move(caption), "", C::None, false, std::move(items)};
}
// Application items get no shortcut and the None command, so callers set the command afterwards.
MenuEntry ApplicationItem(std::string name, std::string caption) {
    MenuEntry item = Item(std::move(name), std::move(caption), "", C::None);
    item.applicationMenu = true;
    return item;
}

// About and OS Update are built first so that their commands can be set before they are placed in
// the Help menu.
std::vector<MenuEntry> BuildMenuBank() {
    MenuEntry about = ApplicationItem("FileAbout", "About");
    about.command = C::About;
    MenuEntry osUpdate = ApplicationItem("HelpZiruder08OSUpdate", "Zuziv OS Update");
    osUpdate.command = C::OsUpdate;
    return {
        Menu("UntitledMenu8", "File",
             {
                 Item("FileLoadAllZiruder08Data", "Load All Zuziv Data", "Cmd+O", C::LoadAllData),
                 Item("FileSaveAllZiruder08Data", "Save All Zuziv Data", "Cmd+S", C::SaveAllData),
                 Separator("UntitledSeparator"),
                 Menu("FileLoadFactoryPresets", "Load Factory Presets",
                      {Item("LoadFactoryPresetsZiruder08", "Zuziv", "", C::LoadFactoryPresets)}),
                 Separator("UntitledSeparator0"),
                 Item("FileProgramBanks", "Program Banks", "Cmd+B", C::ProgramBanks),
                 Item("FilePhantomProgramBanks", "Phantom Program Banks", "Cmd+Shift+L", C::PhantomBanks),
                 Separator("UntitledSeparator1"),
                 Item("FileQuit", "Quit", "", C::Quit),
             }),
        Menu("FileMenu", "&Bank",
             {
                 Item("mnuCopy", "Copy", "Cmd+C", C::BankCopy),
                 Item("mnuPaste", "Paste", "Cmd+V", C::BankPaste),
                 Item("mnuRen", "Rename", "Cmd+N", C::BankRename),
                 Item("mnuIni", "Initialize", "Cmd+I", C::BankInitialize),
                 Item("EditProgramFromBank", "Edit Program From Bank", "Cmd+E", C::EditProgramFromBank),
                 Separator("UntitledMenu6"),
                 Item("BankNewBank", "New Bank", "", C::NewBank),
                 Separator("UntitledMenu5"),
                 Item("mnuLUD", "Load User Bank Data", "Cmd+Shift+O", C::LoadBank),
                 Item("mnuSUD", "Save User Bank Data As", "Cmd+Shift+S", C::SaveBank),
             }),
        Menu("LibrarianMenu", "Librarian",
             {
                 Item("mnuLCopy", "Copy", "Cmd+Shift+Option+C", C::LibraryCopy),
                 Item("mnuLPaste", "Paste", "Cmd+Shift+Option+V", C::LibraryPaste),
                 Item("mnuLCut", "Cut", "Cmd+Shift+Option+X", C::LibraryCut),
                 Item("mnuLDel", "Delete", "Cmd+Shift+Option+D", C::LibraryDelete),
                 Item("EditProgramFromLib", "Edit Program From Lib", "Cmd+Shift+Option+E", C::EditProgramFromLib),
                 Item("mnuLRen", "Rename Program", "Cmd+Shift+Option+N", C::LibraryRename),
                 Separator("UntitledMenu3"),
                 Item("mnuNEWL", "New Library", "", C::NewLibrary),
                 Separator("UntitledMenu2"),
                 Item("mnuRenCat", "Rename Category", "", C::RenameCategory),
                 Item("EditClearCategory", "Clear Category", "", C::ClearCategory),
                 Separator("UntitledMenu1"),
                 Item("mnuLibLoad", "Load Zuziv File", "", C::LoadLibrary),
                 Item("mnuLibSave", "Save Zuziv File As", "", C::SaveLibrary),
                 Item("LibrarianLoadSingleProgram", "Load Single Program", "", C::LoadSingleProgram),
                 Separator("UntitledMenu0"),
                 Item("mnuLFUB", "Load From User Bank Data", "", C::LoadFromUserBank),
                 Item("mnuAFT", "Add From Top Offspring", "", C::AddFromTopOffspring),
             }),
        Menu("MIDIMenu", "MIDI",
             {
                 Item("mnuRC", "Receive User Bank", "Cmd+R", C::ReceiveBank),
                 Item("mnuTR", "Transmit User Bank", "Cmd+T", C::TransmitBank),
                 Separator("UntitledSeparator2"),
                 Item("MIDIMidiSetup", "MIDI Setup", "Cmd+M", C::MidiSetup),
                 Item("MIDIGlobalSettings", "Global Settings", "Cmd+G", C::GlobalSettings),
             }),
        Menu("Options", "Options",
             {
                 Item("OptionsGenetics", "Program Genetics", "Cmd+Shift+G", C::Genetics),
                 Item("OptionsPiano", "V-Piano", "Cmd+P", C::Piano),
             }),
        Menu("HelpMenu", "Help",
             {
                 Item("HelpRezavidHelp", "Zuziv Help", "", C::Help),
                 about,
                 Separator("UntitledSeparator3"),
                 osUpdate,
             }),
    };
}

// A list counts as having a selection only with at least one row and a list index of zero or more.
bool HasSelection(const ListView& list) { return list.rows > 0 && list.listIndex >= 0; }

void ShowWindow(ToolWindows::Window window) { Outlets::Windows->Show(window); }

// The file name takes the bank's letter: bank 0 gives "Bank A" and bank 2 gives "Bank C". A bank
// with no slot 0 in the store saves nothing.
void SaveBank() {
    const int bank = CurrentProgram::Bank;
    if (!SharedState::InStore(bank, 0)) return;
    UserFiles::Save(UserFiles::KindBank, std::string("Bank ") + static_cast<char>('A' + bank), bank);
}

void EditProgramFromLib(const ManagerView& view) {
    // This uses the library list's own index in the shown category, not the bank's current
    // program.
    if (!HasSelection(view.library)) return;
    if (const Zuziv_program* program = ProgramLibrary::Entry(ProgramLibrary::ShownCategory, view.library.listIndex))
        ProgramSend::Send_Edit_Program(*program, true);
}

// Receive and transmit name the bank by its selector 1-3; each transfer
// starts from its window.
void Transfer(bool transmit) {
    // The current bank is checked against the store before any window opens; for example, bank 1
    // opens with selector 2.
    const int bank = CurrentProgram::Bank;
    if (!SharedState::InStore(bank, 0)) return;
    if (transmit) BankTransfer::OpenTransmit(bank + 1);
    else BankTransfer::OpenReceive(bank + 1);
}
}

const std::vector<MenuEntry>& MenuBank() {
    // The table is built on the first call and the same vector is answered afterwards.
    static const std::vector<MenuEntry> bar = BuildMenuBank();
    return bar;
}

std::optional<ToolWindows::Window> WindowOf(Command command) {
    using ToolWindows::Window;
    switch (command) {
    case C::ProgramBanks: return Window::ProgramBanks;
    case C::PhantomBanks: return Window::OfflineBanks;
    // Both rename commands share one Rename window, so both are enabled or disabled together.
    case C::BankRename:
    case C::LibraryRename: return Window::Rename;
    case C::ReceiveBank: return Window::BankReceive;
    case C::TransmitBank: return Window::BankTransmit;
    case C::MidiSetup: return Window::MidiSetup;
    case C::GlobalSettings: return Window::Globals;
    case C::Genetics: return Window::Genetics;
    case C::Piano: return Window::Piano;
    case C::About: return Window::About;
    case C::OsUpdate: return Window::OsUpdate;
    // File, clipboard and library commands open no tool window, so Enabled always passes them.
    default: return std::nullopt;
    }
}

bool Enabled(Command command) {
    const std::optional<ToolWindows::Window> window = WindowOf(command);
    // A command with no window is enabled. Otherwise it depends on whether the window can be shown
    // yet.
    return !window || Outlets::Windows->CanShow(*window);
}

void RunCommand(Command command, const ManagerView& view) {
    using CurrentProgram::Bank;
    using CurrentProgram::Number;
    using ToolWindows::Window;
    switch (command) {
    case C::None: break;
    case C::LoadAllData: UserFiles::Load(UserFiles::KindAllBanks, "", 0, 0); break;
    case C::SaveAllData: UserFiles::Save(UserFiles::KindAllBanks, "", 0); break;
    // The factory banks replace all three banks in memory and rewrite every bank row.
    case C::LoadFactoryPresets: FileFormats::LoadBankData(); break;
    case C::ProgramBanks: WindowMenus::MenuShowBank(); break;
    case C::PhantomBanks: ProgramListCommands::OpenFeatureWindow(ProgramListCommands::OpenOfflineBanks, 0, 0); break;
    case C::Quit: Outlets::ManagerWindow->Close(); break;
    case C::BankCopy: CopyFromBank(view); break;
    case C::BankPaste: PasteToBank(view); break;
    case C::BankRename: RenameB(view); break;
    case C::BankInitialize:
        // This initializes the slot last selected in the bank list, in the current bank, whatever
        // rows the view shows.
        ProgramListCommands::ProgramListMenu(ProgramListCommands::InitializeSlot, Bank, ProgramLibrary::SelectedBankSlot);
        break;
    case C::EditProgramFromBank:
        // The current bank and program number are sent, not the view's selection; noGo blocks this
        // while the category-name editor has the focus.
        if (!view.noGo) ProgramListCommands::ProgramListMenu(ProgramListCommands::SendCurrent, Bank, Number);
        break;
    case C::NewBank: NewBank(); break;
    case C::LoadBank: UserFiles::Load(UserFiles::KindBank, "", Bank, 0); break;
    case C::SaveBank: SaveBank(); break;
    case C::LibraryCopy: mnuLCopyAction(view); break;
    case C::LibraryPaste: PasteToLibrary(); break;
    case C::LibraryCut:
        // Copying comes first so that the clipboard holds the rows before mnuLDelAction removes
        // them.
        mnuLCopyAction(view);
        mnuLDelAction(view);
        break;
    case C::LibraryDelete: mnuLDelAction(view); break;
    case C::EditProgramFromLib: EditProgramFromLib(view); break;
    case C::LibraryRename: RenameL(view); break;
    case C::NewLibrary: ProgramLibrary::Libra_NewLibrary(); break;
    // The editor opens on the category shown, not on one chosen from the view.
    case C::RenameCategory: Outlets::ManagerWindow->EditCategoryName(ProgramLibrary::ShownCategory); break;
    case C::ClearCategory:
        // An empty shown category is left alone, so clearing it does not trigger a redraw.
        if (view.library.rows > 0) ProgramLibrary::Libra_ClearCat(ProgramLibrary::ShownCategory);
        break;
    case C::LoadLibrary: UserFiles::Load(UserFiles::KindLibraryLoad, "", 0, 0); break;
    case C::SaveLibrary: UserFiles::Save(UserFiles::KindLibrarySave, "", 0); break;
    case C::LoadSingleProgram: UserFiles::Load(UserFiles::KindSingleProgram, "", 0, 0); break;
    case C::LoadFromUserBank: LoadFromUserBank(); break;
    case C::AddFromTopOffspring: CopyFromTopToLib(); break;
    case C::ReceiveBank: Transfer(false); break;
    case C::TransmitBank: Transfer(true); break;
    case C::MidiSetup: MidiMessages::Show_MIDI_Setup(); break;
    // Global settings open their window directly, while MIDI setup goes through MidiMessages.
    case C::GlobalSettings: ShowWindow(Window::Globals); break;
    case C::Genetics: ProgramListCommands::OpenFeatureWindow(ProgramListCommands::OpenGenetics, 0, 0); break;
    case C::Piano: ProgramListCommands::EditorsListMenu("Piano"); break;
    case C::Help: Outlets::ManagerWindow->OpenHelpPage(); break;
    case C::About: ShowWindow(Window::About); break;
    case C::OsUpdate: ShowWindow(Window::OsUpdate); break;
    // This is reached only from push button 0; it adds the edit buffer to the shown category.
    case C::AddCurrentProgram: ProgramLibrary::Libra_AddCurrent(); break;
    }
}

void PushB_Action(int index, const ManagerView& view) {
    // The order must match the button indexes: for example, index 3 runs ReceiveBank, which goes
    // to Transfer(false).
    static constexpr std::array<Command, 8> buttons = {C::AddCurrentProgram, C::LoadBank,    C::SaveBank,
                                                       C::ReceiveBank,       C::TransmitBank, C::LoadLibrary,
                                                       C::SaveLibrary,       C::NewLibrary};
    // An index outside 0-7 does nothing.
    if (index < 0 || index >= static_cast<int>(buttons.size())) return;
    RunCommand(buttons[static_cast<std::size_t>(index)], view);
}

namespace {
// A contextual menu of commands ("-" for a line, None for "Select All");
// a command whose window is not built yet is left out.
struct ListItem {
    const char* caption;
    Command command;
};
// Captions and commands are kept in parallel vectors, so the chosen index still finds its command
// after disabled items are removed. The separator and "Select All" carry None, which Enabled
// always passes.
void ListMenu(const std::vector<ListItem>& items, const ManagerView& view, int x, int y) {
    std::vector<std::string> captions;
    std::vector<Command> shown;
    for (const ListItem& item : items) {
        if (!Enabled(item.command)) continue;
        captions.emplace_back(item.caption);
        shown.push_back(item.command);
    }
    const int chosen = ProgramCommands::PopMenu(captions, x, y);
    // A choice outside the shown list, or the separator line, does nothing. The separator test has
    // to come before the None test below, because the separator also carries None.
    if (chosen < 0 || chosen >= static_cast<int>(shown.size()) || captions[static_cast<std::size_t>(chosen)] == "-") return;
    const Command command = shown[static_cast<std::size_t>(chosen)];
    // None here can only be "Select All", which selects every library row instead of running a
    // command.
    if (command == C::None) Outlets::ManagerWindow->SelectAllLibraryRows();
    else RunCommand(command, view);
}
}

void PrGridMenu(const ManagerView& view, int x, int y) {
    // "Rename" drops out of this menu while the Rename window cannot be shown.
    ListMenu({{"Copy", C::BankCopy}, {"Paste", C::BankPaste}, {"Rename", C::BankRename}, {"Initialize", C::BankInitialize}},
             view, x, y);
}

void LbGridMenu(const ManagerView& view, int x, int y) {
    // The library list's Cut runs copy then delete, through the same RunCommand path as the
    // Librarian menu.
    ListMenu({{"Copy", C::LibraryCopy},
              {"Paste", C::LibraryPaste},
              {"Cut", C::LibraryCut},
              {"Delete", C::LibraryDelete},
              {"Rename", C::LibraryRename},
              {"-", C::None},
              {"Select All", C::None}},
             view, x, y);
}
}
