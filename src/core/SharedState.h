#pragma once
// Shared program store, clipboard, drag list, parameter tables and window flags.
// Every slot holds its own program: storing anywhere copies.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Zuziv_program.h"

namespace SharedState {
inline constexpr int BankCount = 3;
inline constexpr int ProgramsPerBank = 128;

// The instrument's banks A-C in memory, by (bank 0-2, program 0-127).
extern std::array<std::array<Zuziv_program, ProgramsPerBank>, BankCount> Banks;
// True for a bank 0-2 and a program 0-127: a slot of Banks.
constexpr bool InStore(int bank, int program) {
    return bank >= 0 && bank < BankCount && program >= 0 && program < ProgramsPerBank;
}
// The slot of Banks; callers check InStore first.
inline Zuziv_program& Slot(int bank, int program) {
    return Banks[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)];
}
// The edit buffer: one object for the whole run, only its contents change.
extern Zuziv_program EditBuffer;

// Clipboard shared by every program list; its size is the number of copied programs.
extern std::vector<Zuziv_program> Clipboard;
// Copies of the programs being dragged between lists.
extern std::vector<Zuziv_program> DragList;
// Offspring of the last genetics run, and the top offspring kept across runs.
extern std::array<Zuziv_program, 128> Offspring;
extern std::vector<Zuziv_program> TopOffspring;

// Label, range and group caption per parameter index, and MIDI controller names.
extern std::array<std::string, 201> ParameterLabels;
extern std::array<std::string, 21> GroupCaptions;
extern std::array<int, 401> ParameterMin;
extern std::array<int, 401> ParameterMax;
extern std::array<std::string, 128> ControllerNames;

// The System Exclusive message built last (request or dump).
extern std::vector<std::uint8_t> LastSysexBuilt;
// Answer of the shared message window: 1 OK or yes, 2 no, 0 cancel.
extern int LastAnswer;
// Display flag passed when a program chosen in a list is sent.
extern bool ShowSentProgram;
// Result a handler keeps only for a moment (adding to the drag list, some writes).
extern bool LastResult;
// Interval settings of the bank receive and transmit windows.
extern int ReceiveInterval;
extern int TransmitInterval;
extern std::string CubasePatchFileName;
extern std::string CakePatchFileName;

// Window state: 1 while the window is open (or, where noted by its owner, once opened).
extern int ProgramBanksOpen;
extern int BankManagerOpen;
extern int GeneticsOpen;
extern int SnapshotsOpen;
extern int MainWindowOpen;
extern int KeyPickerOpen;
extern int SequencerFunctionsOpen;
// Window transparency in per cent by window number.
extern std::array<int, 51> WindowTransparency;
// Bank and program of the row the "Program Banks" contextual menu acts on.
extern int MenuRowBank;
extern int MenuRowProgram;
// Draw mode of the sequencer panel's Sliders/Pen menu.
extern int SequencerDrawMode;

// Every property back to its start value.
void Reset();
}
