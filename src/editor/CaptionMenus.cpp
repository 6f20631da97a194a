/*
 * Builds the value boxes' menus as MenuModel data and shows them through the Outlets::Menus
 * presenter. Each Build function only assembles items from caption functions; its show function
 * passes the result to PopUp, which stores it in BaseMenu before showing it, so BaseMenu holds the
 * menu opened last. Choosable items carry the value they stand for as their tag, and the presenter
 * returns the chosen tag.
 */
#include "editor/CaptionMenus.h"

#include <cstdint>
#include <initializer_list>
#include <string>

#include "editor/ValueCaptions.h"

namespace Outlets {
Outlet<MenuPresenter> Menus{"pop-up menus"};
}

namespace ValueCaptions {
MenuModel BaseMenu;

namespace {
using CaptionOf = std::string (*)(int);

// An item whose tag is the value and whose text is that value's caption.
MenuItem Item(CaptionOf caption, int value) { return MenuItem::Choice(caption(value), value); }

std::vector<MenuItem> Items(CaptionOf caption, std::initializer_list<int> values) {
    std::vector<MenuItem> items;
    for (int value : values) items.push_back(Item(caption, value));
    return items;
}

// Both ends are included: Range(f, 9, 13) gives five items, 9 to 13, and a first greater than last
// gives none.
std::vector<MenuItem> Range(CaptionOf caption, int first, int last) {
    std::vector<MenuItem> items;
    for (int value = first; value <= last; ++value) items.push_back(Item(caption, value));
    return items;
}

void Append(MenuModel& menu, std::vector<MenuItem> items) {
    for (auto& item : items) menu.push_back(std::move(item));
}

// Keeps the menu as BaseMenu, shows it at the pointer moved shift pixels left.
int PopUp(MenuModel menu, int shift) {
    // Stored before showing, so BaseMenu is already the shown menu while the presenter waits for a
    // choice.
    BaseMenu = std::move(menu);
    MenuPresenter& menus = Outlets::Menus.Get();
    const ScreenPoint pointer = menus.PointerPosition();
    // Only x moves: a shift of 20 with the pointer at (500, 300) shows the menu at (480, 300).
    return menus.Show(BaseMenu, {pointer.x - shift, pointer.y});
}
}

MenuModel BuildParameterMenu(int kind, int maximum) {
    MenuModel menu;
    // 64-bit count so that the largest int maximum still ends the loop.
    for (std::int64_t value = 0; value <= maximum; ++value) {
        std::string caption = SndValDes(kind, static_cast<int>(value));
        // Values captioned NoEntry are skipped, so the tags can have gaps; a negative maximum
        // gives an empty menu.
        if (caption != NoEntry) menu.push_back(MenuItem::Choice(std::move(caption), static_cast<int>(value)));
    }
    return menu;
}

MenuModel BuildClockMenu() {
    // Four modes, 0 to 3, captioned by MainParDes under kind 999.
    return Range([](int mode) { return MainParDes(999, mode); }, 0, 3);
}

MenuModel BuildDestinationMenu(int menuFlag) {
    MenuModel menu;
    // Value 0 comes first, then the oscillator group (which also holds 45 and 46), the plain items
    // 9 to 13, and the LFO and envelope groups.
    menu.push_back(Item(SndParDes40, 0));
    menu.push_back(MenuItem::Submenu("OSC", Items(SndParDes40, {1, 2, 3, 4, 5, 6, 7, 8, 45, 46})));
    Append(menu, Range(SndParDes40, 9, 13));
    menu.push_back(MenuItem::Submenu("LFO", Range(SndParDes40, 14, 23)));
    menu.push_back(MenuItem::Submenu("ENVELOPE", Range(SndParDes40, 24, 39)));
    Append(menu, Range(SndParDes40, 40, 43));

    // The last items depend on the box: the Keyboard's lists add 44 and 47 under fixed names and
    // put the slew under tag 48, the Desktop's put it under 47; any other flag adds nothing.
    switch (menuFlag) {
    case 400:
    case 401:
    case 403:
        menu.push_back(MenuItem::Choice("Feedback Vol", 44));
        menu.push_back(MenuItem::Choice("Feedback Gain", 47));
        if (menuFlag == 401) menu.push_back(MenuItem::Choice("Sequencer 1 Slew", 48));
        if (menuFlag == 403) menu.push_back(MenuItem::Choice("Sequencer 3 Slew", 48));
        break;
    case 0:
    case 441:
    case 442:
        // The Desktop's destination boxes accept 44 (its audio input), so the menu offers it.
        menu.push_back(Item(SndParDes40, 44));
        if (menuFlag == 441) menu.push_back(MenuItem::Choice("Sequencer 1 Slew", 47));
        if (menuFlag == 442) menu.push_back(MenuItem::Choice("Sequencer 3 Slew", 47));
        break;
    default:
        break;
    }
    return menu;
}

MenuModel BuildAssignMenu() {
    MenuModel menu;
    std::vector<MenuItem> osc = Range(SndParDes105, 0, 14);
    // 16 follows 0 to 14 here, while 15, 17 to 19, 40 and 41 come as plain items further down.
    osc.push_back(Item(SndParDes105, 16));
    menu.push_back(MenuItem::Submenu("OSC", std::move(osc)));
    menu.push_back(MenuItem::Submenu("LOWPASS FILTER", Range(SndParDes105, 20, 31)));
    menu.push_back(MenuItem::Submenu("VCA", Range(SndParDes105, 32, 39)));
    menu.push_back(MenuItem::Submenu("LFO", Range(SndParDes105, 42, 61)));
    menu.push_back(MenuItem::Submenu("ENVELOPE 3", Range(SndParDes105, 62, 70)));
    Append(menu, Items(SndParDes105, {15, 17, 18, 19, 40, 41}));
    menu.push_back(MenuItem::Submenu("MODULATION", Range(SndParDes105, 71, 84)));
    menu.push_back(MenuItem::Submenu("CONTROLS", Range(SndParDes105, 85, 95)));
    Append(menu, Range(SndParDes105, 96, 104));
    menu.push_back(MenuItem::Submenu("SEQUENCER MOD/CNTR ", Range(SndParDes105, 105, 110)));
    for (int track = 0; track < 4; ++track) {
        // Track t's steps are values 120 + 16t to that plus 15, so the first track covers 120 to
        // 135 and the fourth ends at 183, the program block's sequencer bytes.
        const int first = 120 + 16 * track;
        menu.push_back(
            MenuItem::Submenu("SEQ " + std::to_string(track + 1) + " STEPS", Range(SndParDes105, first, first + 15)));
    }
    menu.push_back(MenuItem::Submenu("NAME CHAR", Range(SndParDes105, 184, 199)));
    return menu;
}

int ParameterMenus(int shift, int kind, int maximum) { return PopUp(BuildParameterMenu(kind, maximum), shift); }
int ClockMenu(int shift) { return PopUp(BuildClockMenu(), shift); }
int DestinationMenu(int shift, int menuFlag) { return PopUp(BuildDestinationMenu(menuFlag), shift); }
int AssignMenu(int shift) { return PopUp(BuildAssignMenu(), shift); }

void Reset() {
    // Leaves BaseMenu as it was before any menu opened.
    BaseMenu.clear();
}
}
