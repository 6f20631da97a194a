/*
 * Reports are appended at the back, and Remove takes the oldest from the front; Remove does
 * nothing on an empty queue.
 */
#include "midi/ColClass.h"

void ColClass::Add(int parameter, int value) { entries_.push_back({parameter, value, false}); }

void ColClass::AddProgramChange(int bank, int program) { entries_.push_back({bank, program, true}); }

void ColClass::Remove() {
    if (!entries_.empty()) entries_.pop_front();
}
