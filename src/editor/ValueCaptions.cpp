/*
 * Turns parameter values into the text shown for them, chosen by a caption kind. SndValDes is the
 * entry point: it switches on the kind and sends the value to a note-name routine, to a signed
 * offset, or to one of the SndParDes routines. Most of those look the value up in a constant list
 * through Pick. A value a list has no entry for gets NoEntry, and a kind with no routine falls
 * back to the decimal number. Nothing is stored between calls.
 */
#include "editor/ValueCaptions.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace ValueCaptions {
namespace {
template <std::size_t N>
using TextList = std::array<std::string_view, N>;

// The entry of value in a list, or the fallback when the list has none.
template <std::size_t N>
std::string Pick(const TextList<N>& list, int value, std::string_view fallback) {
    // Negative values are rejected before the cast, so a negative int cannot wrap into a huge
    // index. With a 4-entry list, -1 and 4 both give the fallback and 3 gives list[3].
    if (value < 0 || static_cast<std::size_t>(value) >= N) return std::string(fallback);
    return std::string(list[static_cast<std::size_t>(value)]);
}

// Offsets are worked in 64 bits so that no int value overflows.
std::string Offset(int value, std::int64_t by) { return std::to_string(static_cast<std::int64_t>(value) - by); }

// Floor division: negative numbers fall into the octaves below 0.
struct Split {
    std::int64_t octave;
    std::size_t index;
};
Split SplitOctave(int value, std::int64_t perOctave) {
    // C++ division truncates toward zero, so -13 / 12 gives octave -1 and -13 % 12 gives -1. The
    // correction below turns that into index 11 and octave -2, so KeyListCol(-13) reads "B-2".
    std::int64_t octave = value / perOctave;
    std::int64_t index = value % perOctave;
    // Only a negative remainder needs the fix. For 25 at 12 per octave, 25 / 12 = 2 and 25 % 12 =
    // 1 already give "C#2".
    if (index < 0) {
        index += perOctave;
        --octave;
    }
    return {octave, static_cast<std::size_t>(index)};
}

constexpr TextList<12> NoteNames = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
constexpr TextList<24> StepNames = {
    "C", "C+", "C#", "C#+", "D", "D+", "D#", "D#+", "E", "E+", "F", "F+", "F#", "F#+", "G", "G+", "G#", "G#+", "A",
    "A+", "A#", "A#+", "B", "B+"
};

constexpr TextList<4> ClockModes = {"Internal", "Internal-Sent", "External", "External-Sent"};
constexpr TextList<4> GlideModes = {"Fixed Rate", "Fixed Rate Auto", "Fixed Time", "Fixed Time Auto"};
constexpr TextList<5> LfoShapes = {"Triangle", "Reverse Sawtooth", "Sawtooth", "Pulse (square)", "Random"};
constexpr TextList<23> ModSources = {
    "Off", "Sequence Track 1", "Sequence Track 2", "Sequence Track 3", "Sequence Track 4", "LFO 1", "LFO 2", "LFO 3",
    "LFO 4", "Filter Envelope", "Amp Envelope", "Envelope 3", "Pitch Bend", "Mod Wheel", "Pressure", "MIDI Breath",
    "MIDI Foot", "MIDI Expression", "Velocity", "Note Number", "Noise", "Env Follow", "Peak Hold"
};
constexpr TextList<13> ClockDivides = {
    "Half Note", "Quarter Note", "8th Note", "8th N 1/2S", "8th N FS", "8th N T", "16th N", "16th N 1/2S", "16th N S",
    "16th N T", "32nd N", "32nd N T", "64th N T"
};
constexpr TextList<6> SeqTriggers = {"Normal", "No Reset", "No Gate", "No G/R", "Key Step", "Audio In"};
constexpr TextList<6> KeyModes = {"Low Note ",    "Low Note RT",   "High Note ",
                                  "High Note RT", "Last Note Hit", "Last Note Hit RT"};
constexpr TextList<5> VoiceModes = {"1 voice", "8 voice", "8 voice detune1", "8 voice detune2", "8 voice detune3"};
constexpr TextList<15> ArpModes = {
    "Up", "Down", "Up/Down", "Assign", "Random", "2 Oct Up", "2 Oct Down", "2 Oct Up/Down", "2 Oct Assign",
    "2 Oct Random", "3 Oct Up", "3 Oct Down", "3 Oct Up/Down", "3 Oct Assign", "3 Oct Random"
};
constexpr TextList<3> PlaySwitchModes = {"NORMAL", "TOGGLE", "AUDIO 1"};
constexpr TextList<3> StackModes = {"8 Voice", "Stack", "Split"};
constexpr TextList<5> UnisonModes = {"1 Voice", "All Voices", "All Detune  1", "All Detune 2", "All Detune  3"};
constexpr TextList<6> KeyAssignModes = {"Low Note",    "Low Retrig", "High Note",
                                        "High Retrig", "Last Note",  "Last Retrig"};
constexpr TextList<16> SyncedLfoRates = {
    "32 st", "16 st", "8 st", "6 st", "4 st", "3 st", "2 st", "1.5 st", "1 st", "2/3 st", "1/2 st", "1/3 st", "1/4 st",
    "1/6 st", "1/8 st", "1/16 st"
};

// Destinations 0-46 are common to every destination list; the lists differ in 47 and 48.
constexpr TextList<47> CommonDestinations = {
    "Off", "Osc 1 Freq", "Osc 2 Freq", "Osc All Freq", "Osc Mix", "Noise Level", "Osc 1 Pulse Width",
    "Osc 2 Pulse Width", "Osc All PW", "Low Pass", "Resonance", "Audio Mod", "VCA Level", "Output Pan", "LFO 1 Freq",
    "LFO 2 Freq", "LFO 3 Freq", "LFO 4 Freq", "LFO All Freq", "LFO 1 Amt", "LFO 2 Amt", "LFO 3 Amt", "LFO 4 Amt",
    "LFO All Amt", "Env 1 Amt", "Env 2 Amt", "Env 3 Amt", "Env All Amounts", "Env 1 Attack", "Env 2 Attack",
    "Env 3 Attack", "Env All Attacks", "Env 1 Decay", "Env 2 Decay", "Env 3 Decay", "Env All Decays", "Env 1 Release",
    "Env 2 Release", "Env 3 Release", "Env All Releases", "Mod 1 Amt", "Mod 2 Amt", "Mod 3 Amt", "Mod 4 Amt",
    "Audio In Vol", "Sub Osc 1", "Sub Osc 2"
};

// 47 and 48 are tested first because CommonDestinations ends at 46. Any other value outside 0-46,
// negatives included, becomes NoEntry.
std::string Destination(int value, std::string_view at47, std::string_view at48) {
    if (value == 47) return std::string(at47);
    if (value == 48) return std::string(at48);
    return Pick(CommonDestinations, value, NoEntry);
}

constexpr TextList<109> ParameterNames = {
    "OSC1 FREQ", "OSC1 Fine Tune", "OSC1 Shape", "OSC1 Glide", "OSC1 Kbd On/Off", "Sub OSC 1", "OSC2 FREQ",
    "OSC2 Fine Tune", "OSC2 Shape", "OSC2 Glide", "OSC2 Kbd On/Off", "Sub OSC 2", "Sync Osc 2->1", "Glide Mode",
    "OSC Slop", "P-Bend Range", "Key Assign", "OSC 1->2 Mix", "Noise Level", "Audio In Volume", "Filter Frequency",
    "Resonance", "Filter Kbd Amount", "Filter Audio Mod", "Filter Poles", "Filter Env Amount", "Filter Vel Amount",
    "Filter Env Delay", "Filter Env Attack", "Filter Env Decay", "Filter Env Sustain", "Filter Env Release",
    "VCA Level", "VCA Env Amount", "VCA Vel Amount", "VCA Env Delay", "VCA Env Attack", "VCA Env Decay",
    "VCA Env Sustain", "VCA Env Release", "Preset Volume", "LFO 1 Freq", "LFO 1 Shape", "LFO 1 Amount",
    "LFO 1 Mod  Destin", "LFO 1 Key Sync", "LFO 2 Freq", "LFO 2 Shape", "LFO 2 Amount", "LFO 2 Mod  Destin",
    "LFO 2 Key Sync", "LFO 3 Freq", "LFO 3 Shape", "LFO 3 Amount", "LFO 3 Mod  Destin", "LFO 3 Key Sync", "LFO 4 Freq",
    "LFO 4 Shape", "LFO 4 Amount", "LFO 4 Mod  Destin", "LFO 4 Key Sync", "Env 3 Mod Destin", "Env 3 Amount",
    "Env 3 Vel Amount", "Env 3 Delay", "Env 3 Attack", "Env 3 Decay", "Env 3 Sustain", "Env 3 Release", "Repeat Mode",
    "Mod 1 Source", "Mod 1 Amount", "Mod 1 Destination", "Mod 2 Source", "Mod 2 Amount", "Mod 2 Destination",
    "Mod 3 Source", "Mod 3 Amount", "Mod 3 Destination", "Mod 4 Source", "Mod 4 Amount", "Mod 4 Destination",
    "Mod Wheel Amt", "Mod Wheel  Dest", "Pressure Amount", "Pressure  Dest", "Breath Amount", "Breath  Destin",
    "Velocity Amount", "Velocity Dest", "Foot Cntr Amount", "Foot Cntr Dest", "Play Note", "Play Velocity",
    "Play Mode", "BMP Tempo", "Clock Divide", "Arp Mode", "Arp On/Off", "Sequencer Trigger", "Sequencer On/Off",
    "Sequence 1 Dest", "Sequence 2 Dest", "Sequence 3 Dest", "Sequence 4 Dest", "Knob 1", "Knob 2", "Knob 3", "Knob 4"
};

// Parameter indexes past the panel: reserved bytes, sequencer steps, name characters.
std::string BuiltParameterName(int index) {
    // Indexes 109-119 all share one caption.
    if (index >= 109 && index <= 119) return "  Reserved";
    if (index >= 120 && index <= 183) {
        // Sequencer steps take 64 indexes, 16 per track. For index 137 the track is (137 - 120) /
        // 16 = 1 and the step is 137 - 119 - 16 = 2, giving "Seq 2 Step 2". Index 120 reads "Seq 1
        // Step 1" and 183 reads "Seq 4 Step 16".
        const int track = (index - 120) / 16;
        return "Seq " + std::to_string(track + 1) + " Step " + std::to_string(index - 119 - 16 * track);
    }
    // Name characters are numbered from 1: 184 reads "Name Character 1" and 199 reads "Name
    // Character 16".
    if (index >= 184 && index <= 199) return "Name Character " + std::to_string(index - 183);
    // Negative indexes and anything past 199 end here.
    return NoEntry;
}
}

