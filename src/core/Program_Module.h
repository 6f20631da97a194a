#pragma once
// Current bank and program, and the transfer and send modes.

namespace Program_Module {
// Current bank 0-2 (A-C) and program 0-127 within it.
extern int Cur_SBn;
extern int Cur_SPr;
// True while a bank receive or transmit runs: program dumps then fill bank slots.
extern bool Receive_ON;
// Edit-buffer send mode: false sends one dump, true parameter by parameter as NRPN.
extern bool E_FIX;

void Reset();
}
