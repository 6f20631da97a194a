#pragma once
// Which keys the piano keyboard control shows pressed, and what a press, a drag
// and a release of the mouse ask of it. The control raises the events and draws;
// this decides. Keys are 0-127 (PianoGeometry).
#include <array>
#include <vector>

class PianoKeyState {
public:
    struct Press {
        bool taken = false;  // drags and the release follow
        int keyOn = -1;      // raise Key_ON for it, then ShowDown; -1: nothing
    };

    // A press inside the key rows (0 <= x < width, 0 <= y <= 95) on a key 0-127 is
    // taken; a contextual click is refused. A press on the key last shown pressed
    // is taken but strikes nothing.
    Press MouseDown(int x, int y, int width, bool contextual);
    // Glissando, only with dragMe: the key to strike (raise Key_ON, then
    // ShowDown), -1 for none. A position with the x of the last one handled, or
    // outside the key rows, is ignored. Keys left behind stay pressed.
    int MouseDrag(int x, int y, int width, bool dragMe);
    // The keys shown pressed, in rising order, for the control to draw released
    // and report with Key_OFF one after the other; keys the host lit count too.
    // None stays pressed.
    std::vector<int> MouseUp();

    // The host, or the control after Key_ON, shows a key pressed or released.
    // A key outside 0-127 changes nothing (false).
    bool ShowDown(int key);
    bool ShowUp(int key);

    bool IsDown(int key) const;
    // The key last shown pressed and not released since; -1 for none.
    int LastKey() const { return lastKey_; }
    // x of the last press or drag position handled; -1 after a release.
    int LastX() const { return lastX_; }

private:
    std::array<bool, 128> down_{};
    int lastKey_ = -1;
    int lastX_ = -1;
};
