/*
 * Keeps the global values array in step with the instrument and its settings windows. Values come
 * in from a dump (TakeDump), from received NRPNs (the Received functions) and from the windows
 * (the Set functions). They go out either as NRPNs, using the row's sent number, or into the
 * window through Refresh. The SuppressSending guard marks changes that came from the instrument,
 * so they are shown but not echoed back, and Display fills a window only under that guard. The two
 * intake classes route dispatcher input by the current model.
 */
#include "globals/GlobalSettings.h"

#include <algorithm>

#include "core/Session.h"
#include "core/SharedState.h"
#include "globals/GlobalTable.h"
#include "midi/BadMidi.h"
#include "midi/Channel.h"
#include "midi/MidiMessages.h"
#include "params/ParameterRouting.h"

namespace Outlets {
Outlet<GlobalSettings::GlobalsView> GlobalsWindow{"global settings window"};
}

namespace GlobalSettings {
std::array<int, 51> Values{};

namespace {

constexpr int ChannelCount = 16;
constexpr int ControllerStatus = 0xB0;
// NRPN number halves, data entry halves.
constexpr int NrpnHigh = 99;
constexpr int NrpnLow = 98;
constexpr int DataHigh = 6;
constexpr int DataLow = 38;

bool InValues(int index) { return index >= 0 && index < static_cast<int>(Values.size()); }

bool WindowOpen() { return SharedState::MainWindowOpen >= 1; }

// Puts one value into its control of the open window; the channel also becomes
// the editor's channel and shows in the MIDI Setup window.
void Refresh(const GlobalTable::Row& row, int value) {
    // The channel row is shown as a pop-up item whatever its control, and it also moves the
    // editor's own channel.
    if (row.index == GlobalTable::ChannelIndex) {
        PlayedNotes::MidiChannel = EditorChannel(value, PlayedNotes::MidiChannel);
        Outlets::GlobalsWindow->ShowItem(row.index, value);
        if (MidiMessages::MidiSetupOpen == 1) Outlets::GlobalsWindow->ShowSetupChannel(value);
        return;
    }
    switch (row.control) {
    case GlobalTable::Control::Slider: Outlets::GlobalsWindow->ShowSlider(row.index, value, GlobalTable::SliderText(row, value)); break;
    case GlobalTable::Control::PopUp: Outlets::GlobalsWindow->ShowItem(row.index, value); break;
    // Only a value of exactly 1 ticks a check box.
    case GlobalTable::Control::CheckBox: Outlets::GlobalsWindow->ShowTick(row.index, value == 1); break;
    }
}

void Display(const GlobalTable::ModelTable& table) {
    if (!Session::SendSuppressed || !WindowOpen()) return;
    // Rows the model hides are skipped, so their values never reach a control.
    for (const GlobalTable::Row& row : table.rows)
        if (row.visible) Refresh(row, Values[static_cast<std::size_t>(row.index)]);
}

void Send(const GlobalTable::ModelTable& table, int index, int value) {
    const GlobalTable::Row* row = GlobalTable::RowOfIndex(table, index);
    // Rows without a sent number, and indices missing from the model's table, send nothing.
    if (row && row->sent != GlobalTable::NoNrpn) MidiMessages::Send_NRPN(row->sent, value);
}
}

int EditorChannel(int value, int current) {
    // Example: value 0 gives 0, value 5 gives 4, and a value past ChannelValueLast leaves current
    // as it was.
    if (value == 0) return 0;
    if (value >= 1 && value <= GlobalTable::ChannelValueLast) return value - 1;
    return current;
}

GlobalDump::Result TakeDump(const Bytes& message) {
    const Session::SuppressSending guard;
    GlobalDump::Result result = GlobalDump::Decode(message);
    if (!result.header) return result;
    // Only as many entries as the dump decoded are overwritten, starting at index 0; a damaged
    // dump leaves the later entries at their old values.
    std::copy(result.values.begin(), result.values.end(), Values.begin());
    // The window of the chosen model, whichever model sent the dump.
    if (InstrumentModel::Current == InstrumentModel::ModelDesktop) ShowDesktop();
    else if (InstrumentModel::Current == InstrumentModel::ModelKeyboard) ShowKeyboard();
    return result;
}

void SetDesktopValue(int index, int value) {
    if (!InValues(index)) return;
    Values[static_cast<std::size_t>(index)] = value;
    // Unlike the Keyboard path, a guarded Desktop change is stored without refreshing the window.
    if (!Session::SendSuppressed) Send(GlobalTable::Desktop, index, value);
}

void SetKeyboardValue(int index, int value) {
    if (!InValues(index)) return;
    Values[static_cast<std::size_t>(index)] = value;
    if (Session::SendSuppressed) {
        const GlobalTable::Row* row = GlobalTable::RowOfIndex(GlobalTable::Keyboard, index);
        if (row && WindowOpen()) Refresh(*row, value);
    } else {
        Send(GlobalTable::Keyboard, index, value);
    }
}

void ReceivedDesktop(int nrpn, int value) {
    const Session::SuppressSending guard;
    const GlobalTable::Row* row = GlobalTable::RowOfReceived(GlobalTable::Desktop, nrpn);
    if (!row) return;
    Values[static_cast<std::size_t>(row->index)] = value;
    if (WindowOpen()) Refresh(*row, value);
}

void ReceivedKeyboard(int nrpn, int value) {
    const Session::SuppressSending guard;
    // Under the guard, SetKeyboardValue takes its refresh branch, so the value is shown rather
    // than sent back.
    if (const GlobalTable::Row* row = GlobalTable::RowOfReceived(GlobalTable::Keyboard, nrpn))
        SetKeyboardValue(row->index, value);
}

void SetMidiChan(int channel) {
    if (Session::SendSuppressed || channel < 0 || channel > GlobalTable::ChannelValueLast) return;
    const int nrpn = GlobalTable::RowOfIndex(GlobalTable::Keyboard, GlobalTable::ChannelIndex)->sent;
    // The old status is taken before the editor's channel changes, because the parameter number
    // must go out on the channel the instrument still uses.
    const int oldStatus = ControllerStatus + (PlayedNotes::MidiChannel & 0x0F);
    PlayedNotes::MidiChannel = EditorChannel(channel, PlayedNotes::MidiChannel);
    // The instrument still listens on the old channel for the parameter number;
    // the value follows on every channel, so it lands whichever one it takes.
    MidiMessages::Send_CC(true, oldStatus, NrpnHigh, nrpn >> 7);
    MidiMessages::Send_CC(true, oldStatus, NrpnLow, nrpn & 0x7F);
    MidiMessages::Send_CC(true, oldStatus, DataHigh, 0);
    MidiMessages::Send_CC(true, oldStatus, DataLow, channel);
    // Data entry repeats on channels 0-15, so 36 controller messages go out in all.
    for (int c = 0; c < ChannelCount; ++c) {
        MidiMessages::Send_CC(true, ControllerStatus + c, DataHigh, 0);
        MidiMessages::Send_CC(true, ControllerStatus + c, DataLow, channel);
    }
}

void ShowDesktop() { Display(GlobalTable::Desktop); }
void ShowKeyboard() { Display(GlobalTable::Keyboard); }

void Reset() { Values.fill(0); }
}

void GlobalDumpIntake::Take(const std::vector<std::uint8_t>& message) {
    const GlobalDump::Result result = GlobalSettings::TakeDump(message);
    // Any reason is reported, including for a message that is no global dump at all; a whole dump
    // reports nothing.
    if (!result.reason.empty()) BadMidi::Report(BadMidi::Kind::GlobalDump, result.reason);
}

void GlobalParameterIntake::MAIN_ParameterMap(int number, int value) {
    // NRPNs are dropped for any other model.
    if (InstrumentModel::Current == InstrumentModel::ModelDesktop) GlobalSettings::ReceivedDesktop(number, value);
    else if (InstrumentModel::Current == InstrumentModel::ModelKeyboard) GlobalSettings::ReceivedKeyboard(number, value);
}
