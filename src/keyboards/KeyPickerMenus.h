#pragma once
// The routing's value menus with the key picker: the menus are the caption
// module's pop-up menus at the pointer, and the note box opens the picker at the
// place the routing computed.
#include "editor/ValueMenus.h"

class KeyPickerMenus : public ValueMenus {
public:
    void ShowKeyPicker(int left, int top, int target) override;
};
