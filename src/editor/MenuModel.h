#pragma once
// A pop-up menu as plain data, and the interface that shows one and waits for a choice.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Outlet.h"

struct MenuItem {
    std::string text;
    std::optional<int> tag;          // the value a choosable item stands for
    std::vector<MenuItem> children;  // the items of a submenu head

    static MenuItem Choice(std::string text, int tag) { return {std::move(text), tag, {}}; }
    static MenuItem Submenu(std::string text, std::vector<MenuItem> children) {
        return {std::move(text), std::nullopt, std::move(children)};
    }
    // A line between items: no text of its own, no tag, no children.
    static MenuItem Separator() { return {"-", std::nullopt, {}}; }
    bool IsSeparator() const { return !tag.has_value() && children.empty() && text == "-"; }
    bool IsSubmenu() const { return !tag.has_value() && !IsSeparator(); }
};

// The entries of a menu's root, in the order they are shown.
using MenuModel = std::vector<MenuItem>;

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

// Shows menus modally: the Qt menu in the application, a scripted one in tests.
// Unwired, every menu is dismissed.
class MenuPresenter {
public:
    virtual ~MenuPresenter() = default;
    // The mouse pointer in screen coordinates.
    virtual ScreenPoint PointerPosition() const { return {}; }
    // Shows the menu at a screen point until it closes; the chosen item's tag, or -1
    // when it was dismissed.
    virtual int Show(const MenuModel& /*menu*/, ScreenPoint /*at*/) { return -1; }
};

namespace Outlets {
extern Outlet<MenuPresenter> Menus;
}
