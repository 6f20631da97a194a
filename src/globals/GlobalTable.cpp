#include "globals/GlobalTable.h"

#include <array>

#include "params/ParameterRouting.h"

namespace GlobalTable {
namespace {
using enum Control;

// Indices 14, 20 and 21 have controls in the Desktop window that are never shown.
// The Desktop sends Balance Tweak but does not map it back.
constexpr std::array DesktopRows = {
    Row{0, 384, 384, Slider, 12, true},      // Master Transpose
    Row{1, 385, 385, Slider, 50, true},      // Master Fine Tune
    Row{2, 386, 386, PopUp, 0, true},        // MIDI Channel
    Row{3, 388, 388, PopUp, 0, true},        // MIDI Clock Select
    Row{4, 390, 390, PopUp, 0, true},        // Parameter Send
    Row{5, 391, 391, PopUp, 0, true},        // Parameter Receive
    Row{6, 394, 394, CheckBox, 0, true},     // MIDI Controller Send/Receive
    Row{7, 395, 395, CheckBox, 0, true},     // MIDI Sysex Send/Receive
    Row{8, 405, 405, PopUp, 0, true},        // Audio Out
    Row{9, 406, 406, PopUp, 0, true},        // MIDI Out Select
    Row{14, 396, 396, PopUp, 0, false},      // Pedal Mode
    Row{20, 403, NoNrpn, Slider, 14, false}, // Balance Tweak
    Row{21, 392, 392, CheckBox, 0, false},   // MIDI Program Change
};

// The Keyboard's channel (386) goes out through GlobalSettings::SetMidiChan.
constexpr std::array KeyboardRows = {
    Row{0, 384, 384, Slider, 12, true},   // Master Transpose
    Row{1, 385, 385, Slider, 50, true},   // Master Fine Tune
    Row{2, 386, 386, PopUp, 0, true},     // MIDI Channel
    Row{3, 388, 388, PopUp, 0, true},     // MIDI Clock Select
    Row{4, 390, 390, PopUp, 0, true},     // Parameter Send
    Row{5, 391, 391, PopUp, 0, true},     // Parameter Receive
    Row{6, 394, 394, CheckBox, 0, true},  // MIDI Controller Send/Receive
    Row{7, 395, 395, CheckBox, 0, true},  // MIDI Sysex Send/Receive
    Row{8, 406, 406, PopUp, 0, true},     // MIDI Out Select
    Row{9, 387, 387, PopUp, 0, true},     // Poly Chain
    Row{10, 389, 389, CheckBox, 0, true}, // Local Control
    Row{11, 400, 400, PopUp, 0, true},    // Audio Out
    Row{12, 404, 404, PopUp, 0, true},    // Pot Mode
    Row{13, 397, 397, PopUp, 0, true},    // Damper Polarity
    Row{14, 396, 396, PopUp, 0, true},    // Pedal
    Row{15, 393, 393, CheckBox, 0, true}, // Pressure Enable
    Row{16, 399, 399, PopUp, 0, true},    // Pressure Curve
    Row{17, 398, 398, PopUp, 0, true},    // Velocity Curve
    Row{20, 403, 403, Slider, 14, true},  // Balance Tweak
};
}

const ModelTable Desktop{InstrumentModel::ModelDesktop, DesktopRows};
const ModelTable Keyboard{InstrumentModel::ModelKeyboard, KeyboardRows};

const ModelTable* ForModel(int model) {
    if (model == Desktop.model) return &Desktop;
    if (model == Keyboard.model) return &Keyboard;
    return nullptr;
}

const Row* RowOfIndex(const ModelTable& table, int index) {
    for (const Row& row : table.rows)
        if (row.index == index) return &row;
    return nullptr;
}

const Row* RowOfReceived(const ModelTable& table, int nrpn) {
    if (nrpn == NoNrpn) return nullptr;
    for (const Row& row : table.rows)
        if (row.received == nrpn) return &row;
    return nullptr;
}

std::string SliderText(const Row& row, int value) { return std::to_string(value - row.offset); }
}
