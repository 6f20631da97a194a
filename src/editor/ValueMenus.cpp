#include "editor/ValueMenus.h"

#include "editor/CaptionMenus.h"
#include "params/ModuleNew.h"

int ValueMenus::DestinationMenu() { return CaptionModule::DestinationMenu(0, ModuleNew::MenuFlag); }
int ValueMenus::AssignMenu() { return CaptionModule::AssignMenu(0); }
int ValueMenus::ClockMenu() { return CaptionModule::ClockMenu(0); }
int ValueMenus::ParameterMenus(int valueDescription, int maximum) {
    return CaptionModule::ParameterMenus(0, valueDescription, maximum);
}
