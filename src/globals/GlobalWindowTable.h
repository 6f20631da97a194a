#pragma once
// The "Global Settings" window of each model as data: its size, each control's
// global index, caption, pop-up items or slider range and place, whether it has
// the "Get" button, which check box warns before it is cleared, and the
// routines its changes go to. The window is built from these rows alone; the
// kind of each control and whether it is shown come from GlobalTable.
#include <span>
#include <string>

namespace GlobalWindowTable {
struct Box {
    int left, top, width, height;
};

struct Control {
    int index;            // global index: the element of VS, Qsp, qSc or qSk
    const char* caption;  // the caption beside it, or a check box's own text
    std::span<const char* const> items;  // a pop-up's items, item number = value
    int maximum;          // a slider's top value (its range starts at 0)
    Box captionBox;       // unused for a check box
    Box box;              // the control
    Box valueBox;         // a slider's value text
};

struct Window {
    int model;
    int width, height;
    std::span<const Control> controls;
    bool getButton;     // "Get" beside "OK"
    int warnedIndex;    // the check box that asks before it is cleared, -1 for none
    Box ok, get;
    // Where a change the user makes goes: a value of any index, and the MIDI channel.
    void (*change)(int index, int value);
    void (*channel)(int value);
    // Fills the open window from the stored values.
    void (*display)();
};

extern const Window Desktop;
extern const Window Keyboard;

// The window of a model code, nullptr for an unknown model.
const Window* ForModel(int model);
// The control of a global index, nullptr when the window has none.
const Control* ControlOf(const Window& window, int index);

// The question asked before a warning check box is cleared.
std::string Warning(const Control& control);
}
