/*
 * Tests the step functions window over four 16-step tracks: chords, per-range functions, copy and
 * paste, randomizing, the move slider, the range sliders and an undo stack. SeqTest supplies the
 * recording wire and the helpers UseRange (track plus inclusive step range), SetTrack and Track.
 * The move and undo cases show tracks starting at 10·(t+1) + s. Each operation sends one NRPN per
 * step it writes, on parameter 120 + 16 track + step. Functions push one undo entry holding the
 * track index and its previous 16 values, which Undo pops and sends back.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "generators/ScriptedRandom.h"
#include "sequencer/SequencerFixture.h"

namespace {
using Track16 = std::array<int, 16>;
using Sent = std::vector<std::pair<int, int>>;

// What a write of the given values to steps first.. of the track sends.
Sent Changes(int track, int first, const std::vector<int>& values) {
    // Builds one pair per value on consecutive parameters: track 3 from step 12 gives 180, 181 and
    // so on.
    Sent sent;
    for (std::size_t k = 0; k < values.size(); ++k)
        sent.emplace_back(120 + 16 * track + first + static_cast<int>(k), values[k]);
    return sent;
}

using SequenceFunctions = SeqTest;
}

// Each chord's pattern repeats from the range's first step over all 16 steps, and every step is
// sent. Each application pushes an undo entry, giving nine in all.
TEST_F(SequenceFunctions, ChordsOverTheWholeTrack) {
    const struct {
        int chord;
        std::vector<int> values;
    } cases[] = {
        {0, {0, 8, 0, 8, 0, 8, 0, 8, 0, 8, 0, 8, 0, 8, 0, 8}},
        {1, {0, 8, 14, 0, 8, 14, 0, 8, 14, 0, 8, 14, 0, 8, 14, 0}},
        {2, {0, 6, 14, 0, 6, 14, 0, 6, 14, 0, 6, 14, 0, 6, 14, 0}},
        {3, {0, 14, 24, 32, 38, 0, 14, 24, 32, 38, 0, 14, 24, 32, 38, 0}},
        {4, {0, 14, 24, 30, 38, 0, 14, 24, 30, 38, 0, 14, 24, 30, 38, 0}},
        {5, {0, 8, 14, 20, 0, 8, 14, 20, 0, 8, 14, 20, 0, 8, 14, 20}},
        {6, {0, 6, 14, 20, 0, 6, 14, 20, 0, 6, 14, 20, 0, 6, 14, 20}},
        {7, {0, 14, 20, 24, 32, 38, 0, 14, 20, 24, 32, 38, 0, 14, 20, 24}},
        {8, {0, 14, 20, 24, 30, 38, 0, 14, 20, 24, 30, 38, 0, 14, 20, 24}},
    };
    for (const auto& c : cases) {
        wire.sent.clear();
        UseRange(1, 0, 15);
        StepFunctions::ApplyChord(c.chord);
        EXPECT_EQ(wire.sent, Changes(1, 0, c.values)) << StepFunctions::ChordRows[static_cast<std::size_t>(c.chord)];
        for (int s = 0; s < 16; ++s) EXPECT_EQ(StepFunctions::StepValue(16 + s), c.values[static_cast<std::size_t>(s)]);
    }
    EXPECT_EQ(StepFunctions::UndoStack.size(), 9u);
}

// With range 3-6, the pattern restarts at step 3 and steps outside the range keep their values.
// Chord numbers 9 and -1 send nothing and push nothing.
TEST_F(SequenceFunctions, AChordStartsAgainAtTheRangeAndLeavesTheRestAlone) {
    const Track16 before = Track(0);
    UseRange(0, 3, 6);
    StepFunctions::ApplyChord(0);
    Track16 expected = before;
    expected[3] = 0;
    expected[4] = 8;
    expected[5] = 0;
    expected[6] = 8;
    EXPECT_EQ(Track(0), expected);

    wire.sent.clear();
    StepFunctions::ApplyChord(9);
    StepFunctions::ApplyChord(-1);
    EXPECT_TRUE(wire.sent.empty());
    EXPECT_EQ(StepFunctions::UndoStack.size(), 1u) << "no chord, no entry";
}

// Reverse gives each step in the range the value from the mirrored position of the whole track, so
// step 4 takes step 11's 21. Invert writes 101 - v with a floor of 0. StepUp and StepQ count up
// from step 0's value by 1 or 2, starting at the range's first step, and stop before exceeding
// 101. Adjust moves by one within 0-101, with values above 101 capped (127 up gives 101, 127 down
// gives 126). The changes column counts sends, and Reset isolates the cases.
TEST_F(SequenceFunctions, StepFunctions) {
    const Track16 rising = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    const struct {
        const char* what;
        int code, from, to;
        Track16 start;
        Track16 expected;
        std::size_t changes;
    } cases[] = {
        {"reverse mirrors the whole track", StepFunctions::Reverse, 4, 7, rising,
         {10, 11, 12, 13, 21, 20, 19, 18, 18, 19, 20, 21, 22, 23, 24, 25}, 4},
        {"invert", StepFunctions::Invert, 0, 3, {0, 100, 126, 102, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9},
         {101, 1, 0, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, 4},
        {"step up stops above 101", StepFunctions::StepUp, 0, 15, {99, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
         {99, 100, 101, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 3},
        {"step q starts from step 0", StepFunctions::StepQ, 5, 15, {90, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         {90, 1, 1, 1, 1, 90, 92, 94, 96, 98, 100, 1, 1, 1, 1, 1}, 6},
        {"step up from above 101 writes nothing", StepFunctions::StepUp, 0, 15, {102, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         {102, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0},
        {"adjust up", StepFunctions::AdjustUp, 0, 4, {127, 126, 100, 5, 0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
         {101, 101, 101, 6, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 5},
        {"adjust down", StepFunctions::AdjustDown, 0, 3, {0, 5, 127, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
         {0, 4, 126, 0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 4},
        {"paste before any copy writes zeros", StepFunctions::Paste, 2, 3, rising,
         {10, 11, 0, 0, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}, 2},
        {"copy changes nothing", StepFunctions::Copy, 0, 15, rising, rising, 0},
        {"the blank row changes nothing", 8, 0, 15, rising, rising, 0},
    };
    for (const auto& c : cases) {
        StepFunctions::Reset();
        wire.sent.clear();
        SetTrack(0, c.start);
        UseRange(0, c.from, c.to);
        StepFunctions::ApplyFunction(c.code);
        EXPECT_EQ(Track(0), c.expected) << c.what;
        EXPECT_EQ(wire.sent.size(), c.changes) << c.what;
        // An entry is pushed even when a function writes nothing.
        EXPECT_EQ(StepFunctions::UndoStack.size(), 1u) << c.what << ": every function pushes one entry";
    }
}

// AdjustUp at the 101 cap still sends all four steps of the range, unchanged.
TEST_F(SequenceFunctions, EveryStepOfTheRangeIsSentAlsoWhenUnchanged) {
    SetTrack(3, {101, 101, 101, 101, 101, 101, 101, 101, 101, 101, 101, 101, 101, 101, 101, 101});
    UseRange(3, 12, 15);
    StepFunctions::ApplyFunction(StepFunctions::AdjustUp);
    EXPECT_EQ(wire.sent, Changes(3, 12, {101, 101, 101, 101}));
}

// Paste writes the copied values from the same positions, so steps 8-11 of track 2 get track 0's
// 18-21. Closing the window drops the copy, so a later paste writes zeros.
TEST_F(SequenceFunctions, CopyOnOneTrackPastesTheSamePositionsOnAnother) {
    UseRange(0, 0, 15);
    StepFunctions::ApplyFunction(StepFunctions::Copy);
    UseRange(2, 8, 11);
    StepFunctions::ApplyFunction(StepFunctions::Paste);
    Track16 expected = {30, 31, 32, 33, 34, 35, 36, 37, 18, 19, 20, 21, 42, 43, 44, 45};
    EXPECT_EQ(Track(2), expected);

    StepFunctions::FunctionsClosed();
    StepFunctions::ApplyFunction(StepFunctions::Paste);
    expected[8] = expected[9] = expected[10] = expected[11] = 0;
    EXPECT_EQ(Track(2), expected) << "a closed window forgets its copy";
}

// One draw per step, in step order. Randomize asks for 0-101 and writes the answer; RandomizeQ
// asks for 0-50 and writes twice the answer, so 25 becomes 50.
TEST_F(SequenceFunctions, RandomizeDrawsOncePerStepInStepOrder) {
    const struct {
        int code;
        std::vector<int> answers;
        std::pair<int, int> range;
        std::vector<int> written;
    } cases[] = {
        {StepFunctions::Randomize, {0, 101, 7, 50}, {0, 101}, {0, 101, 7, 50}},
        {StepFunctions::RandomizeQ, {0, 50, 25, 3}, {0, 50}, {0, 100, 50, 6}},
    };
    for (const auto& c : cases) {
        wire.sent.clear();
        ScriptedRandom& random = ScriptedRandom::Install(c.answers);
        UseRange(3, 2, 5);
        StepFunctions::ApplyFunction(c.code);
        // Four identical requested ranges, one for each of steps 2-5.
        EXPECT_EQ(random.asked, Sent(4, c.range));
        EXPECT_EQ(wire.sent, Changes(3, 2, c.written));
    }
}

// The same seed gives the same 16 values, all within 0-101.
TEST_F(SequenceFunctions, SeededRandomizeGivesTheSameStepsTwice) {
    const Track16 start = Track(0);
    UseRange(0, 0, 15);
    Random::Seed(77);
    StepFunctions::ApplyFunction(StepFunctions::Randomize);
    const Track16 first = Track(0);
    for (int v : first) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 101);
    }
    EXPECT_NE(first, start);
    SetTrack(0, start);
    Random::Seed(77);
    StepFunctions::ApplyFunction(StepFunctions::Randomize);
    EXPECT_EQ(Track(0), first);
}

TEST_F(SequenceFunctions, UndoRestoresItsOwnTrack) {
    // An entry is the track index followed by its 16 values. Track 4 does not exist and gives an
    // empty entry.
    EXPECT_EQ(StepFunctions::UndoEntry(2),
              (std::vector<std::uint8_t>{2, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45}));
    EXPECT_TRUE(StepFunctions::UndoEntry(4).empty());

    const Track16 track0 = Track(0), track1 = Track(1);
    UseRange(0, 0, 15);
    StepFunctions::ApplyChord(1);
    const Track16 chorded = Track(0);
    StepFunctions::ApplyFunction(StepFunctions::Invert);
    StepFunctions::FunctionTrack = 1;  // the window moved on to "Seq 2"

    // Undo pops the newest entry and restores the track it names, not FunctionTrack. The second
    // pop restores track 0 by sending all 16 steps and leaves track 1 untouched.
    StepFunctions::Undo();
    EXPECT_EQ(Track(0), chorded) << "last entry first";
    wire.sent.clear();
    StepFunctions::Undo();
    EXPECT_EQ(Track(0), track0);
    EXPECT_EQ(Track(1), track1);
    EXPECT_EQ(wire.sent.size(), 16u);
    EXPECT_TRUE(StepFunctions::UndoStack.empty());

    wire.sent.clear();
    StepFunctions::Undo();
    EXPECT_TRUE(wire.sent.empty()) << "nothing left to undo";

    // An entry naming track 7 or holding only three bytes is popped without sending anything.
    StepFunctions::UndoStack.push_back({7, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    StepFunctions::UndoStack.push_back({0, 1, 2});
    StepFunctions::Undo();
    StepFunctions::Undo();
    EXPECT_TRUE(wire.sent.empty()) << "entries naming no track or of the wrong size";
    EXPECT_TRUE(StepFunctions::UndoStack.empty());
}

// Steps are numbered across the tracks (0-63, parameter 120 + step). Steps 0-15 allow 127 and
// later ones cap at 126, and values below 0 become 0. Steps outside 0-63 send nothing.
TEST_F(SequenceFunctions, StepWritesKeepToTheTrackRange) {
    const struct {
        int step, value;
        std::optional<int> sent;
    } cases[] = {
        {0, 127, 127}, {15, 200, 127}, {16, 127, 126}, {40, 127, 126},
        {63, 127, 126}, {40, -5, 0},   {64, 5, std::nullopt}, {-1, 5, std::nullopt},
    };
    for (const auto& c : cases) {
        wire.sent.clear();
        StepFunctions::ChangeStep(c.step, c.value);
        if (c.sent) {
            EXPECT_EQ(wire.sent, Sent({{120 + c.step, *c.sent}})) << "step " << c.step;
            EXPECT_EQ(StepFunctions::StepValue(c.step), *c.sent);
        } else {
            EXPECT_TRUE(wire.sent.empty()) << "step " << c.step;
        }
    }
}

// Neither track 4 nor -1 is a track, so chords, functions and moves send nothing, push nothing and
// leave the edit buffer unchanged.
TEST_F(SequenceFunctions, AFunctionOnNoTrackDoesNothing) {
    const auto before = SharedState::EditBuffer;
    UseRange(4, 0, 15);
    StepFunctions::ApplyChord(1);
    StepFunctions::ApplyFunction(StepFunctions::Invert);
    StepFunctions::MoveBegin(0);
    StepFunctions::MoveTo(2);
    UseRange(-1, 0, 15);
    StepFunctions::ApplyFunction(StepFunctions::AdjustUp);
    EXPECT_TRUE(wire.sent.empty());
    EXPECT_TRUE(StepFunctions::UndoStack.empty());
    EXPECT_EQ(SharedState::EditBuffer, before);
}

// After MoveBegin, MoveTo(m) shows the range rotated m places towards its first step. m equal to
// the length, or 0, restores the order. Each position sends the whole range and pushes no undo
// entry.
TEST_F(SequenceFunctions, MoveRotatesTheRangeTowardsItsFirstStep) {
    // Steps 2-5 of track 0 hold a, b, c, d = 12, 13, 14, 15.
    const struct {
        int m;
        std::vector<int> range;
    } moves[] = {
        {1, {13, 14, 15, 12}},
        {3, {15, 12, 13, 14}},
        {4, {12, 13, 14, 15}},
        {0, {12, 13, 14, 15}},
        {2, {14, 15, 12, 13}},
    };
    UseRange(0, 2, 5);
    StepFunctions::MoveBegin(0);
    for (const auto& move : moves) {
        wire.sent.clear();
        StepFunctions::MoveTo(move.m);
        EXPECT_EQ(wire.sent, Changes(0, 2, move.range)) << "slider at " << move.m;
    }
    EXPECT_TRUE(StepFunctions::UndoStack.empty()) << "the slider pushes no undo entry";
}

// The rotation works on the values currently shown. An edit made between moves is carried with the
// value it replaced: 99 overwrote c at step 3, so with the range back in place it sits at c's
// home, step 4.
TEST_F(SequenceFunctions, MoveKeepsAnEditMadeMeanwhile) {
    UseRange(0, 2, 5);
    StepFunctions::MoveBegin(0);
    StepFunctions::MoveTo(1);           // b c d a
    StepFunctions::ChangeStep(3, 99);   // b 99 d a, from the panel
    StepFunctions::MoveTo(2);           // one place further
    EXPECT_EQ((std::vector<int>{StepFunctions::StepValue(2), StepFunctions::StepValue(3), StepFunctions::StepValue(4),
                                StepFunctions::StepValue(5)}),
              (std::vector<int>{99, 15, 12, 13}));
    StepFunctions::MoveTo(0);
    EXPECT_EQ((std::vector<int>{Track(0)[2], Track(0)[3], Track(0)[4], Track(0)[5]}),
              (std::vector<int>{12, 13, 99, 15}))
        << "back in place, the edit kept where it was made";

    // Another track under the slider: its own values rotate, never the first track's.
    StepFunctions::FunctionTrack = 1;
    wire.sent.clear();
    StepFunctions::MoveTo(1);
    EXPECT_EQ(wire.sent, Changes(1, 2, {23, 24, 25, 22}));
}

// Each slider pushes the other so the range keeps at least two steps within 0-15. SetFrom(15)
// therefore gives 14-15 and SetTo(3) with from 7 gives 2-3. RangeLength counts both ends.
TEST_F(SequenceFunctions, RangeSlidersPushEachOtherAndResetTheMove) {
    const struct {
        int from, to;
        bool moveFrom;
        int value;
        int expectedFrom, expectedTo;
    } cases[] = {
        {0, 5, true, 9, 9, 10},  {7, 15, false, 3, 2, 3}, {0, 15, true, 15, 14, 15},
        {3, 4, false, 0, 0, 1},  {2, 9, true, 4, 4, 9},   {2, 9, false, 12, 2, 12},
    };
    for (const auto& c : cases) {
        UseRange(0, c.from, c.to);
        if (c.moveFrom) {
            StepFunctions::SetFrom(c.value);
        } else {
            StepFunctions::SetTo(c.value);
        }
        EXPECT_EQ(StepFunctions::RangeFrom, c.expectedFrom);
        EXPECT_EQ(StepFunctions::RangeTo, c.expectedTo);
        EXPECT_EQ(StepFunctions::RangeLength(), c.expectedTo - c.expectedFrom + 1);
    }

    UseRange(0, 2, 5);
    StepFunctions::MoveBegin(0);
    StepFunctions::MoveTo(3);
    wire.sent.clear();
    // Changing the range returns the move slider to 0 without writing. The next MoveTo then
    // rotates the values left shifted (15 12 13 14) one place.
    StepFunctions::SetTo(5);  // the window resets the slider to 0 and writes nothing
    EXPECT_TRUE(wire.sent.empty());
    StepFunctions::MoveTo(1);
    EXPECT_EQ(wire.sent, Changes(0, 2, {12, 13, 14, 15})) << "15 12 13 14 moved one place";
}

// The first Activate chooses the whole track, and a later one keeps the current range. Closing the
// window clears the undo stack but keeps the range.
TEST_F(SequenceFunctions, FirstActivationChoosesTheWholeTrack) {
    StepFunctions::Activate();
    EXPECT_EQ(StepFunctions::RangeFrom, 0);
    EXPECT_EQ(StepFunctions::RangeTo, 15);
    UseRange(0, 3, 7);
    StepFunctions::Activate();
    EXPECT_EQ(StepFunctions::RangeTo, 7);

    StepFunctions::ApplyChord(0);
    StepFunctions::FunctionsClosed();
    EXPECT_TRUE(StepFunctions::UndoStack.empty());
    EXPECT_EQ(StepFunctions::RangeTo, 7) << "the range outlives the window";
}
