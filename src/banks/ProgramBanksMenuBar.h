#pragma once
// The "Program Banks" window's menu bar as data: eight menus, each item with
// its name (the key its handler is found by), caption, shortcut and kind, what
// choosing it does and whether it can run now. Shortcuts read "Cmd+<key>",
// with "Shift" and "Option" (the alt key) where a combination needs them; Cmd
// is the platform's menu-command modifier (Ctrl here). Bank commands name the
// bank A-C; the Edit and Program commands act on the current program
// (CurrentProgram::Bank, Number). An item whose window is not built yet
// is disabled.
#include <string>
#include <vector>

namespace ProgramBanksMenuBar {
enum class Kind {
    Ordinary,
    Separator,
    // A head whose own items open beside it; it runs nothing itself.
    Submenu,
    // In the platform's application menu where it has one (About, OS update).
    ApplicationMenu,
    // Closes the window whose menu bar it is: the window runs it.
    Close,
};

struct Item {
    std::string name;
    std::string caption;
    std::string shortcut;  // "" for none
    Kind kind = Kind::Ordinary;
    // The item's command; null for separators, submenus and Close.
    void (*action)() = nullptr;
    // Whether the command can run now; null for always.
    bool (*enabled)() = nullptr;
    // A submenu's items, top to bottom.
    std::vector<Item> items;
};

struct Menu {
    std::string name;
    std::string caption;
    std::vector<Item> items;
};

// The menus from left to right: File, Edit, MIDI, Program, Options, Snap
// Shots, Model, Help.
const std::vector<Menu>& Tree();
// The item of that name at any depth, or null.
const Item* Find(const std::string& name);

bool Enabled(const Item& item);
// The model item of the model in force carries the check mark.
bool Checked(const Item& item);

// A shortcut in Qt's portable notation: "Cmd+Shift+Option+A" reads
// "Ctrl+Shift+Alt+A"; an empty one stays empty.
std::string PortableShortcut(const std::string& shortcut);
}
