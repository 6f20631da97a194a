#pragma once
// Shared program store, clipboard, drag list, parameter tables and window flags.
// Every slot holds its own program: storing anywhere copies.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Zuziv_program.h"

namespace Declaration_Module {
inline constexpr int BankCount = 3;
inline constexpr int ProgramsPerBank = 128;

// The instrument's banks A-C in memory, by (bank 0-2, program 0-127).
extern std::array<std::array<Zuziv_program, ProgramsPerBank>, BankCount> EVL_PROG;
// True for a bank 0-2 and a program 0-127: a slot of EVL_PROG.
constexpr bool InStore(int bank, int program) {
    return bank >= 0 && bank < BankCount && program >= 0 && program < ProgramsPerBank;
}
// The slot of EVL_PROG; callers check InStore first.
inline Zuziv_program& Slot(int bank, int program) {
    return EVL_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)];
}
// The edit buffer: one object for the whole run, only its contents change.
extern Zuziv_program EVL_EDIT;

// Clipboard shared by every program list; its size is the number of copied programs.
extern std::vector<Zuziv_program> COPY_PRG;
// Copies of the programs being dragged between lists.
extern std::vector<Zuziv_program> drag_prg;
// Offspring of the last genetics run, and the top offspring kept across runs.
extern std::array<Zuziv_program, 128> MW_Kid;
extern std::vector<Zuziv_program> TopKids;

// Label, range and group caption per parameter index, and MIDI controller names.
extern std::array<std::string, 201> SndLab;
extern std::array<std::string, 21> SndGroup;
extern std::array<int, 401> sp_min;
extern std::array<int, 401> sp_max;
extern std::array<std::string, 128> CCCol;

// The System Exclusive message built last (request or dump).
extern std::vector<std::uint8_t> MIDIOutXBuffer;
// Answer of the shared message window: 1 OK or yes, 2 no, 0 cancel.
extern int OKSelect;
// Display flag passed when a program chosen in a list is sent.
extern bool LIVEEDIT;
// Result a handler keeps only for a moment (adding to the drag list, some writes).
extern bool BULL;
// Interval settings of the bank receive and transmit windows.
extern int TimeIntRP;
extern int TimeIntTP;
extern std::string CubasePatchFileName;
extern std::string CakePatchFileName;

// Window state: 1 while the window is open (or, where noted by its owner, once opened).
extern int win_PRX;
extern int Win_Lib;
extern int Win_GENE;
extern int Win_Open_SN;
extern int Win_Main;
extern int Win_split;
extern int SeqFun_Win;
// Window transparency in per cent by window number.
extern std::array<int, 51> TransPar;
// Bank and program of the row the "Program Banks" contextual menu acts on.
extern int MenuBankNo;
extern int MenuProgNo;
// Draw mode of the sequencer panel's Sliders/Pen menu.
extern int GrMode;

// Every property back to its start value.
void Reset();
}
