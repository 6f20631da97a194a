#pragma once
// The main window's menu bar as data: seven menus, each item with its name
// (the key its handler is found by), caption, shortcut and kind, and what
// choosing it does. Shortcuts read "Cmd+<key>", Cmd being the platform's
// menu-command modifier (Ctrl here). An item whose command cannot run yet
// (its window is not built) is disabled.
#include <string>
#include <vector>

namespace MainMenuBar {
enum class Kind {
    Ordinary,
    Separator,
    // In the platform's application menu where it has one (About, Preferences, OS update).
    ApplicationMenu,
    // The platform's quit command.
    Quit,
};

struct Item {
    const char* name;
    const char* caption;
    const char* shortcut;  // "" for none
    Kind kind;
    int index;             // the Display items' zoom percentage, else 0
    // Runs the item's command, given its index.
    void (*action)(int index);
    // Whether the command can run now; null for always.
    bool (*enabled)();
};

struct Menu {
    const char* name;
    const char* caption;
    std::vector<Item> items;
};

// The menus from left to right, their items from top to bottom.
const std::vector<Menu>& Tree();
// The item of that name (and index, for the Display items), or null.
const Item* Find(const std::string& name, int index = 0);

bool Enabled(const Item& item);
// The model item of the model in force carries the check mark.
bool Checked(const Item& item);

struct Size {
    int width;
    int height;
    bool operator==(const Size&) const = default;
};
// The main window's content size for a Display percentage: the percentage
// times 11.5 wide and times 6.7 plus the toolbar strip at that zoom high, with
// both factors single precision, the fraction dropped.
Size ZoomSize(int percent);
}
