#pragma once
// Current bank and program, and the transfer and send modes. The operations on
// programs that several windows share are in commands/ProgramCommands.h.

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

void Reset();
}
