/*
 * Describes each model's settings window as constant data. It holds the pop-up item lists, control
 * rows built by three constexpr helpers, and the two Window records that add size, OK and Get
 * boxes, and the GlobalSettings routines. GlobalSettingsWindow builds and places its controls from
 * these rows. ForModel and ControlOf look entries up by model code and global index. A pop-up's
 * item number is the value stored and sent, so each item list's order must match the instrument's
 * values.
 */
#include "globals/GlobalWindowTable.h"

#include <array>

#include "globals/GlobalSettings.h"
#include "params/ParameterRouting.h"

namespace GlobalWindowTable {
namespace {
using Items = std::span<const char* const>;

// 17 items: item 0 is all channels and item n is channel n, matching channel values 0 to 16.
constexpr std::array<const char*, 17> Channels = {
    "All Channels", "Channel 1",  "Channel 2",  "Channel 3",  "Channel 4",  "Channel 5",
    "Channel 6",    "Channel 7",  "Channel 8",  "Channel 9",  "Channel 10", "Channel 11",
    "Channel 12",   "Channel 13", "Channel 14", "Channel 15", "Channel 16"};
constexpr std::array<const char*, 4> Clock = {"Internal", "Internal with send", "External", "External with send"};
constexpr std::array<const char*, 3> ParameterSend = {"NRPN", "CC", "Off"};
constexpr std::array<const char*, 4> ParameterReceive = {"All", "NRPN only", "CC only", "Off"};
constexpr std::array<const char*, 2> AudioOut = {"Stereo", "Mono"};
constexpr std::array<const char*, 2> MidiOut = {"MIDI Out", "MIDI Thru"};
constexpr std::array<const char*, 2> PedalMode = {"Normal", "Arp"};
constexpr std::array<const char*, 7> PolyChain = {"Off", "Out 1", "Out 4", "Out 5", "Out 8", "Out 12", "Out 16"};
constexpr std::array<const char*, 3> PotMode = {"Relative", "PassThru", "Jump"};
constexpr std::array<const char*, 4> Damper = {"-", "+", "Arp +", "Arp -"};
constexpr std::array<const char*, 6> Pedal = {"Foot Control", "Breath",   "Expression",
                                              "Volume",       "LP Filter", "LP Filter Half"};
// Curves is shared by the pressure and velocity curve pop-ups.
constexpr std::array<const char*, 4> Curves = {"1", "2", "3", "4"};

// An all-zero box for the parts a control kind does not have.
constexpr Box None{0, 0, 0, 0};

// A caption and a pop-up on one line.
constexpr Control PopUp(int index, const char* caption, Items items, int captionLeft, int captionWidth, int left,
                        int width, int top) {
    // The 20-high caption sits one pixel below the 22-high pop-up's top so their text lines up;
    // top 84 puts the caption at 85. Maximum is 0 because pop-ups have no range.
    return {index, caption, items, 0, {captionLeft, top + 1, captionWidth, 20}, {left, top, width, 22}, None};
}
constexpr Control Tick(int index, const char* caption, int left, int width, int top) {
    // A check box has no caption box. It is moved down 2 pixels so it lines up with pop-ups on the
    // same row.
    return {index, caption, {}, 0, None, {left, top + 2, width, 20}, None};
}
// A caption, the slider and its value text on one line.
constexpr Control Slider(int index, const char* caption, int maximum, int captionLeft, int captionWidth, int left,
                         int width, int valueWidth, int top) {
    // The value text starts 4 pixels right of the slider. For the Desktop transpose slider that is
    // 136 + 352 + 4 = 492.
    return {index,
            caption,
            {},
            maximum,
            {captionLeft, top, captionWidth, 20},
            {left, top, width, 20},
            {left + width + 4, top, valueWidth, 20}};
}

// Tuning across the top; the MIDI channel and clock and the two MIDI check boxes
// on the left, parameter sending and the outputs on the right. Pedal mode,
// balance and program change lie hidden below them.
constexpr std::array DesktopControls = {
    Slider(0, "Master Transpose", 24, 12, 120, 136, 352, 50, 14),
    Slider(1, "Master Fine Tune", 100, 12, 120, 136, 352, 50, 44),
    PopUp(2, "MIDI Channel", Channels, 12, 116, 132, 142, 84),
    PopUp(3, "MIDI Clock Select", Clock, 12, 116, 132, 142, 116),
    Tick(7, "MIDI Sysex Send/Receive Off/On", 12, 262, 152),
    Tick(6, "MIDI Controller Send/Receive Off/On", 12, 262, 180),
    PopUp(4, "Parameter Send:", ParameterSend, 292, 124, 420, 128, 84),
    PopUp(5, "Parameter Receive:", ParameterReceive, 292, 124, 420, 128, 116),
    PopUp(8, "Audio Out:", AudioOut, 292, 124, 420, 128, 148),
    PopUp(9, "MIDI Out Select: ", MidiOut, 292, 124, 420, 128, 180),
    PopUp(14, "Pedal Mode", PedalMode, 292, 124, 420, 128, 212),
    Slider(20, "Balance Tweak", 28, 12, 120, 136, 100, 40, 214),
    Tick(21, "MIDI Program Change Off/On", 12, 262, 240),
};

// Tuning across the top; below, a left column of MIDI settings down to the
// audio out, and a right column of the panel and pedal settings ending with
// the balance slider.
constexpr int Left = 12, LeftWidth = 122, LeftPopUp = 136, LeftPopUpWidth = 146, LeftTick = 268;
constexpr int Right = 300, RightWidth = 110, RightPopUp = 412, RightPopUpWidth = 158;
// Keyboard rows are 28 pixels apart from 84: Row(0) is 84 and Row(6) is 252. The balance slider
// adds 2 to line up with the pop-ups.
constexpr int Row(int k) { return 84 + 28 * k; }
// Listed in layout order, not index order; ControlOf searches every entry. Tick 15's width is 412
// + 158 - 300 = 270, which spans the right column.
constexpr std::array KeyboardControls = {
    Slider(0, "Master Transpose", 24, 12, 120, 136, 374, 56, 14),
    Slider(1, "Master Fine Tune", 100, 12, 120, 136, 374, 56, 44),
    PopUp(2, "MIDI Channel", Channels, Left, LeftWidth, LeftPopUp, LeftPopUpWidth, Row(0)),
    PopUp(3, "MIDI Clock Select", Clock, Left, LeftWidth, LeftPopUp, LeftPopUpWidth, Row(1)),
    PopUp(4, "Parameter Send:", ParameterSend, Left, LeftWidth, LeftPopUp, LeftPopUpWidth, Row(2)),
    PopUp(5, "Parameter Receive:", ParameterReceive, Left, LeftWidth, LeftPopUp, LeftPopUpWidth, Row(3)),
    Tick(6, "MIDI Controller Send/Receive Off/On", Left, LeftTick, Row(4)),
    Tick(7, "MIDI Sysex Send/Receive Off/On", Left, LeftTick, Row(5)),
    PopUp(8, "MIDI Out Select: ", MidiOut, Left, LeftWidth, LeftPopUp, LeftPopUpWidth, Row(6)),
    PopUp(9, "Poly Chain", PolyChain, Left, LeftWidth, LeftPopUp, LeftPopUpWidth, Row(7)),
    Tick(10, "Local Control On/Off", Left, LeftTick, Row(8)),
    PopUp(11, "Audio Out", AudioOut, Left, LeftWidth, LeftPopUp, LeftPopUpWidth, Row(9)),
    PopUp(12, "Pot Mode", PotMode, Right, RightWidth, RightPopUp, RightPopUpWidth, Row(0)),
    PopUp(13, "Damper Polarity", Damper, Right, RightWidth, RightPopUp, RightPopUpWidth, Row(1)),
    PopUp(14, "Pedal", Pedal, Right, RightWidth, RightPopUp, RightPopUpWidth, Row(2)),
    Tick(15, "Pressure Enable Off/On", Right, RightPopUp + RightPopUpWidth - Right, Row(3)),
    PopUp(16, "Pressure Curve", Curves, Right, RightWidth, RightPopUp, RightPopUpWidth, Row(4)),
    PopUp(17, "Velocity Curve", Curves, Right, RightWidth, RightPopUp, RightPopUpWidth, Row(5)),
    Slider(20, "Balance Tweak", 28, Right, RightWidth, RightPopUp, 112, 42, Row(6) + 2),
};

// On the Desktop the channel is an ordinary global parameter.
void DesktopChannel(int value) { GlobalSettings::SetDesktopValue(2, value); }
}

// The Desktop window is 562 by 290, with no Get button and no warned box (-1). Its get box is
// None, and its channel goes through DesktopChannel as global index 2.
const Window Desktop{InstrumentModel::ModelDesktop,
                     562,
                     290,
                     DesktopControls,
                     false,
                     -1,
                     {468, 256, 80, 20},
                     None,
                     GlobalSettings::SetDesktopValue,
                     DesktopChannel,
                     GlobalSettings::ShowDesktop};

// The Keyboard window warns before Local Control (index 10) is cleared. Get sits left of OK on the
// same row, and the channel goes to SetMidiChan.
const Window Keyboard{InstrumentModel::ModelKeyboard,
                      583,
                      396,
                      KeyboardControls,
                      true,
                      10,
                      {489, 362, 80, 20},
                      {401, 362, 80, 20},
                      GlobalSettings::SetKeyboardValue,
                      GlobalSettings::SetMidiChan,
                      GlobalSettings::ShowKeyboard};

// Compares the code against both tables in turn; an unknown code gives null.
const Window* ForModel(int model) {
    if (model == Desktop.model) return &Desktop;
    if (model == Keyboard.model) return &Keyboard;
    return nullptr;
}

// Linear search; the first control with the index wins.
const Control* ControlOf(const Window& window, int index) {
    for (const Control& control : window.controls)
        if (control.index == index) return &control;
    return nullptr;
}

// The caption is inserted as given, so the question names the control exactly as its check box
// does.
std::string Warning(const Control& control) {
    return "If " + std::string(control.caption) + " is set to OFF - the editor will not communicate with the Zuziv!";
}
}
