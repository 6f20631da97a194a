#pragma once
// Current bank and program, the transfer and send modes, and the operations
// the program lists of several windows share: selecting a program on the
// instrument, the rows of the bank lists, the drag list, sending a program
// parameter by parameter, and the intake of received program dumps.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Zuziv_program.h"

namespace Program_Module {
// Current bank 0-2 (A-C) and program 0-127 within it.
extern int Cur_SBn;
extern int Cur_SPr;
// True while a bank receive runs: program dumps then fill bank slots.
extern bool Receive_ON;
// True while a bank transmit runs; received dumps still take the editing road.
extern bool Transmit_ON;
// Edit-buffer send mode: false sends one dump, true parameter by parameter as NRPN.
extern bool E_FIX;

// --- selection and lists ---
// Makes (bank, program) current and selects its row in the "Program Banks"
// lists; unless the re-entry guard is set, also selects it on the instrument
// (bank select, program change), shows it on the status line and requests its
// dump. Program -1 (a list without a selection) does nothing; so does a bank
// or program outside the store.
void SelectPrg(int bank, int program);
// Rewrites one slot's name and category in the open bank lists.
void BankList(int bank, int slot);
// Rewrites one slot's row in the offline-bank list from that offline bank;
// its callers pass the bank on show. An empty slot writes nothing.
void PhanList(int bank, int slot);
// Fills bank 0-2 with 128 separate copies of the model's initial program;
// with refresh its rows are rewritten. Nothing is sent.
void initial_PRG_bank(int bank, bool refresh);
// Appends a copy of the program to the drag list (Declaration_Module::drag_prg,
// emptied by the handler that starts a drag); false, unchanged, without one.
bool DragProgram(const Zuziv_program* program);
// Sends the program's bytes first..last that have a parameter on the
// instrument, in index order: the panel parameters 0-110 (clamped to their
// control's range, only those with an NRPN) and the sequencer steps 120-183
// (their NRPN is their index). Each is stored in the edit buffer as sent.
void Send_Param_Bulk(const Zuziv_program& program, int first, int last);
// Pops up a menu of the items ("-" is a separator) at a screen position and
// returns the chosen item's position, or -1.
int PopMenu(const std::vector<std::string>& items, int x, int y);

// --- dump intake ---
// One complete received program dump (300 bytes) or edit-buffer dump (298
// bytes), F0 to F7, of the Desktop or the Keyboard; the caller holds the
// re-entry guard. Outside a receive it becomes the edit buffer (a program
// dump also its bank slot and the current program); during a receive a
// program dump fills its slot and drives the receive.
void Sound_DumpDK(const std::vector<std::uint8_t>& message);
void Sound_DumpKB(const std::vector<std::uint8_t>& message);

void Reset();
}
