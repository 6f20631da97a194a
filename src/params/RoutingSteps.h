#pragma once
// Steps shared by the send paths, the receive paths and linked editing.
// Internal to src/params.
#include "model/ModelRouting.h"
#include "params/PanelView.h"

namespace ParameterRouting {

// Byte index := value in the edit buffer. An index outside the 256-byte block
// stores nothing; a value outside 0-255 is stored as the nearest of the two.
void StoreByte(int index, int value);

// Whether a change goes on the wire while the re-entry guard is set.
enum class Transmission { UnlessGuarded, Always };
void Transmit(int nrpn, int value, Transmission transmission);

// Sound-editor controls 0..panelLast or sequencer steps: the main panel's copy,
// then the pop-up's while it is open; then the byte.
void ShowAndStore(int index, int value, int panelLast);
// Envelope graph stage on the sound panel and the open section pop-up.
void ShowEnvelopeStage(int graph, int stage, int value);
// Sequencer knob on the sequencer panel, and on the open sequencer pop-up when asked.
void ShowKnob(int knob, int value, bool popupToo);
// Key mode of track 0-3 follows its destination value (on for 1, 2 or 3). The
// main track decides; the open pop-up's track follows it when asked.
void FollowKeyMode(int track, int destination, bool popupToo);

// The envelope setting and member that hold a parameter index, if any.
struct EnvelopeHit {
    const InstrumentModel::EnvelopeSetting* setting;
    int member;
};
EnvelopeHit FindEnvelope(const InstrumentModel::ModelRouting& routing, int index);

bool IsLinkedOscillator(int index);
// Linked editing: the whole change for every member of the group.
void SYNC_OSC(int index, int value);
void SYNC_ENV(const InstrumentModel::EnvelopeSetting& setting, int member, int value);

enum class Linking { BySwitches, Off };
// The send path: menu step, linked hand-off, parameter rows, show and store, NRPN.
void Route(const InstrumentModel::ModelRouting& routing, int kind, int index, int valueDescription, int nrpn, int value,
           Linking linking, Transmission transmission);
// The receive path: rows, show and store; it sends nothing of its own.
void Receive(const InstrumentModel::ModelRouting& routing, int index, int value);

enum class Road { Send, Receive };
// The sequencer-settings rows: knobs, the arpeggiator/sequencer exclusion and
// the tracks' key mode. Any other index passes untouched. A switch forced off
// on the send road goes out as the change that forced it does.
void SequencerRow(const InstrumentModel::ModelRouting& routing, int index, int value, Road road, Transmission transmission);

}
