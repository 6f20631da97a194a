#pragma once
// What the parameter routing reaches outside the logic layer: the panels that
// show a parameter, the value menus and key picker, the wire, and the global
// settings. The UI implements these at start-up; tests record the calls.
#include <array>
#include <string>

namespace ModuleNew {

// Every display exists twice: the main window's copy and the pop-up's copy
// (the section pop-up for sound-editor controls and envelope graphs, the
// sequencer pop-up for sequencer knobs, tracks and steps).
enum class Panel { Main, Popup };

// The main window's place on screen, its zoom, and one sound-editor control's
// rectangle inside the panel, already multiplied by the zoom.
struct ControlPlace {
    int windowLeft = 0;
    int windowTop = 0;
    double zoom = 1.0;
    int left = 0;
    int top = 0;
    int height = 0;
};

// Every call shows a value and proposes nothing back to the routing.
class ParamView {
public:
    virtual ~ParamView() = default;
    // Sound-editor control 0-110.
    virtual void Par_SetValue(Panel panel, int control, int value) = 0;
    // Envelope graph 0 filter, 1 VCA, 2 envelope 3; stage 0 attack .. 3 release.
    virtual void Env_SetValue(Panel panel, int graph, int stage, int value) = 0;
    // Sequencer-panel knob 0-7.
    virtual void SeqKnob_SetValue(Panel panel, int knob, int value) = 0;
    // Sequencer step 0-63 (16 x track + step).
    virtual void Seq_SetValue(Panel panel, int step, int value) = 0;
    // Track 0-3 labels its steps as notes while in key mode.
    virtual bool KeyMode(Panel panel, int track) const = 0;
    virtual void SetKeyMode(Panel panel, int track, bool on) = 0;
    virtual std::array<int, 16> TrackValues(Panel panel, int track) const = 0;
    // Shows all 16 steps of a track again.
    virtual void SetTrackValues(Panel panel, int track, const std::array<int, 16>& values) = 0;
    virtual void RefreshSeq(Panel panel, int track) = 0;
    // The main window's status line.
    virtual void ShowStatus(const std::string& text) = 0;
    virtual ControlPlace MainControlPlace(int control) const = 0;
};

// The modal value menus and the key picker. A menu returns the chosen value,
// or a negative number when it was dismissed.
class ValueChooser {
public:
    virtual ~ValueChooser() = default;
    // The variant of the list is named by ModuleNew::MenuFlag.
    virtual int DestinationMenu() = 0;
    virtual int AssignMenu() = 0;
    virtual int ClockMenu() = 0;
    // One item per value 0..maximum captioned by the value-description index.
    virtual int ParameterMenus(int valueDescription, int maximum) = 0;
    // Opens the key picker at a screen position for a parameter index or step
    // (120 and up) and returns at once; a chosen key arrives as a new change.
    virtual void ShowKeyPicker(int left, int top, int target) = 0;
};

// One NRPN parameter change to the instrument, on the global channel.
class NrpnSink {
public:
    virtual ~NrpnSink() = default;
    virtual void Send_NRPN(int parameter, int value) = 0;
};

// Received NRPN numbers of the instrument's global settings.
class GlobalParameterSink {
public:
    virtual ~GlobalParameterSink() = default;
    virtual void MAIN_ParameterMap(int number, int value) = 0;
};

}