std::string KeyListCol(int note) {
    const Split s = SplitOctave(note, 12);
    // The octave is printed as a signed number, so notes below 0 show a minus sign after the note
    // name.
    return std::string(NoteNames[s.index]) + std::to_string(s.octave);
}

std::string KeyListCap(int step) {
    // This is the same split at 24 steps per octave, each step a half semitone; step 25 gives
    // index 1 and octave 1, which reads "C+1".
    const Split s = SplitOctave(step, 24);
    return std::string(StepNames[s.index]) + std::to_string(s.octave);
}

std::string MainParDes(int kind, int value) {
    // 999 is the only kind with a list here. Values 0-3 name a clock mode, and any other value
    // gives NoEntry.
    if (kind == 999) return Pick(ClockModes, value, NoEntry);
    return std::to_string(value);
}

std::string SndParDes2(int value) {
    static constexpr TextList<4> waves = {"OFF", "SAW", "TRI", "SAW/TRI"};
    // Negative values keep their number instead of a wave name.
    if (value < 0) return std::to_string(value);
    if (value < 4) return std::string(waves[static_cast<std::size_t>(value)]);
    // Values from 4 up are pulse widths counted from 0, padded to two digits below 10: 4 reads "PW
    // 00", 9 reads "PW 05" and 17 reads "PW 13".
    const int width = value - 4;
    return (width < 10 ? "PW 0" : "PW ") + std::to_string(width);
}

