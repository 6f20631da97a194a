#pragma once
// The routing's value menus, as the caption module's pop-up menus at the
// pointer. The key picker is a window: keyboards/KeyPickerMenus adds it.
#include "params/ParamOutlets.h"

class ValueMenus : public ParameterRouting::ValueChooser {
public:
    int DestinationMenu() override;
    int AssignMenu() override;
    int ClockMenu() override;
    int ParameterMenus(int valueDescription, int maximum) override;
};
