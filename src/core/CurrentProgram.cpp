/*
 * Defines the current bank, program and mode flags; Reset zeroes and clears them all.
 */
#include "core/CurrentProgram.h"

namespace CurrentProgram {
int Bank = 0;
int Number = 0;
bool Receiving = false;
bool Transmitting = false;
bool EditSendsNrpn = false;

void Reset() {
    Bank = Number = 0;
    Receiving = Transmitting = EditSendsNrpn = false;
}
}
