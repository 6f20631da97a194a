/*
 * Forwards each chooser call to the caption module's menu of the same name with 0 first; the
 * destination menu also passes the routing's MenuFlag.
 */
#include "editor/ValueMenus.h"

#include "editor/CaptionMenus.h"
#include "params/ParameterRouting.h"

int ValueMenus::DestinationMenu() { return ValueCaptions::DestinationMenu(0, ParameterRouting::MenuFlag); }
int ValueMenus::AssignMenu() { return ValueCaptions::AssignMenu(0); }
int ValueMenus::ClockMenu() { return ValueCaptions::ClockMenu(0); }
int ValueMenus::ParameterMenus(int valueDescription, int maximum) {
    return ValueCaptions::ParameterMenus(0, valueDescription, maximum);
}
