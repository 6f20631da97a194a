#pragma once
// The morph: 101 programs leading from a base program to a target, step s
// moving every byte s per cent of the way, except the bytes kept from the
// base. The arithmetic is fixed (double products and sums rounded one by one,
// the fraction dropped, then the byte's range), so every machine gets the same
// steps. Computes only: the Morpher window sends what it picks.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Zuziv_program.h"

namespace Morphing {
inline constexpr int StepCount = 101;  // steps 0-100 per cent

// The Morpher window's option flags, 1 on; other values count as off.
inline constexpr int PreserveSequencer = 0;
inline constexpr int PreserveModulation = 1;
inline constexpr int PreserveOscillators = 3;
inline constexpr int PreserveControls = 4;
inline constexpr int PreserveFreqTune = 6;
inline constexpr int UseController = 7;  // recorded only; the morph ignores it

// Keep flags by byte index, 1 = taken from the base. Entries 200-399 repeat
// 0-199, so bytes 200-255 follow the flags of bytes 0-55.
using KeepFlags = std::array<int, 401>;

// Bytes that every morph keeps from the base.
inline constexpr std::array<int, 5> AlwaysKept = {100, 101, 117, 118, 119};

// The base ("Get" copies the edit buffer here), the steps of the last morph
// (entries 101-127 stay unused), the option flags and the controller choice.
extern Zuziv_program Base;
extern std::array<Zuziv_program, 128> Steps;
extern std::array<int, 11> OptionFlags;
extern int ControllerNumber;
extern int ControllerChannel;

// Rebuilds entries 0-399 of the keep flags from OptionFlags; entry 400 stays.
void FillKeepFlags(KeepFlags& keep);

// The 101 steps from base to target. A target that is not a whole program
// counts as the base itself; a base that is not whole gives no steps.
std::vector<Zuziv_program> Morph(const Zuziv_program& base, const Zuziv_program& target, const KeepFlags& keep);

// Marks the always-kept bytes, then replaces Steps 0-100 with the steps
// from Base to the target. False, the steps left as they were, without a base.
bool MorphToTarget(KeepFlags& keep, const Zuziv_program& target);

// A row of the Morpher's target list: "B001", two blanks, the name as
// stored. Empty outside the store.
std::string ProgramRow(int bank, int program);
// What is morphed into what: "Pad to -> B001  Lead", the base's name and the
// target's row each without their outer blanks.
std::string MorphLabel(std::string_view baseName, std::string_view targetRow);

void Reset();
}
