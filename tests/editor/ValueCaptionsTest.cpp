#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "editor/ValueCaptions.h"

using namespace ValueCaptions;

namespace {
// One table row: the caption kind, the value handed to it, and the exact text expected.
struct Case {
    int kind;
    int value;
    const char* text;
};

// Checks every row rather than stopping at the first mismatch, and names the kind and value of
// each failing row.
void ExpectCaptions(const std::vector<Case>& cases) {
    for (const auto& c : cases)
        EXPECT_EQ(SndValDes(c.kind, c.value), c.text) << "kind " << c.kind << " value " << c.value;
}
}

// Offset kinds subtract a fixed centre: kind 1 takes 50 from the value, so 0 gives -50, and kind
// 20 takes 127. Kind 2 names 0 to 3, then shows the value minus 4 in two digits, so 13 gives PW
// 09. Kind 37 prints the number up to 150, names 151 to 166 and prints 167 as a number again. Kind
// 93 puts three blanks before the number.
TEST(Captions, FormattedValues) {
    ExpectCaptions({
        {1, 0, "-50"},        {1, 50, "0"},
        {1, 100, "50"},       {20, 0, "-127"},
        {20, 127, "0"},       {20, 254, "127"},
        {66, 0, "-127"},      {81, 254, "127"},
        {91, 120, "120 bpm"}, {91, 30, "30 bpm"},
        {2, 0, "OFF"},        {2, 1, "SAW"},
        {2, 2, "TRI"},        {2, 3, "SAW/TRI"},
        {2, 4, "PW 00"},      {2, 13, "PW 09"},
        {2, 14, "PW 10"},     {2, 103, "PW 99"},
        {37, 0, "0"},         {37, 150, "150"},
        {37, 151, "32 st"},   {37, 158, "1.5 st"},
        {37, 166, "1/16 st"}, {37, 167, "167"},
        {93, 0, "Range   0"}, {93, 12, "Range   12"},
        {999, 0, "Internal"}, {999, 1, "Internal-Sent"},
        {999, 2, "External"}, {999, 3, "External-Sent"},
        {999, 4, "*/*"},      {999, -1, "*/*"},
    });
}

// Kinds with no caption routine, a negative kind among them, print the value in decimal with its
// sign.
TEST(Captions, KindsWithoutARoutineShowTheNumber) {
    ExpectCaptions({{3, 64, "64"},
                    {12, 5, "5"},
                    {29, 127, "127"},
                    {1105, 7, "7"},
                    {-1, -3, "-3"},
                    {222, 0, "0"},
                    {114, 100, "100"}});
}

// Note names count from C0 at 0, twelve to an octave, so 61 is one above 60 and gives C#5.
TEST(Captions, NoteNames) {
    ExpectCaptions({{0, 0, "C0"},
                    {0, 11, "B0"},
                    {0, 12, "C1"},
                    {0, 60, "C5"},
                    {0, 61, "C#5"},
                    {0, 120, "C10"},
                    {0, 127, "G10"},
                    {111, 69, "A5"},
                    {111, 130, "A#10"}});
    // Negative numbers use floored division, so -1 is octave -1 with note 11, B, and -13 drops to
    // octave -2.
    EXPECT_EQ(KeyListCol(-1), "B-1");
    EXPECT_EQ(KeyListCol(-12), "C-1");
    EXPECT_EQ(KeyListCol(-13), "B-2");
    // The extremes must not wrap: 2147483647 is 178956970 times 12 plus 7, giving G, and
    // -2147483648 is -178956971 times 12 plus 4, giving E.
    EXPECT_EQ(KeyListCol(INT_MAX), "G178956970");
    EXPECT_EQ(KeyListCol(INT_MIN), "E-178956971");
}

