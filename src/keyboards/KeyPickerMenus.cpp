/*
 * Places the single picker window at the given position, then shows it aimed at the target.
 */
#include "keyboards/KeyPickerMenus.h"

#include "keyboards/KeyPickerWindow.h"

void KeyPickerMenus::ShowKeyPicker(int left, int top, int target) {
    KeyPickerWindow& picker = KeyPickerWindow::Get();
    picker.move(left, top);
    picker.ShowMe(target);
}
