#pragma once
// The operations the program lists of several windows share: selecting a
// program on the instrument, the rows of the bank lists, the drag list, and
// sending a program parameter by parameter.
#include <string>
#include <vector>

#include "core/Zuziv_program.h"

namespace ProgramCommands {
// Makes (bank, program) current and selects its row in the "Program Banks"
// lists; unless the re-entry guard is set, also selects it on the instrument
// (bank select, program change), shows it on the status line and requests its
// dump. Program -1 (a list without a selection) does nothing; so does a bank
// or program outside the store.
void SelectProgram(int bank, int program);
// Rewrites one slot's name and category in the open bank lists.
void BankList(int bank, int slot);
// Rewrites one slot's row in the offline-bank list from that offline bank;
// its callers pass the bank on show. An empty slot writes nothing.
void PhanList(int bank, int slot);
// Fills bank 0-2 with 128 separate copies of the model's initial program;
// with refresh its rows are rewritten. Nothing is sent.
void InitializeBank(int bank, bool refresh);
// Appends a copy of the program to the drag list (SharedState::DragList,
// emptied by the handler that starts a drag); false, unchanged, without one.
bool DragProgram(const Zuziv_program* program);
// Sends the program's bytes first..last that have a parameter on the
// instrument, in index order: the panel parameters 0-110 (clamped to their
// control's range, only those with an NRPN) and the sequencer steps 120-183
// (their NRPN is their index). Each is stored in the edit buffer as sent, and
// sent whatever the re-entry guard's state.
void Send_Param_Bulk(const Zuziv_program& program, int first, int last);
// Pops up a menu of the items ("-" is a separator) at a screen position and
// returns the chosen item's position, or -1.
int PopMenu(const std::vector<std::string>& items, int x, int y);
}
