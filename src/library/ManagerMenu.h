#pragma once
// The bank manager's menu bar as data, and what each of its commands, push
// buttons and list menus does. The window builds its menus from the table,
// turning the shortcut notation into key sequences ("Cmd" the platform's
// command or control key, "Option" the alt key), and runs RunCommand with the
// command of the item chosen.
#include <optional>
#include <string>
#include <vector>

#include "commands/ToolWindows.h"
#include "library/BankManager.h"

namespace BankManager {
enum class Command {
    None,  // menu titles, separators, the submenu head
    // File
    LoadAllData,
    SaveAllData,
    LoadFactoryPresets,
    ProgramBanks,
    PhantomBanks,
    Quit,
    // Bank
    BankCopy,
    BankPaste,
    BankRename,
    BankInitialize,
    EditProgramFromBank,
    NewBank,
    LoadBank,
    SaveBank,
    // Librarian
    LibraryCopy,
    LibraryPaste,
    LibraryCut,
    LibraryDelete,
    EditProgramFromLib,
    LibraryRename,
    NewLibrary,
    RenameCategory,
    ClearCategory,
    LoadLibrary,
    SaveLibrary,
    LoadSingleProgram,
    LoadFromUserBank,
    AddFromTopOffspring,
    // MIDI
    ReceiveBank,
    TransmitBank,
    MidiSetup,
    GlobalSettings,
    // Options
    Genetics,
    Piano,
    // Help
    Help,
    About,
    OsUpdate,
    // Not in the menu bar: the library side's "Add Current Program" button
    AddCurrentProgram,
};

// A menu, an item, a separator (caption "-") or a submenu (items of its own).
struct MenuEntry {
    std::string name;      // unique in the bar
    std::string caption;   // "&" marks the access key
    std::string shortcut;  // "Cmd+Shift+Option+C"; empty for none
    Command command = Command::None;
    bool applicationMenu = false;  // belongs in the application menu where the desktop has one
    std::vector<MenuEntry> items;
};

// The six menus, left to right: File, Bank, Librarian, MIDI, Options, Help.
const std::vector<MenuEntry>& MenuBank();

// The window a command brings up, or none. The dialogs and menus that only
// ask a file or a question are not counted.
std::optional<ToolWindows::Window> WindowOf(Command command);
// False while the window the command brings up is not built: the item or
// button stays disabled then. Every other command is always enabled.
bool Enabled(Command command);

// Runs a command on the lists as they stand. Every item is enabled at all
// times; a command without what it needs (rows, a selection, a clipboard) does
// nothing. "Edit Program From Bank" also does nothing while the category-name
// editor has the focus; "Edit Program From Lib" sends the library list's own
// selected row; "Quit" only puts the bank manager away.
void RunCommand(Command command, const ManagerView& view);
// The push buttons by index: 0 "Add Current Program", 1-4 the bank's "Load",
// "Save", "Receive", "Transmit", 5-7 the library's "Load", "Save", "New".
void PushB_Action(int index, const ManagerView& view);

// The lists' contextual menus at a screen point; the chosen command acts on the
// rows selected before the click. Bank: "Copy", "Paste", "Rename",
// "Initialize"; library: "Copy", "Paste", "Cut", "Delete", "Rename", "-",
// "Select All".
void PrGridMenu(const ManagerView& view, int x, int y);
void LbGridMenu(const ManagerView& view, int x, int y);
}
