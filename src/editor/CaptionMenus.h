#pragma once
// The value menus of the value boxes, shown through Outlets::Menus: a flat list of captions, the clock modes, and the
// grouped destination and assign menus. Each pops up at the mouse pointer moved shift
// pixels left and returns the chosen value, or -1 when the menu was dismissed.
#include "editor/MenuModel.h"

namespace ValueCaptions {
// The menu built last; empty until the first value menu opens.
extern MenuModel BaseMenu;

// Every value 0..maximum with its caption under kind, leaving out the "*/*" captions.
MenuModel BuildParameterMenu(int kind, int maximum);
MenuModel BuildClockMenu();
// menuFlag names the destination list of the box: 0, 441, 442 on the Desktop,
// 400, 401, 403 on the Keyboard; it chooses the items after "Mod 4 Amt".
MenuModel BuildDestinationMenu(int menuFlag);
MenuModel BuildAssignMenu();

int ParameterMenus(int shift, int kind, int maximum);
int ClockMenu(int shift);
int DestinationMenu(int shift, int menuFlag);
int AssignMenu(int shift);

void Reset();
}
