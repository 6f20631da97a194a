/*
 * Applies a key picked on the strip to the current target through the two panel outlets, and
 * detects the repeated release that closes the picker.
 */
#include "keyboards/KeyPicker.h"

#include "keyboards/KeyNotes.h"

namespace Outlets {
Outlet<KeyPicker::SoundPanel> PickerSound{"key picker's sound panel"};
Outlet<KeyPicker::StepPanel> PickerSteps{"key picker's sequencer panel"};
}

namespace KeyPicker {
int WidthFor(int target) { return target < FirstStep ? FullWidth : StepWidth; }

void Picker::KeyON(int key) const {
    if (key < 0 || key > 127) return;
    if (target_ < FirstStep) {
        PlayedNotes::Set_Silence();
        Outlets::PickerSound->Par_SetValue(target_, key);
        return;
    }
    // Key 60 gives 120 and is sent; key 63 gives 126 and is dropped, so steps take keys 0-62.
    // Target 135 writes step 15.
    const int value = 2 * key;
    if (target_ > LastStep || value > HighestStepValue) return;
    Outlets::PickerSteps->Seq_SetValue(target_ - FirstStep, value);
}

bool Picker::KeyOFF(int key) {
    const bool again = key == lastReleased_;
    lastReleased_ = key;
    return again;
}
}
