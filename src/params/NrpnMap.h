#pragma once
// Received NRPN number -> parameter index for the model in force: the model
// profile's NRPN map, loaded once at start-up and read by the receive road.
#include <array>

struct ModelProfile;

namespace NrpnMap {
// Entry of a number that no control of the model carries.
inline constexpr int NoParameter = -1;
// Only numbers 0..LookedUpLast are looked up; the others are their own index.
inline constexpr int LookedUpLast = 116;

extern std::array<int, 301> ParameterOfNrpn;

// Fills ParameterOfNrpn from the model's profile.
void Load(const ModelProfile& model);

// Every entry back to NoParameter.
void Reset();
}