std::string SndParDes11(int value) { return Pick(GlideModes, value, NoEntry); }

std::string SndParDes37(int value) {
    // Only 151-166 are synced rates, mapped onto list entries 0-15 (151 reads "32 st", 166 reads
    // "1/16 st"). Every other value is shown as its number.
    if (value >= 151 && value <= 166) return Pick(SyncedLfoRates, value - 151, "");
    return std::to_string(value);
}

std::string SndParDes38(int value) { return Pick(LfoShapes, value, NoEntry); }
std::string SndParDes40(int value) { return Destination(value, "Feedback Gain", "Seq Slew"); }
std::string SndParDes65(int value) { return Pick(ModSources, value, NoEntry); }
std::string SndParDes92(int value) { return Pick(ClockDivides, value, NoEntry); }
std::string SndParDes93(int value) { return "Range   " + std::to_string(value); }
std::string SndParDes94(int value) { return Pick(SeqTriggers, value, NoEntry); }
std::string SndParDes95(int value) { return Pick(KeyModes, value, NoEntry); }
std::string SndParDes96(int value) { return Pick(VoiceModes, value, NoEntry); }
std::string SndParDes97(int value) { return Pick(ArpModes, value, NoEntry); }

std::string SndParDes105(int value) {
    // Negative indexes skip the list and reach BuiltParameterName, which gives them NoEntry, as it
    // does for indexes past 199.
    if (value >= 0 && value <= 108) return Pick(ParameterNames, value, NoEntry);
    return BuiltParameterName(value);
}

