/*
 * Holds the shared note-on velocity; Reset puts it back to its start-up value of 100.
 */
#include "keyboards/NoteVelocity.h"

namespace PlayedNotes {
int Velocity = 100;

void Reset() { Velocity = 100; }
}
