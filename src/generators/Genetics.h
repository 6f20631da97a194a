#pragma once
// Breeding: 128 offspring from two parent programs. Each offspring starts as a
// copy of parent 1; every parameter 0-199 that is not excluded is then mixed,
// morphed, mutated or drawn at random and kept within its range
// (SharedState::ParameterMin / ParameterMax). Draws come from Random::Current(),
// offspring by offspring and within one in ascending index order.
#include <array>
#include <vector>

#include "core/Zuziv_program.h"

namespace Genetics {
inline constexpr int BredCount = 200;  // bytes 0-199; 200-255 always stay parent 1's
inline constexpr int OffspringCount = 128;
inline constexpr int GroupCount = 19;

// The breeding buttons "Mix", "Morph", "Mutate", "Random", by button index.
enum Mode : int { Mix = 0, Morph = 1, Mutate = 2, RandomValue = 3 };

// True where a parameter is not bred and keeps parent 1's value.
using Exclusions = std::array<bool, BredCount>;

// Parameters that no run breeds, whatever the user excluded.
inline constexpr std::array<int, 5> AlwaysExcluded = {100, 101, 117, 118, 119};

// The parameter indexes of exclusion group 0-18 on the model (Desktop or
// Keyboard code), ascending; empty for any other model or group.
std::vector<int> GroupIndexes(int model, int group);

// Sets the flags of the group's members to the box's value and returns the
// members, whose check marks follow their flags. Other flags stay.
std::vector<int> ExcludeParameters(int model, int group, bool excluded, Exclusions& flags);

// Excludes the always-excluded parameters; every run does this first.
void MarkAlwaysExcluded(Exclusions& flags);

// The 128 offspring of one run. Empty when a parent is not a whole 256-byte
// program or the mode is none of the four.
std::vector<Zuziv_program> Offspring(int mode, const Exclusions& flags, const Zuziv_program& parent1,
                                     const Zuziv_program& parent2);

// One breeding run: marks the always-excluded flags, then replaces all of
// SharedState::Offspring with new offspring. False, and the offspring
// left as they were, when nothing could be bred.
bool Breed(int mode, Exclusions& flags, const Zuziv_program& parent1, const Zuziv_program& parent2);
}