std::string SndParDes113(int value) { return Pick(PlaySwitchModes, value, NoEntry); }
std::string SndParDes119(int value) { return Pick(StackModes, value, NoEntry); }
std::string SndParDes401(int value) { return Destination(value, "Feedback Gain", "Seq 1 Slew"); }
std::string SndParDes403(int value) { return Destination(value, "Feedback Gain", "Seq 3 Slew"); }
// For 441 and 442, both 47 and 48 read the same slew caption.
std::string SndParDes441(int value) { return Destination(value, "Sequencer 1 Slew", "Sequencer 1 Slew"); }
std::string SndParDes442(int value) { return Destination(value, "Sequencer 3 Slew", "Sequencer 3 Slew"); }
std::string SndParDes500(int value) { return Pick(UnisonModes, value, NoEntry); }
std::string SndParDes501(int value) { return Pick(KeyAssignModes, value, NoEntry); }

// This must agree with the Offset cases in SndValDes. Kind 1 subtracts 50 and kinds 20, 66 and 81
// subtract 127, so these are exactly the values captioned "0".
int SignedCentre(int kind) {
    switch (kind) {
    case 1: return 50;
    case 20:
    case 66:
    case 81: return 127;
    default: return -1;
    }
}

// A kind with no case prints the plain decimal value. Kinds that share a case, such as 0 and 111
// or 40 and 400, caption alike.
std::string SndValDes(int kind, int value) {
    switch (kind) {
    case 0:
    case 111:
        return KeyListCol(value);
    case 1:
        // The value is centred on 50: 0 reads "-50" and 100 reads "50".
        return Offset(value, 50);
    case 2:
        return SndParDes2(value);
    case 11:
        return SndParDes11(value);
    case 20:
    case 66:
    case 81:
        // The value is centred on 127: 0 reads "-127" and 254 reads "127".
        return Offset(value, 127);
    case 37:
        return SndParDes37(value);
    case 38:
        return SndParDes38(value);
    case 40:
    case 400:
        return SndParDes40(value);
    case 65:
        return SndParDes65(value);
    case 91:
        // For example, 120 reads "120 bpm".
        return std::to_string(value) + " bpm";
    case 92:
        return SndParDes92(value);
    case 93:
        return SndParDes93(value);
    case 94:
        return SndParDes94(value);
    case 95:
        return SndParDes95(value);
    case 96:
        return SndParDes96(value);
    case 97:
        return SndParDes97(value);
    case 105:
        return SndParDes105(value);
    case 113:
        return SndParDes113(value);
    case 119:
        return SndParDes119(value);
    case 401:
        return SndParDes401(value);
    case 403:
        return SndParDes403(value);
    case 441:
        return SndParDes441(value);
    case 442:
        return SndParDes442(value);
    case 500:
        return SndParDes500(value);
    case 501:
        return SndParDes501(value);
    case 999:
        // The clock modes are reached only through MainParDes, which checks the kind again.
        return MainParDes(kind, value);
    default:
        return std::to_string(value);
    }
}
}
