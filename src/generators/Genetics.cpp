/*
 * Defines which parameter indexes each exclusion group covers on the two instrument models, and
 * breeds new programs from two parents. GroupsFor picks a model's table. GroupIndexes expands a
 * group's runs into indexes, and ExcludeParameters writes them into the caller's flags. Breed
 * first marks the always-excluded flags in those same flags, then Offspring builds 128 children
 * byte by byte. Only when the count matches does Breed move them into SharedState::Offspring. The
 * morph mode uses the child's index as its step, so the children form a ramp from parent 1 toward
 * parent 2.
 */
#include "generators/Genetics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/Random.h"
#include "core/SharedState.h"
#include "params/ParameterRouting.h"

namespace Genetics {
namespace {
struct Span {
    // First index of the run, included.
    int first;
    int last;  // included; below first for none
};
// A group is one run of indexes, sometimes with a second one.
struct Group {
    Span main;
    // The default {0, -1} is an empty run, so a group without a second run adds nothing.
    Span extra = {0, -1};
};

// Indexed by exclusion group 0-18, the order of the window's boxes. Indexes outside every run,
// such as 15, 16, 18, 19 and 109-119 here, can be excluded only one by one in the grid.
constexpr std::array<Group, GroupCount> DesktopGroups = {{
    {{0, 14}, {17, 17}},  // OSC 1-2
    {{20, 31}},           // FILTER ENVELOPE
    {{32, 40}},           // VCA ENVELOPE
    {{41, 45}},           // LFO 1
    {{46, 50}},           // LFO 2
    {{51, 55}},           // LFO 3
    {{56, 60}},           // LFO 4
    {{61, 69}},           // ENVELOPE 3
    {{70, 81}},           // MODULATION
    {{82, 91}},           // MOD CONTROLS
    {{95, 100}},          // CLOCK/TEMPO
    {{101, 104}},         // SEQUENCE MOD
    {{105, 108}},         // PARAM KNOBS
    {{92, 94}},           // PUSH BUTTON
    {{120, 135}},         // SEQUENCER 1-4
    {{136, 151}},
    {{152, 167}},
    {{168, 183}},
    {{184, 199}},  // PROGRAM NAME
}};

// From the VCA envelope on, indexes sit one higher than on the Desktop (32-41 against 32-40), and
// the tempo runs come after the button runs.
constexpr std::array<Group, GroupCount> KeyboardGroups = {{
    {{0, 14}, {17, 17}},
    {{20, 31}},
    {{32, 41}},
    {{42, 46}},
    {{47, 51}},
    {{52, 56}},
    {{57, 61}},
    {{62, 70}},
    {{71, 82}},
    {{83, 92}},
    {{101, 106}},
    {{107, 110}},
    {{93, 95}},  // UNISON
    {{96, 98}},
    {{120, 135}},
    {{136, 151}},
    {{152, 167}},
    {{168, 183}},
    {{184, 199}},
}};

const std::array<Group, GroupCount>* GroupsFor(int model) {
    if (model == InstrumentModel::ModelDesktop) return &DesktopGroups;
    if (model == InstrumentModel::ModelKeyboard) return &KeyboardGroups;
    // Any other model has no groups, so GroupIndexes returns nothing for it.
    return nullptr;
}

// Upper bound first, so a range whose minimum exceeds its maximum gives the minimum.
int Clamp(int value, std::size_t index) {
    if (value > SharedState::ParameterMax[index]) value = SharedState::ParameterMax[index];
    // With min 10 and max 5, a value of 7 becomes 5 and then 10, so the minimum wins.
    if (value < SharedState::ParameterMin[index]) value = SharedState::ParameterMin[index];
    return value;
}

// The morph's step k of 127, rounded toward minus infinity. The double
// product gives the exact floor for every pair of byte values.
int MorphValue(int from, int to, int k) {
    const double fraction = static_cast<double>(k) / 127.0;
    // Step 0 gives from and step 127 gives to. From 10 to 3 at step 64: -7 × 64/127 ≈ -3.53, whose
    // floor is -4, giving 6.
    return from + static_cast<int>(std::floor(static_cast<double>(to - from) * fraction));
}
}

std::vector<int> GroupIndexes(int model, int group) {
    std::vector<int> indexes;
    const auto* groups = GroupsFor(model);
    // An unknown model or a group outside 0-18 yields an empty list and changes nothing.
    if (!groups || group < 0 || group >= GroupCount) return indexes;
    const Group& g = (*groups)[static_cast<std::size_t>(group)];
    // The main run comes first, then the extra run: the OSC group gives 0-14 and then 17, 16
    // indexes in all.
    for (const Span& span : {g.main, g.extra})
        for (int i = span.first; i <= span.last; ++i) indexes.push_back(i);
    return indexes;
}

std::vector<int> ExcludeParameters(int model, int group, bool excluded, Exclusions& flags) {
    std::vector<int> members = GroupIndexes(model, group);
    // Only the group's members are written; flags set by other groups or grid clicks stay.
    for (int i : members) flags[static_cast<std::size_t>(i)] = excluded;
    return members;
}

void MarkAlwaysExcluded(Exclusions& flags) {
    for (int i : AlwaysExcluded) flags[static_cast<std::size_t>(i)] = true;
}

std::vector<Zuziv_program> Offspring(int mode, const Exclusions& flags, const Zuziv_program& parent1,
                                     const Zuziv_program& parent2) {
    std::vector<Zuziv_program> kids;
    // Nothing is bred unless both parents are OK and the mode is one of the four.
    if (!parent1.OK() || !parent2.OK() || mode < Mix || mode > RandomValue) return kids;
    const std::vector<std::uint8_t>& p1 = parent1.Data();
    const std::vector<std::uint8_t>& p2 = parent2.Data();
    kids.reserve(OffspringCount);
    for (int k = 0; k < OffspringCount; ++k) {
        // Each child starts as parent 1, which keeps excluded bytes and bytes 200-255 as parent
        // 1's.
        std::vector<std::uint8_t> child = p1;
        for (std::size_t i = 0; i < BredCount; ++i) {
            if (flags[i]) continue;
            int value = p1[i];
            switch (mode) {
            case Mix:
            case Mutate:  // parent 1 + Floor(chosen - parent 1): the chosen parent's value
                // One coin per byte: 0 takes parent 1's value, 1 takes parent 2's.
                value = Random::InRange(0, 1) == 0 ? p1[i] : p2[i];
                break;
            case Morph:
                // k is the child's index, so child 0 equals parent 1 and child 127 equals parent 2
                // on every bred byte.
                value = MorphValue(p1[i], p2[i], k);
                break;
            case RandomValue:
                // Ordering the bounds keeps the draw valid for an inverted range; Clamp then turns
                // such a draw into the minimum.
                value = Random::InRange(std::min(SharedState::ParameterMin[i], SharedState::ParameterMax[i]),
                                        std::max(SharedState::ParameterMin[i], SharedState::ParameterMax[i]));
                break;
            }
            // Clamp keeps the parameter range; the second clamp keeps the byte range, for limits
            // outside 0-255.
            child[i] = static_cast<std::uint8_t>(std::clamp(Clamp(value, i), 0, 255));
        }
        Zuziv_program kid;
        kid.SetData(child);
        kids.push_back(std::move(kid));
    }
    return kids;
}

bool Breed(int mode, Exclusions& flags, const Zuziv_program& parent1, const Zuziv_program& parent2) {
    // The flags are the caller's own, so the always-excluded marks stay set after the run.
    MarkAlwaysExcluded(flags);
    std::vector<Zuziv_program> kids = Offspring(mode, flags, parent1, parent2);
    // If the counts differ, which includes an empty result, SharedState::Offspring is left as it
    // was.
    if (kids.size() != SharedState::Offspring.size()) return false;
    std::move(kids.begin(), kids.end(), SharedState::Offspring.begin());
    return true;
}
}
