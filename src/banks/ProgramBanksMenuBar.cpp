/*
 * Builds the "Program Banks" window's menu tree once and answers questions about it: the item of a
 * name at any depth, whether an item can run now, whether it carries the model check mark, and its
 * shortcut in portable notation. Each item's command is a plain function pointer, and the
 * templates below stamp out one such function per window, bank or list code, so the table can name
 * them directly. build runs only on the first call to Tree, which keeps the vector for the
 * program's life, so Item pointers from Find stay valid. Enabled and Checked read live state each
 * time they are called.
 */
#include "banks/ProgramBanksMenuBar.h"

#include "commands/BankTransfer.h"
#include "commands/ProgramCommands.h"
#include "commands/ProgramListCommands.h"
#include "commands/ToolWindows.h"
#include "core/CurrentProgram.h"
#include "core/SharedState.h"
#include "core/WebSite.h"
#include "files/FileFormats.h"
#include "files/FileLinks.h"
#include "files/FileTypes.h"
#include "files/UserFiles.h"
#include "model/InstrumentModel.h"
#include "shell/PanelCommands.h"

namespace ProgramBanksMenuBar {
namespace {
using ToolWindows::Window;

// The transfer selector of the receive and transmit windows: 1-3 one bank, 7 all three.
constexpr int AllBanks = BankTransfer::AllBanks;

// Each window gives its own instantiation, hence a distinct function pointer that an item can hold
// as its action.
template <Window W>
void show() {
    Outlets::Windows->Show(W);
}
// Serves as an enabled test: the item is enabled only while the window list reports it can show
// that window.
template <Window W>
bool shown() {
    return Outlets::Windows->CanShow(W);
}
// A program-list command on the current program.
template <int Code>
void current() {
    // Reads CurrentProgram when the item is chosen, not when the menu was built.
    ProgramListCommands::ProgramListMenu(Code, CurrentProgram::Bank, CurrentProgram::Number);
}

template <int Selector>
void receive() {
    BankTransfer::OpenReceive(Selector);
}
// The queue is made now: a slot changed later is not in it.
template <int Selector>
void transmit() {
    BankTransfer::OpenTransmit(Selector);
}
// Bank here is 0-2 (0 is A), while receive and transmit take 1-3 or AllBanks.
template <int Bank>
void loadBank() {
    UserFiles::Load(UserFiles::KindBank, "", Bank, 0);
}
template <int Bank>
void saveBank() {
    // The suggested file name comes from the bank index: Bank 1 gives "Bank B".
    UserFiles::Save(UserFiles::KindBank, std::string("Bank ") + static_cast<char>('A' + Bank), Bank);
}
template <int Bank>
void initializeBank() {
    ProgramCommands::InitializeBank(Bank, true);
}
template <int Code>
void feature() {
    // Opens a feature window by code with zeros for bank and number, not with the current program.
    ProgramListCommands::OpenFeatureWindow(Code, 0, 0);
}

void loadAll() { UserFiles::Load(UserFiles::KindAllBanks, "", 0, 0); }
void saveAll() { UserFiles::Save(UserFiles::KindAllBanks, "", 0); }
// The factory banks rewrite every row of the open bank lists as they load.
void factoryBanks() { FileFormats::LoadBankData(); }
// The clipboard is emptied before the copy runs, so what it holds afterwards comes only from the
// current program.
void copyProgram() {
    SharedState::Clipboard.clear();
    current<ProgramListCommands::CopySlot>();
}
void writeProgram() { ProgramListCommands::EditorsListMenu("Write"); }
void globals() {
    // Any model but the two shows nothing.
    if (InstrumentModel::IsModel(InstrumentModel::Current)) ProgramListCommands::EditorsListMenu("Global");
}
void piano() { ProgramListCommands::EditorsListMenu("Piano"); }
void desktop() { PanelCommands::ChangeModel(InstrumentModel::ModelDesktop); }
void keyboard() { PanelCommands::ChangeModel(InstrumentModel::ModelKeyboard); }
void help() { Outlets::Browser->Open(WebSite::WebPage()); }
// Add Snapshot is enabled only while the Snapshots outlet is set.
bool snapshotsKept() { return Outlets::Snapshots.IsSet(); }

constexpr Kind O = Kind::Ordinary;

// With no enabled test the item counts as always enabled; ordinary items carry no children.
Item item(std::string name, std::string caption, std::string shortcut, void (*action)(),
          bool (*enabled)() = nullptr, Kind kind = O) {
    return {std::move(name), std::move(caption), std::move(shortcut), kind, action, enabled, {}};
}
// Caption "-" and no action; Enabled reports every separator as disabled.
Item separator(std::string name) { return {std::move(name), "-", "", Kind::Separator, nullptr, nullptr, {}}; }
// A submenu head runs nothing and has no enabled test, so Enabled reports it enabled; its children
// carry the commands.
Item submenu(std::string name, std::string caption, std::vector<Item> items) {
    return {std::move(name), std::move(caption), "", Kind::Submenu, nullptr, nullptr, std::move(items)};
}

// Menus and items appear in this order, left to right and top to bottom. Names are the lookup keys
// for Find and for the window's action map, and also become Qt object names, so they stay as
// written.
std::vector<Menu> build() {
    return {
        {"FileMenu",
         "&File",
         {
             item("FileLoadAllZuzivData", "Load All Zuziv Data", "Cmd+O", loadAll),
             item("FileSaveAllZuzivData", "Save All Zuziv Data", "Cmd+S", saveAll),
             separator("UntitledSeparator"),
             submenu("FileLoadFactoryPresets", "Load Factory Presets",
                     {item("LoadFactoryPresetsZiruder08", "Zuziv", "", factoryBanks)}),
             item("FilePatchView", "Patch View", "", show<Window::PatchView>, shown<Window::PatchView>),
             separator("UntitledMenu19"),
             item("FileClose", "Close", "Cmd+W", nullptr, nullptr, Kind::Close),
         }},
        {"EditMenu",
         "&Edit",
         {
             item("meuCopyP", "Copy Program", "Cmd+C", copyProgram),
             item("meuPasteP", "Paste/Write Program", "Cmd+V", current<ProgramListCommands::PasteIntoBank>),
             separator("UntitledMenu17"),
             item("meuRenP", "Rename Program", "Cmd+N", current<ProgramListCommands::RenameSlot>, shown<Window::Rename>),
         }},
        {"MIDImnu",
         "MIDI",
         {
             item("meuReceiveALL", "Receive All Data", "Cmd+R", receive<AllBanks>, shown<Window::BankReceive>),
             item("mueTransmitALL", "Transmit All Data", "Cmd+T", transmit<AllBanks>, shown<Window::BankTransmit>),
             separator("UntitledMenu14"),
             item("mueMainSet", "Global Settings", "Cmd+Option+G", globals, shown<Window::Globals>),
             separator("UntitledMenu13"),
             item("meuMIDISet", "MIDI Setup", "Cmd+M", show<Window::MidiSetup>, shown<Window::MidiSetup>),
         }},
        {"mueProgram",
         "Program",
         {
             item("ProgramEditProgram", "Edit Program", "Cmd+E", current<ProgramListCommands::SendCurrent>),
             // Cmd+W stays with Close; two items on one shortcut would leave both dead.
             item("ProgramWriteProgram", "Write Program", "Cmd+Shift+W", writeProgram, shown<Window::WriteProgram>),
             separator("UntitledMenu12"),
             submenu("ProgramReceiveBank", "Receive Bank",
                     {
                         item("ReceiveBankProgramBankA", "Program Bank A", "", receive<1>, shown<Window::BankReceive>),
                         item("ReceiveBankProgramBankB", "Program Bank B", "", receive<2>, shown<Window::BankReceive>),
                         item("ReceiveBankProgramBankC", "Program Bank C", "", receive<3>, shown<Window::BankReceive>),
                         separator("UntitledMenu11"),
                         item("ReceiveBankAllProgramBanks", "All Program Banks ", "", receive<AllBanks>,
                              shown<Window::BankReceive>),
                     }),
             submenu("ProgramTransmitBank", "Transmit Bank",
                     {
                         item("TransmitBankProgramBankA", "Program Bank A", "", transmit<1>, shown<Window::BankTransmit>),
                         item("TransmitBankProgramBankB", "Program Bank B", "", transmit<2>, shown<Window::BankTransmit>),
                         item("TransmitBankProgramBankC", "Program Bank C", "", transmit<3>, shown<Window::BankTransmit>),
                         separator("UntitledMenu10"),
                         item("TransmitBankAllProgramBanks", "All Program Banks", "", transmit<AllBanks>,
                              shown<Window::BankTransmit>),
                     }),
             separator("UntitledMenu9"),
             submenu("ProgramLoadProgramBankTo", "Load Program Bank To",
                     {
                         item("LoadProgramBankToProgramBankA", "Program Bank A", "", loadBank<0>),
                         item("LoadProgramBankToProgramBankB", "Program Bank B", "", loadBank<1>),
                         item("LoadProgramBankToProgramBankC", "Program Bank C", "", loadBank<2>),
                     }),
             submenu("ProgramSaveProgramBank", "Save Program Bank",
                     {
                         item("SaveProgramBankProgramBankA", "Program Bank A", "", saveBank<0>),
                         item("SaveProgramBankProgramBankB", "Program Bank B", "", saveBank<1>),
                         item("SaveProgramBankProgramBankC", "Program Bank C", "", saveBank<2>),
                     }),
             separator("UntitledMenu8"),
             item("ProgramLoadSingleProgram", "Load Single Program", "", current<ProgramListCommands::LoadProgramFromMenu>),
             item("ProgramSaveSingleProgram", "Save Single Program", "", current<ProgramListCommands::SaveEditBuffer>),
             separator("UntitledMenu7"),
             submenu("ProgramInitialize", "Initialize",
                     {
                         item("InitializeProgramBankA", "Program Bank A", "", initializeBank<0>),
                         item("InitializeProgramBankB", "Program Bank B", "", initializeBank<1>),
                         item("InitializeProgramBankC", "Program Bank C", "", initializeBank<2>),
                     }),
         }},
        {"OptionMenu",
         "Options",
         {
             item("OptionsProgramGenetics", "Program Genetics", "Cmd+G", feature<ProgramListCommands::OpenGenetics>,
                  shown<Window::Genetics>),
             item("OptionsMorpher", "Morpher", "", feature<ProgramListCommands::OpenMorpher>, shown<Window::Morpher>),
             separator("UntitledMenu1"),
             item("OptionsVPiano", "V-Piano", "Cmd+P", piano, shown<Window::Piano>),
         }},
        {"SnapShotMenu",
         "Snap Shots",
         {
             item("SnapShotAddSnapshot", "Add Snapshot", "Cmd+A", feature<ProgramListCommands::SnapshotOfEditBuffer>,
                  snapshotsKept),
             item("SnapShotViewSnapShots", "View Snap Shots", "Cmd+Shift+Option+A", feature<ProgramListCommands::OpenSnapshots>,
                  shown<Window::Snapshots>),
         }},
        {"ModelMenu",
         "Model",
         {
             item("ModelZuzivDesktop", "Zuziv Desktop", "", desktop),
             item("ModelZuzivKeyboard", "Zuziv Keyboard", "", keyboard),
         }},
        {"HelpMenu",
         "Help",
         {
             item("HelpRezavidMacHelp", "Zuziv Help", "", help),
             item("AppleAbout", "About", "", show<Window::About>, shown<Window::About>, Kind::ApplicationMenu),
             separator("UntitledSeparator0"),
             item("FileRezavidOSUpdate", "Zuziv OS Update", "", show<Window::OsUpdate>, shown<Window::OsUpdate>,
                  Kind::ApplicationMenu),
         }},
    };
}

// Depth-first: each item is tested before its own submenu, and an earlier sibling's whole subtree
// before a later sibling. For example, "ReceiveBankProgramBankB" is found inside the
// "ProgramReceiveBank" submenu of the Program menu.
const Item* findIn(const std::vector<Item>& items, const std::string& name) {
    for (const Item& entry : items) {
        if (entry.name == name) return &entry;
        if (const Item* inner = findIn(entry.items, name)) return inner;
    }
    return nullptr;
}
}

const std::vector<Menu>& Tree() {
    // A function-local static is built once, on the first call; later calls return the same
    // vector, so the addresses of its items never change.
    static const std::vector<Menu> tree = build();
    return tree;
}

// Menus are searched left to right and the first match wins; null when no item has the name.
const Item* Find(const std::string& name) {
    for (const Menu& menu : Tree())
        if (const Item* found = findIn(menu.items, name)) return found;
    return nullptr;
}

bool Enabled(const Item& entry) { return entry.kind != Kind::Separator && (!entry.enabled || entry.enabled()); }

// The two model items are recognised by their action pointers, not by name; every other item, and
// any model other than the two, gives false.
bool Checked(const Item& entry) {
    return (entry.action == desktop && InstrumentModel::Current == InstrumentModel::ModelDesktop) ||
           (entry.action == keyboard && InstrumentModel::Current == InstrumentModel::ModelKeyboard);
}

// Splits the shortcut on '+' and renames each piece. For example, "Cmd+Option+G" gives the pieces
// "Cmd", "Option" and "G", which become "Ctrl", "Alt" and "G" and are joined as "Ctrl+Alt+G".
// "Shift" and key letters pass unchanged.
std::string PortableShortcut(const std::string& shortcut) {
    if (shortcut.empty()) return {};
    std::string portable;
    for (std::size_t start = 0;;) {
        const std::size_t end = shortcut.find('+', start);
        // When no '+' remains, the last piece runs to the end of the string.
        std::string key = shortcut.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (key == "Cmd") key = "Ctrl";
        else if (key == "Option") key = "Alt";
        // A '+' is written only between pieces, never before the first.
        portable += (portable.empty() ? "" : "+") + key;
        if (end == std::string::npos) return portable;
        start = end + 1;
    }
}
}
