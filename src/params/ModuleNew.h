#pragma once
// The chosen instrument model, and the one road of every sound-parameter
// change: each change is shown on every display of the parameter, stored in
// the edit buffer and sent as one NRPN; changes received from the instrument
// are shown and stored and never sent back.
#include "params/ParamView.h"

namespace ModuleNew {
// Model codes double as the device byte of the instrument's System Exclusive.
inline constexpr int ModelDesktop = 0x25;
inline constexpr int ModelKeyboard = 0x27;

// 0 until a model is known.
extern int ZUZIV_MODEL;
// Variant of the destination menu about to pop up: 0 for the Desktop's plain
// list, otherwise the clicked control's value-description index.
extern int MenuFlag;
// Linked oscillator and linked envelope editing, set by the panel's two link switches.
extern bool SYNCosc;
extern bool SYNCenv;
// 1 while the section pop-up or the sequencer pop-up follows the routing.
extern int Win_FlashEA;
extern int Win_FlashSQ;

// A change of kind KindMenu is a click on a value box's caption: its value is
// the control's maximum and the value menu chooses the value to route.
inline constexpr int KindValue = 1;
inline constexpr int KindMenu = 99;

// The outlets the routing reaches; a null one is skipped (no display, no
// menu choice, nothing on the wire, globals dropped).
struct Outlets {
    ParamView* view = nullptr;
    ValueChooser* chooser = nullptr;
    NrpnSink* wire = nullptr;
    GlobalParameterSink* globals = nullptr;
};
void Connect(const Outlets& outlets);

// A value proposed by a control, an envelope graph, a sequencer track or the
// step editor. Nothing happens while no model is selected.
void SendParamChange(int kind, int index, int valueDescription, int nrpn, int value);
// Shows, stores and sends one value as it is, without linked editing: the
// road of a program sent parameter by parameter.
void SendParamChangeUnlinked(int index, int valueDescription, int nrpn, int value);

// One change reported by the instrument, by parameter index.
void GetParamChangeDK(int index, int value);
void GetParamChangeKB(int index, int value);

// One received NRPN pair: global settings to the globals, program parameters
// through MapModule::PAMP to the model's receive path; a number the map does
// not hold is dropped. The status line always shows the pair.
void ReceiveNRPN(int number, int value);

// Harmless message of the painted label; it has no effect.
void SendChangeMessage(int index, int code, int x, int y);

void Reset();
}
