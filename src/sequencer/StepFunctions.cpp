/*
 * Implements the step functions over shared state: the chosen track and range, the undo stack and
 * the copy buffer live in namespace globals. Every operation reads step values through StepValue
 * and writes them one at a time through ChangeStep, which clamps and sends a parameter change.
 * Chords and functions first store the whole track with PushUndo; MoveTo does not, and instead
 * counts the rotation already applied in moveApplied, which SetFrom, SetTo, FunctionsClosed and
 * Reset set back to 0.
 */
#include "sequencer/StepFunctions.h"

#include <algorithm>
#include <cstddef>

#include "core/Random.h"
#include "core/SharedState.h"
#include "params/ParameterRouting.h"

namespace StepFunctions {
int FunctionTrack = 0;
int RangeFrom = 0;
int RangeTo = 0;
// Each entry is UndoEntrySize bytes: the track number, then its 16 step values.
std::vector<std::vector<std::uint8_t>> UndoStack;
std::array<int, StepsPerTrack> CopyBuffer{};

namespace {
// The rotation the "Move <>" slider has applied since it last stood for the
// range as it is.
int moveApplied = 0;

constexpr int PlainChange = 1;     // a value change, no menu
constexpr int StepDescription = 0;  // steps have no value caption of their own
constexpr std::size_t UndoEntrySize = 1 + StepsPerTrack;

bool ValidTrack(int track) { return track >= 0 && track < TrackCount; }

// The steps of the range that lie on the track, ascending.
int RangeFirst() { return std::max(RangeFrom, 0); }
// With no range chosen, both ends are 0, so these give step 0 alone.
int RangeLast() { return std::min(RangeTo, StepsPerTrack - 1); }

std::array<int, StepsPerTrack> TrackSnapshot(int track) {
    std::array<int, StepsPerTrack> values{};
    // Step s of track t is step index 16 t + s; track 2, step 3 is 35.
    for (int s = 0; s < StepsPerTrack; ++s) values[static_cast<std::size_t>(s)] = StepValue(16 * track + s);
    return values;
}

// Writes "Step Up" (by 1) or "Step Q" (by 2) from the track's first step,
// stopping before a value above the band.
void StepFrom(int start, int by) {
    int v = start;
    for (int i = RangeFirst(); i <= RangeLast(); ++i) {
        // Starting at 95 with by 2, steps get 95, 97, 99, 101 and the rest of the range keeps its
        // values.
        if (v > FunctionTop) return;
        ChangeStep(16 * FunctionTrack + i, v);
        v += by;
    }
}
}

const std::vector<int>& ChordIntervals(int chord) {
    static const std::array<std::vector<int>, ChordRows.size()> intervals = {{
        {0, 4},
        {0, 4, 7},
        {0, 3, 7},
        {0, 7, 12, 16, 19},
        {0, 7, 12, 15, 19},
        {0, 4, 7, 10},
        {0, 3, 7, 10},
        {0, 7, 10, 12, 16, 19},
        {0, 7, 10, 12, 15, 19},
    }};
    static const std::vector<int> none;
    // An unknown chord gives an empty list, so ApplyChord returns before pushing an undo entry.
    if (chord < 0 || chord >= static_cast<int>(intervals.size())) return none;
    return intervals[static_cast<std::size_t>(chord)];
}

int StepMax(int stepIndex) {
    if (stepIndex < 0 || stepIndex >= StepCount) return 0;
    // Track 1 may reach 127, the rest step; the other tracks stop at 126, the reset step.
    const int trackTop = stepIndex < StepsPerTrack ? 127 : 126;
    return std::min(SharedState::ParameterMax[static_cast<std::size_t>(FirstStepIndex + stepIndex)], trackTop);
}

int StepValue(int stepIndex) {
    if (stepIndex < 0 || stepIndex >= StepCount) return 0;
    // Step 35 reads byte 120 + 35 = 155.
    return SharedState::EditBuffer.Byte(static_cast<std::size_t>(FirstStepIndex + stepIndex));
}

void ChangeStep(int stepIndex, int value) {
    if (stepIndex < 0 || stepIndex >= StepCount) return;
    // The upper limit is applied first, then 0: 130 on track 2 becomes 126, -4 becomes 0.
    value = std::max(std::min(value, StepMax(stepIndex)), 0);
    const int parameter = FirstStepIndex + stepIndex;
    ParameterRouting::SendParamChange(PlainChange, parameter, StepDescription, parameter, value);
}

void SetFrom(int value) {
    // From stops at 14 so To can stay at least one above it: SetFrom(15) gives From 14 and To 15.
    RangeFrom = std::clamp(value, 0, StepsPerTrack - 2);
    if (RangeTo <= RangeFrom) RangeTo = RangeFrom + 1;
    moveApplied = 0;
}

void SetTo(int value) {
    RangeTo = std::clamp(value, 1, StepsPerTrack - 1);
    // SetTo(0) gives To 1 and pushes From down to 0.
    if (RangeTo <= RangeFrom) RangeFrom = RangeTo - 1;
    moveApplied = 0;
}

int RangeLength() { return RangeTo - RangeFrom + 1; }

void Activate() {
    // Only the unchosen state is widened; SetTo never yields 0, so a chosen range is kept.
    if (RangeTo == 0) RangeTo = StepsPerTrack - 1;
}

void FunctionsClosed() {
    UndoStack.clear();
    CopyBuffer.fill(0);
    moveApplied = 0;
}

std::vector<std::uint8_t> UndoEntry(int track) {
    std::vector<std::uint8_t> entry;
    // An invalid track yields an empty entry, which Undo drops on its size check.
    if (!ValidTrack(track)) return entry;
    entry.reserve(UndoEntrySize);
    entry.push_back(static_cast<std::uint8_t>(track));
    for (int s = 0; s < StepsPerTrack; ++s) entry.push_back(static_cast<std::uint8_t>(StepValue(16 * track + s)));
    return entry;
}

void PushUndo() {
    if (!ValidTrack(FunctionTrack)) return;
    UndoStack.push_back(UndoEntry(FunctionTrack));
}

void Undo() {
    if (UndoStack.empty()) return;
    // The entry is removed before it is checked, so a malformed entry is discarded rather than
    // blocking older ones.
    const std::vector<std::uint8_t> entry = std::move(UndoStack.back());
    UndoStack.pop_back();
    if (entry.size() != UndoEntrySize || !ValidTrack(entry[0])) return;
    // The entry's own track, whichever track the window shows now.
    for (int s = 0; s < StepsPerTrack; ++s) ChangeStep(16 * entry[0] + s, entry[static_cast<std::size_t>(1 + s)]);
}

void ApplyChord(int chord) {
    const std::vector<int>& intervals = ChordIntervals(chord);
    if (intervals.empty() || !ValidTrack(FunctionTrack)) return;
    PushUndo();
    // The pattern starts again at the range's first step; values are absolute.
    for (int k = 0; k <= RangeTo - RangeFrom; ++k) {
        const int step = RangeFrom + k;
        if (step < 0 || step >= StepsPerTrack) continue;
        // Intervals are doubled and restart each cycle: Major over five steps writes 0, 8, 14, 0,
        // 8.
        ChangeStep(16 * FunctionTrack + step, 2 * intervals[static_cast<std::size_t>(k) % intervals.size()]);
    }
}

void ApplyFunction(int code) {
    if (!ValidTrack(FunctionTrack)) return;
    // Every function reads this snapshot, so values written earlier in the loop never feed later
    // steps.
    const std::array<int, StepsPerTrack> t = TrackSnapshot(FunctionTrack);
    // The entry is pushed for every code, including Copy and unknown codes.
    PushUndo();
    const int base = 16 * FunctionTrack;
    auto each = [&](auto valueOf) {
        for (int i = RangeFirst(); i <= RangeLast(); ++i) ChangeStep(base + i, valueOf(i));
    };
    auto at = [&](int i) { return t[static_cast<std::size_t>(i)]; };
    switch (code) {
    case Copy:
        // Copy takes all 16 steps whatever the range; Paste writes back only the range, position
        // for position.
        CopyBuffer = t;
        break;
    case Paste:
        each([&](int i) { return CopyBuffer[static_cast<std::size_t>(i)]; });
        break;
    case Reverse:
        // Mirrors the whole track, not the range: step 3 takes the value of step 12.
        each([&](int i) { return at(StepsPerTrack - 1 - i); });
        break;
    case Invert:
        // 30 becomes 71; values above 101 go negative and ChangeStep raises them to 0.
        each([&](int i) { return FunctionTop - at(i); });
        break;
    case Randomize:
        each([](int) { return Random::InRange(0, FunctionTop); });
        break;
    case RandomizeQ:
        // Even values 0-100 only.
        each([](int) { return 2 * Random::InRange(0, 50); });
        break;
    case StepUp:
        // Starts from the value of the track's step 0, not of the range's first step.
        StepFrom(at(0), 1);
        break;
    case StepQ:
        StepFrom(at(0), 2);
        break;
    case AdjustUp:
        each([&](int i) { return std::min(at(i) + 1, FunctionTop); });
        break;
    case AdjustDown:
        each([&](int i) { return std::max(at(i) - 1, 0); });
        break;
    default:
        break;
    }
}

void MoveBegin(int m) { moveApplied = m; }

void MoveTo(int m) {
    const int first = RangeFirst();
    const int length = RangeLast() - first + 1;
    if (!ValidTrack(FunctionTrack) || length <= 0) return;
    // The distance is folded into 0..length-1: length 5, moving from 3 to 1 gives ((-2 % 5) + 5) %
    // 5 = 3.
    const int by = ((m - moveApplied) % length + length) % length;
    moveApplied = m;
    std::vector<int> current(static_cast<std::size_t>(length));
    // Current values are read, so each move rotates what the previous move left.
    for (int k = 0; k < length; ++k) current[static_cast<std::size_t>(k)] = StepValue(16 * FunctionTrack + first + k);
    for (int k = 0; k < length; ++k)
        ChangeStep(16 * FunctionTrack + first + k, current[static_cast<std::size_t>((k + by) % length)]);
}

void Reset() {
    FunctionTrack = 0;
    RangeFrom = 0;
    // RangeTo 0 is the unchosen state that Activate widens to the whole track.
    RangeTo = 0;
    UndoStack.clear();
    CopyBuffer.fill(0);
    moveApplied = 0;
}
}