// KeyListCap works in half semitones. The note is the step halved and rounded down, and an odd
// step puts a plus after the letter. So 127 is note 63 with a plus, D#+5, and -1 is note -1 with a
// plus, B+-1.
TEST(Captions, StepNotes) {
    const struct {
        int step;
        const char* text;
    } cases[] = {{0, "C0"},    {1, "C+0"},   {2, "C#0"},    {3, "C#+0"},  {23, "B+0"}, {24, "C1"},
                 {125, "D+5"}, {126, "D#5"}, {127, "D#+5"}, {-1, "B+-1"}, {-24, "C-1"}};
    for (const auto& c : cases) EXPECT_EQ(KeyListCap(c.step), c.text) << c.step;
}

TEST(Captions, ClosedLists) {
    // Kind, its entries in value order; the value past the last and -1 give the marker.
    const struct {
        int kind;
        std::vector<std::string> texts;
    } lists[] = {
        {11, {"Fixed Rate", "Fixed Rate Auto", "Fixed Time", "Fixed Time Auto"}},
        {38, {"Triangle", "Reverse Sawtooth", "Sawtooth", "Pulse (square)", "Random"}},
        {65,
         {
             "Off", "Sequence Track 1", "Sequence Track 2", "Sequence Track 3", "Sequence Track 4", "LFO 1", "LFO 2",
             "LFO 3", "LFO 4", "Filter Envelope", "Amp Envelope", "Envelope 3", "Pitch Bend", "Mod Wheel", "Pressure",
             "MIDI Breath", "MIDI Foot", "MIDI Expression", "Velocity", "Note Number", "Noise", "Env Follow",
             "Peak Hold"
         }},
        {92,
         {
             "Half Note", "Quarter Note", "8th Note", "8th N 1/2S", "8th N FS", "8th N T", "16th N", "16th N 1/2S",
             "16th N S", "16th N T", "32nd N", "32nd N T", "64th N T"
         }},
        {94, {"Normal", "No Reset", "No Gate", "No G/R", "Key Step", "Audio In"}},
        {95, {"Low Note ", "Low Note RT", "High Note ", "High Note RT", "Last Note Hit", "Last Note Hit RT"}},
        {96, {"1 voice", "8 voice", "8 voice detune1", "8 voice detune2", "8 voice detune3"}},
        {97,
         {
             "Up", "Down", "Up/Down", "Assign", "Random", "2 Oct Up", "2 Oct Down", "2 Oct Up/Down", "2 Oct Assign",
             "2 Oct Random", "3 Oct Up", "3 Oct Down", "3 Oct Up/Down", "3 Oct Assign", "3 Oct Random"
         }},
        {113, {"NORMAL", "TOGGLE", "AUDIO 1"}},
        {119, {"8 Voice", "Stack", "Split"}},
        {500, {"1 Voice", "All Voices", "All Detune  1", "All Detune 2", "All Detune  3"}},
        {501, {"Low Note", "Low Retrig", "High Note", "High Retrig", "Last Note", "Last Retrig"}},
    };
    // Each list is checked whole, so a moved, missing or extra entry shows at its value; trailing
    // blanks, as in kind 95, must match exactly.
    for (const auto& list : lists) {
        const int count = static_cast<int>(list.texts.size());
        for (int value = 0; value < count; ++value)
            EXPECT_EQ(SndValDes(list.kind, value), list.texts[static_cast<std::size_t>(value)])
                << "kind " << list.kind << " value " << value;
        EXPECT_EQ(SndValDes(list.kind, count), "*/*") << "kind " << list.kind;
        EXPECT_EQ(SndValDes(list.kind, -1), "*/*") << "kind " << list.kind;
    }
}

