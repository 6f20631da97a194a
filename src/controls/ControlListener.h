#pragma once
// What the painted controls need from the rest of the editor: a listener for the
// changes they propose, the text of a value and the input preferences. The panels
// wire these to the parameter routing, the value captions and the preferences;
// tests give a recording fake.
#include <functional>
#include <string>

class ControlListener {
public:
    virtual ~ControlListener() = default;
    // A parameter change (kind 1) or a value-menu request (kind 99).
    virtual void SendParamChange(int kind, int index, int param, int nrpn, int value, bool flag) = 0;
    // A click on a painted label.
    virtual void SendChangeMessage(int index, int kind, int x, int y) = 0;
    // A command code of a painted button or LED switch.
    virtual void SendCommandMessage(int index, int code, int x, int value) = 0;
};

// The two editor-control preferences, read at every wheel event and drag step.
struct InputPrefs {
    int wheelStep = 1;  // what a wheel turn adds: 1, -1 reversed, 0 nothing
    int dragMode = 0;   // 0 circular, 1 vertical, 2 vertical and horizontal
};

// The display text of a value for a value-description index.
using CaptionSource = std::function<std::string(int param, int value)>;
using PrefsSource = std::function<InputPrefs()>;

struct ControlServices {
    ControlListener* listener = nullptr;
    CaptionSource caption;  // empty: the decimal text of the value
    PrefsSource prefs;      // empty: the default preferences

    std::string Caption(int param, int value) const { return caption ? caption(param, value) : std::to_string(value); }
    InputPrefs Prefs() const { return prefs ? prefs() : InputPrefs{}; }
};
