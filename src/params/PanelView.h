#pragma once
// Everything that shows parameter values: the main window's sound editor and
// sequencer panels and their pop-ups, behind one interface. A panel registers
// while it is open; the routing and the program display reach the open ones.
#include <array>
#include <string>

namespace ParameterRouting {

enum class Panel { Sound, SoundPopup, Sequencer, SequencerPopup };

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

// Every call shows a value and proposes nothing back to the routing. A panel
// implements what it shows; the rest does nothing.
class PanelView {
public:
    virtual ~PanelView() = default;
    // The program's name, category and number ("A:001").
    virtual void SetLabels(const std::string& /*name*/, const std::string& /*category*/,
                           const std::string& /*number*/) {}
    // Sound-editor control 0-110.
    virtual void Par_SetValue(int /*control*/, int /*value*/) {}
    // Envelope graph 0 filter, 1 VCA, 2 envelope 3; stage 0 attack .. 3 release.
    virtual void Env_SetValue(int /*graph*/, int /*stage*/, int /*value*/) {}
    // All four stages of a graph, drawn once.
    virtual void SetEnvelope(int /*graph*/, const std::array<int, 4>& /*stages*/) {}
    // Sequencer knob 0-7: 0-3 the track destinations, 4 tempo, 5 clock divide, 6 trigger, 7 on/off.
    virtual void SeqKnob_SetValue(int /*knob*/, int /*value*/) {}
    // Sequencer step 0-63 (16 x track + step).
    virtual void Seq_SetValue(int /*step*/, int /*value*/) {}
    // Track 0-3 labels its steps as notes while in key mode.
    virtual bool KeyMode(int /*track*/) const { return false; }
    virtual void SetKeyMode(int /*track*/, bool /*on*/) {}
    virtual std::array<int, 16> TrackValues(int /*track*/) const { return {}; }
    // Shows all 16 steps of a track again.
    virtual void SetTrackValues(int /*track*/, const std::array<int, 16>& /*values*/) {}
    virtual void RefreshSeq(int /*track*/) {}
    // Where a sound-editor control is on screen.
    virtual ControlPlace Place(int /*control*/) const { return {}; }
};

// The open panels, one per role.
namespace Panels {
// The panel now shows its role's values; it replaces whichever panel had the role.
void Open(Panel role, PanelView& panel);
// Only while the panel still holds the role.
void Close(Panel role, const PanelView& panel);
bool IsOpen(Panel role);
// The open panel of a role, or one that shows nothing.
PanelView& Of(Panel role);
void CloseAll();
}

}
