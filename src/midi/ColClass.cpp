#include "midi/ColClass.h"

void ColClass::Add(int parameter, int value) { pairs_.push_back({parameter, value}); }

void ColClass::Remove() {
    if (!pairs_.empty()) pairs_.pop_front();
}
