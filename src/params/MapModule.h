#pragma once
// Received NRPN number -> parameter index, the inverse of the selected model's
// control numbering. Filled once at start-up, read by the receive road.
#include <array>

namespace MapModule {
// Entry of a number that no control of the model carries.
inline constexpr int NoParameter = -1;
// Only numbers 0..LookedUpLast are looked up; the others are their own index.
inline constexpr int LookedUpLast = 116;

extern std::array<int, 301> PAMP;

// Fill PAMP for the Desktop or the Keyboard. Where two controls carry one
// number, the higher index wins.
void ZuzPamDK();
void ZuzPamKB();

// Every entry back to NoParameter.
void Reset();
}
