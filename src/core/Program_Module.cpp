/*
 * Defines the current slot and the receive, transmit and send-mode flags; Reset clears them all.
 */
#include "core/Program_Module.h"

namespace Program_Module {
int Cur_SBn = 0;
int Cur_SPr = 0;
bool Receive_ON = false;
bool Transmit_ON = false;
bool E_FIX = false;

void Reset() {
    Cur_SBn = Cur_SPr = 0;
    Receive_ON = Transmit_ON = E_FIX = false;
}
}