// Kind 40 ends at 48 with Seq Slew. The variant kinds differ only at 47 and 48, where 441 and 442
// give one text for both values. All of them give the marker at 49 and at -1.
TEST(Captions, DestinationLists) {
    ExpectCaptions({{40, 0, "Off"},
                    {40, 8, "Osc All PW"},
                    {40, 27, "Env All Amounts"},
                    {40, 39, "Env All Releases"},
                    {40, 44, "Audio In Vol"},
                    {40, 46, "Sub Osc 2"},
                    {40, 47, "Feedback Gain"},
                    {40, 48, "Seq Slew"},
                    {40, 49, "*/*"},
                    {40, -1, "*/*"},
                    {400, 48, "Seq Slew"},
                    {401, 47, "Feedback Gain"},
                    {401, 48, "Seq 1 Slew"},
                    {403, 48, "Seq 3 Slew"},
                    {441, 47, "Sequencer 1 Slew"},
                    {441, 48, "Sequencer 1 Slew"},
                    {442, 47, "Sequencer 3 Slew"},
                    {442, 48, "Sequencer 3 Slew"},
                    {401, 49, "*/*"},
                    {442, -1, "*/*"}});
    // The variants share every entry below 47.
    for (int kind : {400, 401, 403, 441, 442})
        for (int value = 0; value <= 46; ++value)
            EXPECT_EQ(SndValDes(kind, value), SndParDes40(value)) << "kind " << kind << " value " << value;
}

// Kind 105 has 200 entries: 109 to 119 are reserved, 120 to 183 are four tracks of 16 steps, and
// 184 to 199 are the name characters. So 167 is 120 plus 2 times 16 plus 15, which gives Seq 3
// Step 16.
TEST(Captions, ParameterNames) {
    ExpectCaptions({{105, 0, "OSC1 FREQ"},
                    {105, 15, "P-Bend Range"},
                    {105, 44, "LFO 1 Mod  Destin"},
                    {105, 69, "Repeat Mode"},
                    {105, 83, "Mod Wheel  Dest"},
                    {105, 85, "Pressure  Dest"},
                    {105, 87, "Breath  Destin"},
                    {105, 95, "BMP Tempo"},
                    {105, 108, "Knob 4"},
                    {105, 109, "  Reserved"},
                    {105, 119, "  Reserved"},
                    {105, 120, "Seq 1 Step 1"},
                    {105, 135, "Seq 1 Step 16"},
                    {105, 136, "Seq 2 Step 1"},
                    {105, 167, "Seq 3 Step 16"},
                    {105, 168, "Seq 4 Step 1"},
                    {105, 183, "Seq 4 Step 16"},
                    {105, 184, "Name Character 1"},
                    {105, 199, "Name Character 16"},
                    {105, 200, "*/*"},
                    {105, -1, "*/*"}});
}

// The painted controls caption whatever value they are handed; no kind may fault on
// a value far outside its range.
TEST(Captions, EveryKindTakesAnyValue) {
    // Runs every kind from -2 to 1000 against both ends of int and values just outside a byte.
    for (int kind = -2; kind <= 1000; ++kind)
        for (int value : {INT_MIN, -129, -1, 0, 255, 256, INT_MAX}) EXPECT_NO_THROW(SndValDes(kind, value));
    // The offset is applied without wrapping: -2147483648 minus 50 is -2147483698, below the int
    // range, and kind 20 takes 127 in the same way.
    EXPECT_EQ(SndValDes(1, INT_MIN), "-2147483698");
    EXPECT_EQ(SndValDes(20, INT_MIN), "-2147483775");
    // Kind 2 has no name for -1, so it falls back to the plain number rather than the marker.
    EXPECT_EQ(SndValDes(2, -1), "-1");
}

// The centre of a signed kind is the value captioned "0", with negative
// captions below it and positive ones above; other kinds have none.
TEST(SignedCentre, IsTheValueCaptionedZero) {
    // Each centre must caption centre - 1 and centre + 1 as -1 and 1, which holds only when one
    // value step is one caption step.
    for (int kind : {1, 20, 66, 81}) {
        SCOPED_TRACE(kind);
        const int centre = ValueCaptions::SignedCentre(kind);
        ASSERT_GE(centre, 0);
        EXPECT_EQ(ValueCaptions::SndValDes(kind, centre), "0");
        EXPECT_EQ(ValueCaptions::SndValDes(kind, centre - 1), "-1");
        EXPECT_EQ(ValueCaptions::SndValDes(kind, centre + 1), "1");
    }
    // Named, tempo and unknown kinds, one far beyond any table among them, report -1.
    for (int kind : {0, 2, 40, 91, 999, 12345}) EXPECT_EQ(ValueCaptions::SignedCentre(kind), -1) << kind;
}
