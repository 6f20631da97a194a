#pragma once
// Chords and step functions on a range of steps of one track of the edit
// buffer's sequence, their undo, and the "Move <>" rotation. Steps are read
// from SharedState::EditBuffer (byte 120 + 16 x track + step) and every
// write is one parameter change through ParameterRouting::SendParamChange, so the
// panels, the edit buffer and the instrument follow each step.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace StepFunctions {
inline constexpr int TrackCount = 4;
inline constexpr int StepsPerTrack = 16;
inline constexpr int StepCount = TrackCount * StepsPerTrack;
inline constexpr int FirstStepIndex = 120;  // parameter index and NRPN of step 0
// The top of the band the functions compute in.
inline constexpr int FunctionTop = 101;

// Rows of the chord list (row = chord number) and of the function list
// (row = function code; the last row names no function).
inline constexpr std::array<std::string_view, 9> ChordRows = {
    "Basic", "Major", "Minor", "Major(2)", "Minor(2)", "Major 7", "Minor 7", "Major 7 (2)", "Minor 7 (2)"};
inline constexpr std::array<std::string_view, 9> FunctionRows = {
    "Copy", "Paste", "Reverse", "Invert", "Randomize", "Randomize Q", "Step Up", "Step Q", " "};
// Function codes of the rows and of the "Control Adjust" arrows.
enum Function : int {
    Copy = 0,
    Paste = 1,
    Reverse = 2,
    Invert = 3,
    Randomize = 4,
    RandomizeQ = 5,
    StepUp = 6,
    StepQ = 7,
    AdjustUp = 101,
    AdjustDown = 102,
};

// Chord intervals in semitones, repeated over the range.
const std::vector<int>& ChordIntervals(int chord);

// The track the functions work on (0-3) and the range of steps, From < To
// once a range was chosen; To 0 means none yet.
extern int FunctionTrack;
extern int RangeFrom;
extern int RangeTo;
// Undo entries, the last added restored first.
extern std::vector<std::vector<std::uint8_t>> UndoStack;
// The "Copy" buffer by step position.
extern std::array<int, StepsPerTrack> CopyBuffer;

// The highest value a step may hold: its entry of SharedState::ParameterMax,
// never above its track's top (127 on track 1, 126 on tracks 2-4).
int StepMax(int stepIndex);
// Edit-buffer value of step 0-63.
int StepValue(int stepIndex);
// The one write of a step: the value limited to 0..StepMax, then sent as the
// step's parameter change, also when it does not change. Steps outside 0-63
// are ignored.
void ChangeStep(int stepIndex, int value);

// Range sliders. From is 0-14 and To 1-15; moving one onto or past the other
// pushes that one along. Either resets the "Move <>" slider to 0.
void SetFrom(int value);
void SetTo(int value);
// Length of the range: the "Move <>" slider's maximum.
int RangeLength();
// The window became active: a range not chosen yet becomes 0-15.
void Activate();
// The window closed: the undo entries, the copy buffer and the rotation go.
void FunctionsClosed();

// Undo entry: the track, then its 16 step values from the edit buffer.
std::vector<std::uint8_t> UndoEntry(int track);
// Appends the entry of the functions' track.
void PushUndo();
// Restores the track of the last entry and drops the entry.
void Undo();

// Chord 0-8 over the range; others change nothing.
void ApplyChord(int chord);
// A function of the list or an arrow over the range; any other code pushes
// the undo entry only.
void ApplyFunction(int code);

// "Move <>": the slider was taken at value m; m now stands for the range as
// it is, so the next move rotates by the distance from m.
void MoveBegin(int m);
// The slider moved to m: the range's current values rotate by the distance
// moved, towards the first step. Nothing is undone by it and nothing is
// pushed.
void MoveTo(int m);

void Reset();
}
