#pragma once
// The key picker's rules: a note-valued setting takes the key pressed on the
// strip. A target below 120 is a sound parameter of the main window's panel,
// which takes the key number after the instrument is silenced; 120-183 is a
// sequencer step (120 + 16 x track + step), which takes twice the key number,
// in half-semitone units, up to 125. Releasing the same key twice in a row
// closes the picker.
#include "core/Outlet.h"

namespace KeyPicker {
inline constexpr int FirstStep = 120;
inline constexpr int LastStep = 183;
// The whole strip for a sound parameter; keys 0-62 for a step.
inline constexpr int FullWidth = 676;
inline constexpr int StepWidth = 332;
inline constexpr int HighestStepValue = 125;

// The main window's sound editor panel, where a picked sound parameter goes.
class SoundPanel {
public:
    virtual ~SoundPanel() = default;
    // The panel's control of parameter index takes the value, shows, stores and sends it.
    virtual void Par_SetValue(int /*index*/, int /*value*/) {}
};

// The main window's sequencer panel, where a picked step goes.
class StepPanel {
public:
    virtual ~StepPanel() = default;
    // Step 0-63 (16 x track + step) takes the value, shows, stores and sends it.
    virtual void Seq_SetValue(int /*step*/, int /*value*/) {}
};

// The window's width for a target.
int WidthFor(int target);

// One picker window's state, from its opening to its close.
class Picker {
public:
    // The target of the keys from now on.
    void ShowMe(int target) { target_ = target; }
    int Target() const { return target_; }
    // A key pressed on the strip sets the target at once.
    void KeyON(int key) const;
    // A key released; true when the picker closes: the same key released twice
    // in a row. A new picker counts key 0 as released, so a first release of
    // C0 closes it at once; any other first release only remembers its key.
    bool KeyOFF(int key);

private:
    int target_ = 0;
    int lastReleased_ = 0;
};
}

namespace Outlets {
extern Outlet<KeyPicker::SoundPanel> PickerSound;
extern Outlet<KeyPicker::StepPanel> PickerSteps;
}
