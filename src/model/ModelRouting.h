#pragma once
// Where the Desktop and Keyboard numberings differ, as data: one routing engine
// reads the table of the selected model.
#include <array>

namespace InstrumentModel {

// A parameter index with the NRPN number its control sends under.
struct LinkMember {
    int index;
    int nrpn;
};

// One setting of all three envelopes (filter, VCA, envelope 3).
struct EnvelopeSetting {
    std::array<LinkMember, 3> members;
    // Segment of the envelope graph: 0 attack .. 3 release, -1 for none.
    int stage;
};

// Parameter indexes of the sequencer settings.
struct SequencerSettings {
    int tempo;
    int clockDivide;
    int trigger;
    int arpeggiatorSwitch;
    int sequencerSwitch;
    // Destination of track 1; tracks 2-4 follow.
    int firstDestination;
};

// A value-description index that opens the modulation-destination menu, and
// the menu variant it names.
struct DestinationMenuRow {
    int valueDescription;
    int menuFlag;
};

struct ModelRouting {
    int model;
    // Highest sound-editor control the send path shows; the receive path shows 0-110.
    int sendPanelLast;
    // Received NRPN numbers 384..globalLast are global settings.
    int globalLast;
    // A received arpeggiator or sequencer switch turned on switches the other off.
    bool receiveCouplesSwitches;
    // Amount, velocity, delay, attack, decay, sustain, release.
    std::array<EnvelopeSetting, 7> envelopes;
    SequencerSettings sequencer;
    std::array<DestinationMenuRow, 3> destinationMenus;
    // The note value box that anchors the key picker.
    int noteBox;
};

extern const ModelRouting DesktopRouting;
extern const ModelRouting KeyboardRouting;

// Numbers that are the same on both models.
inline constexpr int GlobalFirst = 384;
inline constexpr int SoundPanelLast = 110;
inline constexpr int StepFirst = 120;
inline constexpr int StepLast = 183;
inline constexpr int TempoKnob = 4;
inline constexpr int ClockDivideKnob = 5;
inline constexpr int TriggerKnob = 6;
inline constexpr int SequencerSwitchKnob = 7;
// The two switches as their controls propose them.
inline constexpr int ArpeggiatorSwitchCaption = 101;
inline constexpr int ArpeggiatorSwitchNrpn = 100;
inline constexpr int SequencerSwitchCaption = 102;
inline constexpr int SequencerSwitchNrpn = 101;
// Value-description indexes with a menu of their own.
inline constexpr int AssignCaption = 105;
inline constexpr int NoteCaption = 111;
inline constexpr int ClockCaption = 999;

}
