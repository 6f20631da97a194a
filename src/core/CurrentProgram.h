#pragma once
// Current bank and program, and the transfer and send modes. The operations on
// programs that several windows share are in commands/ProgramCommands.h.

namespace CurrentProgram {
// Current bank 0-2 (A-C) and program 0-127 within it.
extern int Bank;
extern int Number;
// True while a bank receive runs: program dumps then fill bank slots.
extern bool Receiving;
// True while a bank transmit runs; received dumps still take the editing road.
extern bool Transmitting;
// Edit-buffer send mode: false sends one dump, true parameter by parameter as NRPN.
extern bool EditSendsNrpn;

void Reset();
}
