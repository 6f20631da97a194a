#include "keyboards/KeyPickerMenus.h"

#include "keyboards/SplitW.h"

void KeyPickerMenus::ShowKeyPicker(int left, int top, int target) {
    SplitW& picker = SplitW::Get();
    picker.move(left, top);
    picker.ShowMe(target);
}
