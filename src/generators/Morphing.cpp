/*
 * Builds the morph between two programs byte by byte. FillKeepFlags turns the option flags into
 * per-byte keep flags, Morph makes the 101 interpolated programs, and MorphToTarget stores them in
 * Steps, starting from Base. Base, Steps, OptionFlags and the controller choice are module state
 * shared with the Morpher window, and Reset clears all of it. The label functions are text helpers
 * for that window.
 */
#include "generators/Morphing.h"

#include <algorithm>
#include <cstddef>

#include "core/SharedState.h"
#include "generators/GeneticsLists.h"

namespace Morphing {
Zuziv_program Base;
std::array<Zuziv_program, 128> Steps;
std::array<int, 11> OptionFlags{};
int ControllerNumber = 0;
int ControllerChannel = 0;

namespace {
struct Span {
    int first;
    int last;  // included
};
// One option and the byte ranges it keeps from the base. Spans may overlap, as 0-1 lies inside
// 0-14, which just marks the same bytes twice.
struct Option {
    int flag;
    std::vector<Span> bytes;
};

// In the order they are applied; the byte sets are the same on both models.
const std::array<Option, 5>& Options() {
    static const std::array<Option, 5> options = {{
        {PreserveSequencer, {{99, 104}, {120, 183}}},
        {PreserveFreqTune, {{0, 1}, {6, 7}}},
        {PreserveOscillators, {{0, 14}, {17, 17}}},
        {PreserveModulation, {{70, 81}}},
        {PreserveControls, {{82, 94}}},
    }};
    return options;
}
}

void FillKeepFlags(KeepFlags& keep) {
    std::array<int, 401> work{};
    for (const Option& option : Options()) {
        if (OptionFlags[static_cast<std::size_t>(option.flag)] != 1) continue;
        for (const Span& span : option.bytes)
            for (int i = span.first; i <= span.last; ++i) work[static_cast<std::size_t>(i)] = 1;
    }
    // Bytes 0-199 are copied into both halves, so keep[205] equals keep[5]; entry 400 is never
    // written.
    for (std::size_t i = 0; i < 200; ++i) {
        keep[i] = work[i];
        keep[i + 200] = work[i];
    }
}

std::vector<Zuziv_program> Morph(const Zuziv_program& base, const Zuziv_program& target, const KeepFlags& keep) {
    std::vector<Zuziv_program> steps;
    if (!base.OK()) return steps;
    const std::vector<std::uint8_t>& b = base.Data();
    const std::vector<std::uint8_t>& t = target.OK() ? target.Data() : b;
    steps.reserve(StepCount);
    for (int s = 0; s < StepCount; ++s) {
        std::vector<std::uint8_t> row = b;
        // Step s moves s/100 of the way, so step 0 is the base itself and step 100 is the target,
        // apart from kept bytes and the range limits.
        const double f = static_cast<double>(s) / 100.0;
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (keep[i] != 0) continue;
            // Product and sum rounded separately; the build forbids fusing them.
            const double moved = static_cast<double>(static_cast<int>(t[i]) - static_cast<int>(b[i])) * f;
            // Example: base 50, target 10 and step 25 give moved -10 and x 40. Base 0, target 3
            // and step 50 give 1.5, which is stored as 1.
            const double x = static_cast<double>(b[i]) + moved;
            int r = static_cast<int>(x);  // the fraction dropped; x is never negative
            if (r > SharedState::ParameterMax[i]) r = SharedState::ParameterMax[i];
            if (r < SharedState::ParameterMin[i]) r = SharedState::ParameterMin[i];
            row[i] = static_cast<std::uint8_t>(std::clamp(r, 0, 255));
        }
        Zuziv_program step;
        step.SetData(row);
        steps.push_back(std::move(step));
    }
    return steps;
}

bool MorphToTarget(KeepFlags& keep, const Zuziv_program& target) {
    // The always-kept bytes stay set in the caller's flags after the call.
    for (int i : AlwaysKept) keep[static_cast<std::size_t>(i)] = 1;
    std::vector<Zuziv_program> steps = Morph(Base, target, keep);
    // Morph returns no steps only when Base is not whole, so Steps is left untouched in that case.
    if (steps.size() != StepCount) return false;
    std::move(steps.begin(), steps.end(), Steps.begin());
    return true;
}

std::string ProgramRow(int bank, int program) {
    if (!SharedState::InStore(bank, program)) return {};
    return GeneticsLists::SlotNumber(bank, program) + "  " + SharedState::Slot(bank, program).Name();
}

namespace {
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // Once a non-blank character exists, find_last_not_of also finds one, so the length is at
    // least 1; "  Pad " gives "Pad".
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
}

std::string MorphLabel(std::string_view baseName, std::string_view targetRow) {
    return std::string(Trimmed(baseName)) + " to -> " + std::string(Trimmed(targetRow));
}

void Reset() {
    Base = {};
    Steps.fill({});
    OptionFlags.fill(0);
    ControllerNumber = 0;
    ControllerChannel = 0;
}
}
