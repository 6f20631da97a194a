/*
 * Turns mouse positions into keys to strike or release. It keeps which of the 128 keys show
 * pressed, the key last shown pressed and the last x handled. A press or a drag only proposes a
 * key; the control shows it with ShowDown after raising Key_ON, and MouseUp releases every pressed
 * key.
 */
#include "keyboards/PianoKeyState.h"

#include "keyboards/PianoGeometry.h"

namespace {
bool ValidKey(int key) { return key >= 0 && key < PianoGeometry::KeyCount; }

bool InKeyRows(int x, int y, int width) {
    return x >= 0 && x <= width - 1 && y >= 0 && y <= PianoGeometry::KeyRows - 1;
}
}

PianoKeyState::Press PianoKeyState::MouseDown(int x, int y, int width, bool contextual) {
    if (contextual || !InKeyRows(x, y, width)) return {};
    const int key = PianoGeometry::PianoZone(x, y);
    if (!ValidKey(key)) return {};
    // Stored only for a taken press, so a later drag at the same x is skipped.
    lastX_ = x;
    return {true, key != lastKey_ ? key : -1};
}

int PianoKeyState::MouseDrag(int x, int y, int width, bool dragMe) {
    if (!dragMe || x == lastX_ || !InKeyRows(x, y, width)) return -1;
    // Updated before the hit test, so a position that hits no key still counts as handled.
    lastX_ = x;
    const int key = PianoGeometry::PianoZone(x, y);
    return key != lastKey_ && ValidKey(key) ? key : -1;
}

std::vector<int> PianoKeyState::MouseUp() {
    std::vector<int> released;
    for (int key = 0; key < PianoGeometry::KeyCount; ++key)
        if (down_[static_cast<std::size_t>(key)]) {
            ShowUp(key);
            released.push_back(key);
        }
    lastX_ = -1;
    return released;
}

bool PianoKeyState::ShowDown(int key) {
    if (!ValidKey(key)) return false;
    down_[static_cast<std::size_t>(key)] = true;
    lastKey_ = key;
    return true;
}

bool PianoKeyState::ShowUp(int key) {
    if (!ValidKey(key)) return false;
    down_[static_cast<std::size_t>(key)] = false;
    // Any release clears the last key, even when a different key was the last one pressed.
    lastKey_ = -1;
    return true;
}

bool PianoKeyState::IsDown(int key) const { return ValidKey(key) && down_[static_cast<std::size_t>(key)]; }
