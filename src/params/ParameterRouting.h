#pragma once
// The one road of every sound-parameter change: each change is shown on every
// open panel of the parameter, stored in the edit buffer and sent as one NRPN;
// changes received from the instrument are shown and stored and never sent back.
// The model in force is InstrumentModel::Current (model/Model.h).
#include "model/InstrumentModel.h"
#include "params/PanelView.h"
#include "params/ParamOutlets.h"

namespace ParameterRouting {
// Variant of the destination menu about to pop up: 0 for the Desktop's plain
// list, otherwise the clicked control's value-description index.
extern int MenuFlag;
// Linked oscillator and linked envelope editing, set by the panel's two link switches.
extern bool SYNCosc;
extern bool SYNCenv;

// A change of kind KindMenu is a click on a value box's caption: its value is
// the control's maximum and the value menu chooses the value to route.
inline constexpr int KindValue = 1;
inline constexpr int KindMenu = 99;

// A value proposed by a control, an envelope graph, a sequencer track or the
// step editor. Nothing happens while no model is selected.
void SendParamChange(int kind, int index, int valueDescription, int nrpn, int value);
// Shows, stores and sends one value as it is, without linked editing: the road
// of a whole program sent parameter by parameter. It is sent whatever the
// re-entry guard's state, since the program is what the user asked to send.
void SendParamChangeUnlinked(int index, int valueDescription, int nrpn, int value);

// One change reported by the instrument, by parameter index, for the model in force.
void GetParamChange(int index, int value);

// One received NRPN pair: global settings to the globals, program parameters
// through NrpnMap::ParameterOfNrpn to the receive path; a number the map does not hold
// is dropped. The status line always shows the pair.
void ReceiveNRPN(int number, int value);

// Harmless message of the painted label; it has no effect.
void SendChangeMessage(int index, int code, int x, int y);

void Reset();
}
