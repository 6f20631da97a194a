#pragma once
// The instrument's global settings as the editor holds them: one raw value per
// global index, filled from the global dump and from received NRPNs, changed by
// the settings windows and sent back as NRPNs; and the editor's MIDI channel
// that follows the instrument's global channel.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Outlet.h"
#include "globals/GlobalDump.h"
#include "midi/MidiOutlets.h"
#include "params/ParamOutlets.h"

namespace GlobalSettings {
using Bytes = std::vector<std::uint8_t>;

// Raw value per global index 0-50, in the instrument's own units; 0 at start, never saved.
extern std::array<int, 51> Values;

// The open global-settings window of the model, and the MIDI Setup window's
// channel pop-up, as this module fills them. Elements go by global index. The
// module calls these only while the re-entry guard is set and a global-settings
// window is open, so the controls' own handlers send nothing back.
class GlobalsView {
public:
    virtual ~GlobalsView() = default;
    // Slider VS(index) at value, its value text Qsp(index) showing text.
    virtual void ShowSlider(int /*index*/, int /*value*/, const std::string& /*text*/) {}
    // Pop-up qSc(index) at item number item (0 = first); item may lie beyond its items.
    virtual void ShowItem(int /*index*/, int /*item*/) {}
    // Check box qSk(index).
    virtual void ShowTick(int /*index*/, bool /*ticked*/) {}
    // The MIDI Setup window's channel pop-up; called only while that window is open.
    virtual void ShowSetupChannel(int /*item*/) {}
};
// A received global dump, the whole message F0..F7: its values go into Values
// from index 0 on, then the window of the chosen model shows them. Runs with
// the re-entry guard set. A message that is no global dump changes nothing; a
// damaged one gives its complete pairs. The result says what was wrong.
GlobalDump::Result TakeDump(const Bytes& message);

// A change made in the Desktop window (or the MIDI Setup channel on the
// Desktop): stored, and sent as the index's NRPN unless the guard is set.
void SetDesktopValue(int index, int value);
// A Keyboard value: stored; shown in the open window while the guard is set,
// sent as the index's NRPN while it is clear.
void SetKeyboardValue(int index, int value);
// A global NRPN received from the instrument: mapped to its index, stored and
// shown in the open window; numbers the model does not map are dropped. Runs
// with the re-entry guard set, so nothing goes back.
void ReceivedDesktop(int nrpn, int value);
void ReceivedKeyboard(int nrpn, int value);

// The Keyboard's global MIDI channel from the channel pop-up (0 all channels,
// 1-16): NRPN 386 on the editor's old channel, then data entry on all 16
// channels, and the editor's channel follows. Neither Values nor a window
// changes. Anything outside 0-16, or the guard set, sends nothing.
void SetMidiChan(int channel);

// Fill the model's open window from Values and set the editor's channel from
// the global channel; only while the guard is set and a global-settings window is open.
void ShowDesktop();
void ShowKeyboard();

// The editor channel (0-15) for a global channel value: 0 for all channels,
// value - 1 for channels 1-16; any other value keeps current.
int EditorChannel(int value, int current);

void Reset();
}

// The global dump from the dispatcher: decoded and stored; a damaged one is
// reported on the status line ("Bad dump: ...").
class GlobalDumpIntake : public DumpSink {
public:
    void Take(const std::vector<std::uint8_t>& message) override;
};

// Received global NRPNs from the routing, for the model in force.
class GlobalParameterIntake : public ParameterRouting::GlobalParameterSink {
public:
    void MAIN_ParameterMap(int number, int value) override;
};

namespace Outlets {
extern Outlet<GlobalSettings::GlobalsView> GlobalsWindow;
}
