/*
 * Keeps the global values in MAIN_PAR and moves them between the instrument, the stored values and
 * the settings window, through the GlobalsWindow outlet. User changes arrive at MAIN_ParameterDK
 * or MAIN_ParameterKB, which store the value and, unless GONOT is set, send the row's NRPN.
 * Instrument values arrive as a whole dump through Main_Dump or one NRPN at a time through the Map
 * routines. Those set GONOT for their scope, so storing does not send anything back, and they
 * refresh the open window. The MIDI channel also sets the editor's own channel.
 */
#include "globals/PGlobals_Module.h"

#include <algorithm>

#include "core/Declaration_Module.h"
#include "core/Declarations.h"
#include "globals/GlobalTable.h"
#include "midi/BadMidi.h"
#include "midi/Channel.h"
#include "midi/MIDI_Module.h"
#include "params/ModuleNew.h"

namespace Outlets {
// Every refresh below reaches the window through this outlet.
Outlet<PGlobals_Module::GlobalsView> GlobalsWindow{"global settings window"};
}

namespace PGlobals_Module {
// 51 slots indexed by global index. A dump copies its decoded values in from the start, and later
// slots keep what they had.
std::array<int, 51> MAIN_PAR{};

namespace {

constexpr int ChannelCount = 16;
constexpr int ControllerStatus = 0xB0;
// NRPN number halves, data entry halves.
constexpr int NrpnHigh = 99;
constexpr int NrpnLow = 98;
constexpr int DataHigh = 6;
constexpr int DataLow = 38;

// Guards the user-facing setters; the Map routines take their indices from table rows.
bool InValues(int index) { return index >= 0 && index < static_cast<int>(MAIN_PAR.size()); }

bool WindowOpen() { return Declaration_Module::Win_Main >= 1; }

// Puts one value into its control of the open window; the channel also becomes
// the editor's channel and shows in the MIDI Setup window.
void Refresh(const GlobalTable::Row& row, int value) {
    // The channel's stored value is the pop-up item (0 for all channels, 1-16 for a channel). The
    // editor's MIDI_CH is zero-based, and EditorChannel converts between them.
    if (row.index == GlobalTable::ChannelIndex) {
        Key_Piano_Module::MIDI_CH = EditorChannel(value, Key_Piano_Module::MIDI_CH);
        Outlets::GlobalsWindow->ShowItem(row.index, value);
        if (MIDI_Module::Win_MIDI_IO == 1) Outlets::GlobalsWindow->ShowSetupChannel(value);
        return;
    }
    switch (row.control) {
    case GlobalTable::Control::Slider: Outlets::GlobalsWindow->ShowSlider(row.index, value, GlobalTable::SliderText(row, value)); break;
    case GlobalTable::Control::PopUp: Outlets::GlobalsWindow->ShowItem(row.index, value); break;
    // Only exactly 1 ticks a box; any other value clears it.
    case GlobalTable::Control::CheckBox: Outlets::GlobalsWindow->ShowTick(row.index, value == 1); break;
    }
}

void Display(const GlobalTable::ModelTable& table) {
    // Fills only while GONOT is set and the window is open; rows not marked visible are left
    // unfilled.
    if (!Declarations::GONOT || !WindowOpen()) return;
    for (const GlobalTable::Row& row : table.rows)
        if (row.visible) Refresh(row, MAIN_PAR[static_cast<std::size_t>(row.index)]);
}

void Send(const GlobalTable::ModelTable& table, int index, int value) {
    const GlobalTable::Row* row = GlobalTable::RowOfIndex(table, index);
    // No row, or a row whose sent number is NoNrpn, sends nothing.
    if (row && row->sent != GlobalTable::NoNrpn) MIDI_Module::Send_NRPN(row->sent, value);
}
}

// For example, 0 gives 0 and 5 gives 4, while 17 or -1 keep current. All channels and channel 1
// both give 0.
int EditorChannel(int value, int current) {
    if (value == 0) return 0;
    if (value >= 1 && value <= GlobalTable::ChannelValueLast) return value - 1;
    return current;
}

GlobalDump::Result Main_Dump(const Bytes& message) {
    // GONOT holds for the whole dump, so storing and displaying send nothing. A bad header returns
    // the result with nothing stored.
    const Declarations::ScopedGonot guard;
    GlobalDump::Result result = GlobalDump::Decode(message);
    if (!result.header) return result;
    std::copy(result.values.begin(), result.values.end(), MAIN_PAR.begin());
    // The window of the chosen model, whichever model sent the dump.
    if (ModuleNew::ZUZIV_MODEL == ModuleNew::ModelDesktop) Display_MainDK();
    else if (ModuleNew::ZUZIV_MODEL == ModuleNew::ModelKeyboard) Display_MainKB();
    return result;
}

// Unlike the Keyboard version, this does not refresh the window while GONOT is set.
void MAIN_ParameterDK(int index, int value) {
    if (!InValues(index)) return;
    MAIN_PAR[static_cast<std::size_t>(index)] = value;
    if (!Declarations::GONOT) Send(GlobalTable::Desktop, index, value);
}

void MAIN_ParameterKB(int index, int value) {
    if (!InValues(index)) return;
    MAIN_PAR[static_cast<std::size_t>(index)] = value;
    // Under GONOT the value came from the instrument, so it goes to the open window instead of
    // out.
    if (Declarations::GONOT) {
        const GlobalTable::Row* row = GlobalTable::RowOfIndex(GlobalTable::Keyboard, index);
        if (row && WindowOpen()) Refresh(*row, value);
    } else {
        Send(GlobalTable::Keyboard, index, value);
    }
}

void MAIN_ParameterMapDK(int nrpn, int value) {
    // Unknown NRPNs are dropped, and so is Balance Tweak, whose received number is NoNrpn.
    const Declarations::ScopedGonot guard;
    const GlobalTable::Row* row = GlobalTable::RowOfReceived(GlobalTable::Desktop, nrpn);
    if (!row) return;
    MAIN_PAR[static_cast<std::size_t>(row->index)] = value;
    if (WindowOpen()) Refresh(*row, value);
}

// Stores through MAIN_ParameterKB, which under the guard refreshes the window instead of sending.
void MAIN_ParameterMapKB(int nrpn, int value) {
    const Declarations::ScopedGonot guard;
    if (const GlobalTable::Row* row = GlobalTable::RowOfReceived(GlobalTable::Keyboard, nrpn))
        MAIN_ParameterKB(row->index, value);
}

void SetMidiChan(int channel) {
    // Accepts values 0 to 16 only, and expects the Keyboard table to have a row for the channel
    // index.
    if (Declarations::GONOT || channel < 0 || channel > GlobalTable::ChannelValueLast) return;
    const int nrpn = GlobalTable::RowOfIndex(GlobalTable::Keyboard, GlobalTable::ChannelIndex)->sent;
    // The old status is taken before MIDI_CH changes; editor channel 2 gives 0xB2.
    const int oldStatus = ControllerStatus + (Key_Piano_Module::MIDI_CH & 0x0F);
    Key_Piano_Module::MIDI_CH = EditorChannel(channel, Key_Piano_Module::MIDI_CH);
    // The instrument still listens on the old channel for the parameter number;
    // the value follows on every channel, so it lands whichever one it takes.
    MIDI_Module::Send_CC(true, oldStatus, NrpnHigh, nrpn >> 7);
    MIDI_Module::Send_CC(true, oldStatus, NrpnLow, nrpn & 0x7F);
    MIDI_Module::Send_CC(true, oldStatus, DataHigh, 0);
    MIDI_Module::Send_CC(true, oldStatus, DataLow, channel);
    // Sends the data entry pair on all 16 statuses, 0xB0 to 0xBF.
    for (int c = 0; c < ChannelCount; ++c) {
        MIDI_Module::Send_CC(true, ControllerStatus + c, DataHigh, 0);
        MIDI_Module::Send_CC(true, ControllerStatus + c, DataLow, channel);
    }
}

void Display_MainDK() { Display(GlobalTable::Desktop); }
void Display_MainKB() { Display(GlobalTable::Keyboard); }

// Zeroes all 51 values; nothing is sent or shown.
void Reset() { MAIN_PAR.fill(0); }
}

// Any non-empty reason is reported, whether or not the values were stored.
void GlobalDumpIntake::Take(const std::vector<std::uint8_t>& message) {
    const GlobalDump::Result result = PGlobals_Module::Main_Dump(message);
    if (!result.reason.empty()) BadMidi::Report(BadMidi::Kind::GlobalDump, result.reason);
}

// Routes by the chosen model; for any other model the NRPN is dropped.
void GlobalParameterIntake::MAIN_ParameterMap(int number, int value) {
    if (ModuleNew::ZUZIV_MODEL == ModuleNew::ModelDesktop) PGlobals_Module::MAIN_ParameterMapDK(number, value);
    else if (ModuleNew::ZUZIV_MODEL == ModuleNew::ModelKeyboard) PGlobals_Module::MAIN_ParameterMapKB(number, value);
}
