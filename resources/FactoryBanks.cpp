/*
 * Builds a repeatable file of 384 generated programs for one of two instrument models. Make picks
 * a Model, which holds the byte index of each meaning and the allowed range of each control read
 * from the parameter catalogue, and a fixed seed, then walks the recipes in turn. For each program
 * UniqueName draws a name and Block fills a zeroed block: bipolar controls centred, the shared
 * Base settings, the recipe's settings, every value clamped, optional random steps, category and
 * name. Both draw from the one Random, so the order of recipes, settings and draws fixes every
 * byte. Changing any of them shifts all later programs. The blocks sit between the file format's
 * start and end markers.
 */
#include "FactoryBanks.h"

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "core/Zuziv_program.h"
#include "files/FileFormats.h"
#include "model/ParameterCatalogue.h"

namespace {

// The few meanings the recipes set; each model places them at its own index.
enum Param {
    // The order here must match the index tables in Desktop and Keyboard: entry n of each table is
    // the byte index for the nth enumerator.
    Osc1Freq, Osc1Fine, Osc1Shape, Osc1Glide, Osc1Kbd, Sub1,
    Osc2Freq, Osc2Fine, Osc2Shape, Osc2Glide, Osc2Kbd, Sub2,
    Sync, GlideMode, Slop, BendRange, Mix, Noise,
    Cutoff, Resonance, KeyAmount, AudioMod, FourPole, FEnvAmount, FEnvVelocity,
    FEnvDelay, FEnvAttack, FEnvDecay, FEnvSustain, FEnvRelease,
    VcaLevel, AEnvAmount, AEnvVelocity, AEnvDelay, AEnvAttack, AEnvDecay, AEnvSustain, AEnvRelease,
    Volume,
    Lfo1Freq, Lfo1Shape, Lfo1Amount, Lfo1Dest, Lfo2Freq, Lfo2Shape, Lfo2Amount, Lfo2Dest,
    Env3Dest, Env3Amount, Env3Attack, Env3Decay, Env3Sustain, Env3Release, Env3Repeat,
    Mod1Source, Mod1Amount, Mod1Dest, WheelAmount, WheelDest, PressureAmount, PressureDest,
    VelocityAmount, VelocityDest,
    PlayNote, PlayVelocity, Tempo, ClockDivide, ArpMode, ArpOn, SeqOn, Seq1Dest, Seq2Dest,
    // Sizes Model::index, so a meaning added above needs an entry added to both model tables.
    ParamCount
};

// Inclusive bounds for one control. {0, 0} marks a control the catalogue offers no change for,
// which Block then forces to 0.
struct Range {
    int min;
    int max;
};

struct Model {
    // Byte index in the program block for each Param, in enum order.
    std::array<int, ParamCount> index;
    // Bounds per control index, taken from Ranges. Block clamps each value it writes into them.
    std::array<Range, ParameterCatalogue::ControlCount> range;
};

// Bipolar amounts centre on 127.
constexpr int Zero = 127;

// Destinations, sources and shapes by their menu numbers.
constexpr int DestOff = 0, DestOsc1 = 1, DestOsc2 = 2, DestOscAll = 3, DestPwAll = 8, DestCutoff = 9,
              DestResonance = 10, DestVca = 12, DestPan = 13, DestLfo1Amount = 19;
constexpr int SourceEnv3 = 11, SourceWheel = 13, SourceVelocity = 18;
// Pulse plus n selects a pulse of width n, so Pulse + 30 writes 34.
constexpr int ShapeSaw = 1, ShapeTri = 2, ShapeSawTri = 3, Pulse = 4;  // pulse width = value - 4
constexpr int LfoTri = 0, LfoSaw = 2, LfoSquare = 3, LfoRandom = 4;

// Min and Max of every panel parameter as the catalogue publishes them: a
// control that proposes no change is held at 0.
std::array<Range, ParameterCatalogue::ControlCount> Ranges(const ParameterCatalogue::Catalogue& catalogue) {
    // Value-initialised, so a control the catalogue has no row for also stays {0, 0}.
    std::array<Range, ParameterCatalogue::ControlCount> ranges{};
    // Each row's own index is the array position. A later row with the same index replaces an
    // earlier one.
    for (const auto& row : catalogue.rows)
        ranges[static_cast<std::size_t>(row.index)] =
            ParameterCatalogue::ProposesChanges(row) ? Range{row.min, row.max} : Range{0, 0};
    return ranges;
}

Model Desktop() {
    Model m{};
    m.range = Ranges(ParameterCatalogue::Desktop());
    // Example: Mix is the meaning at position 16, which the Desktop puts at byte 17 and the
    // Keyboard at byte 16. From Volume on, the Keyboard's bytes sit higher, up to six places at
    // Seq2Dest (102 against 108).
    m.index = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 17, 18,
               20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
               40, 41, 42, 43, 44, 46, 47, 48, 49, 61, 62, 65, 66, 67, 68, 69,
               70, 71, 72, 82, 83, 84, 85, 88, 89, 92, 93, 95, 96, 97, 98, 100, 101, 102};
    return m;
}

Model Keyboard() {
    Model m{};
    m.range = Ranges(ParameterCatalogue::Keyboard());
    m.index = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
               20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
               41, 42, 43, 44, 45, 47, 48, 49, 50, 62, 63, 66, 67, 68, 69, 70,
               71, 72, 73, 83, 84, 85, 86, 89, 90, 96, 97, 101, 102, 103, 104, 106, 107, 108};
    return m;
}

// A small seeded generator of our own, so the banks come out the same everywhere.
class Random {
public:
    // The same seed always gives the same sequence of draws, which is what makes each model's file
    // come out identical on every run.
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint32_t Next() {
        // Each call moves the state on by a fixed odd step, then mixes a copy with two
        // xor-shift-multiply rounds. The stored state itself is never mixed.
        state_ += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        // Only the upper 32 bits of the final mix are returned.
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }
    // Inclusive at both ends: Between(52, 56) takes Next() % 5 and gives 52 to 56. Even when low
    // equals high it still uses one draw, so a fixed setting such as {Cutoff, 100, 100} still
    // moves the stream for everything after it.
    int Between(int low, int high) { return low + static_cast<int>(Next() % static_cast<std::uint32_t>(high - low + 1)); }

private:
    std::uint64_t state_;
};

// One meaning with inclusive bounds for Between. Equal bounds fix the value.
struct Setting {
    Param param;
    int low;
    int high;
};

// One kind of sound. The category goes into the program, the nouns feed the names, the settings
// are applied over Base, and sequenced adds random steps.
struct Recipe {
    int category;
    std::vector<std::string_view> nouns;
    std::vector<Setting> settings;
    bool sequenced = false;
};

// A playable starting point: two saws, a 4-pole filter, a gentle envelope.
const std::vector<Setting> Base = {
    {Osc1Freq, 36, 36}, {Osc1Fine, 50, 50}, {Osc1Shape, ShapeSaw, ShapeSaw}, {Osc1Kbd, 1, 1},
    {Osc2Freq, 36, 36}, {Osc2Fine, 52, 56}, {Osc2Shape, ShapeSaw, ShapeSaw}, {Osc2Kbd, 1, 1},
    {Slop, 1, 2}, {BendRange, 2, 2}, {Mix, 64, 64}, {Cutoff, 100, 100}, {Resonance, 10, 10}, {KeyAmount, 64, 64},
    {FourPole, 1, 1}, {FEnvAmount, Zero + 30, Zero + 30}, {FEnvVelocity, 20, 20},
    {FEnvDecay, 60, 60}, {FEnvSustain, 40, 40}, {FEnvRelease, 30, 30},
    {AEnvAmount, 127, 127}, {AEnvVelocity, 40, 40}, {AEnvSustain, 127, 127}, {AEnvRelease, 20, 20},
    {Volume, 100, 110}, {Lfo1Freq, 80, 80}, {Lfo2Freq, 60, 60},
    {Env3Amount, Zero, Zero}, {Mod1Amount, Zero, Zero}, {WheelAmount, Zero + 20, Zero + 20}, {WheelDest, DestLfo1Amount, DestLfo1Amount},
    {PressureAmount, Zero, Zero}, {VelocityAmount, Zero, Zero},
    {PlayNote, 60, 60}, {PlayVelocity, 100, 100}, {Tempo, 120, 120}, {ClockDivide, 2, 2},
};

// Built once on first use and returned by reference. Make cycles through it by program number, so
// its length and order decide which recipe each program gets.
const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = {
        {1, {"Keys", "Piano", "Clav", "EP", "Tines"},
         {{Osc1Shape, Pulse + 30, Pulse + 60}, {Cutoff, 70, 95}, {FEnvAmount, Zero + 30, Zero + 55}, {FEnvSustain, 10, 30},
          {AEnvDecay, 55, 75}, {AEnvSustain, 20, 45}, {AEnvRelease, 25, 40}, {AEnvVelocity, 60, 90}}},
        {2, {"Organ", "Drawbar", "Chapel", "Combo"},
         {{Osc1Shape, Pulse + 45, Pulse + 50}, {Osc2Freq, 48, 48}, {Osc2Shape, ShapeTri, ShapeTri}, {Cutoff, 115, 140},
          {Resonance, 0, 5}, {FEnvAmount, Zero, Zero}, {AEnvRelease, 5, 15}, {Lfo1Dest, DestOscAll, DestOscAll},
          {Lfo1Amount, 3, 8}, {Lfo1Freq, 95, 110}}},
        {3, {"Strings", "Ensemble", "Violins", "Cellos"},
         {{Osc2Fine, 56, 60}, {Osc1Fine, 40, 45}, {Cutoff, 75, 95}, {FEnvAttack, 30, 60}, {AEnvAttack, 45, 75},
          {AEnvRelease, 55, 75}, {Lfo1Dest, DestPwAll, DestPwAll}, {Lfo1Amount, 10, 25}, {Lfo1Freq, 40, 60}}},
        {4, {"Flute", "Whistle", "Lead", "Ocarina"},
         {{Osc1Shape, ShapeTri, ShapeTri}, {Osc2Shape, ShapeTri, ShapeSawTri}, {Cutoff, 60, 80}, {Osc1Glide, 15, 35},
          {Osc2Glide, 15, 35}, {AEnvAttack, 3, 10}, {AEnvRelease, 20, 30}, {Lfo1Dest, DestOscAll, DestOscAll}, {Lfo1Freq, 90, 100}}},
        {5, {"Lead", "Solo", "Blade", "Laser"},
         {{Osc2Freq, 43, 43}, {Cutoff, 120, 150}, {Resonance, 20, 40}, {FEnvAmount, Zero + 20, Zero + 40}, {Osc1Glide, 5, 20}}},
        {6, {"Squelch", "Acid Lead", "Talker", "Zapper"},
         {{Cutoff, 45, 70}, {Resonance, 85, 110}, {FEnvAmount, Zero + 50, Zero + 80}, {FEnvDecay, 40, 60}, {FEnvSustain, 10, 20}}},
        {7, {"Sync", "Tear", "Hardsync", "Screamer"},
         {{Sync, 1, 1}, {Osc2Freq, 48, 60}, {Mix, 20, 40}, {Env3Dest, DestOsc2, DestOsc2}, {Env3Amount, Zero + 30, Zero + 60},
          {Env3Decay, 50, 70}, {Cutoff, 110, 140}}},
        {8, {"Bass", "Round Bass", "Finger Bass", "Dub"},
         {{Osc1Freq, 24, 24}, {Osc2Freq, 24, 24}, {Osc1Shape, ShapeTri, ShapeTri}, {Cutoff, 45, 60}, {FEnvAmount, Zero + 15, Zero + 30},
          {AEnvDecay, 55, 70}, {AEnvSustain, 70, 100}, {AEnvRelease, 8, 15}}},
        {9, {"Bass", "Punch Bass", "Pick Bass", "Growl"},
         {{Osc1Freq, 24, 24}, {Osc2Freq, 24, 24}, {Cutoff, 70, 95}, {Resonance, 20, 40}, {FEnvAmount, Zero + 40, Zero + 60},
          {FEnvDecay, 40, 55}, {AEnvRelease, 8, 15}}},
        {10, {"Acid", "Res Bass", "Wobble", "Rubber"},
         {{Osc1Freq, 24, 24}, {Osc2Freq, 24, 24}, {Osc2Shape, Pulse + 40, Pulse + 50}, {Cutoff, 30, 50}, {Resonance, 95, 115},
          {FEnvAmount, Zero + 60, Zero + 90}, {FEnvDecay, 35, 50}, {FEnvSustain, 0, 10}, {AEnvRelease, 8, 15}}},
        {11, {"Sub", "Deep Sub", "Floor", "Rumble"},
         {{Osc1Freq, 12, 24}, {Osc2Freq, 12, 24}, {Osc1Shape, ShapeTri, ShapeTri}, {Osc2Shape, ShapeTri, ShapeTri},
          {Sub1, 90, 127}, {Cutoff, 30, 45}, {Resonance, 0, 5}, {FEnvAmount, Zero, Zero + 10}, {AEnvRelease, 8, 15}}},
        {12, {"Brass", "Horns", "Trumpets", "Fanfare"},
         {{Cutoff, 55, 75}, {FEnvAmount, Zero + 50, Zero + 70}, {FEnvAttack, 8, 20}, {FEnvDecay, 55, 70}, {FEnvSustain, 50, 70},
          {AEnvAttack, 4, 10}, {AEnvRelease, 20, 30}}},
        {13, {"Pluck", "Harp", "Koto", "Guitar"},
         {{Osc1Shape, Pulse + 10, Pulse + 30}, {Cutoff, 60, 85}, {FEnvAmount, Zero + 40, Zero + 60}, {FEnvDecay, 40, 55},
          {FEnvSustain, 0, 5}, {AEnvDecay, 50, 70}, {AEnvSustain, 0, 0}, {AEnvRelease, 35, 50}}},
        {14, {"Evolver", "Drift", "Horizon", "Nebula"},
         {{Cutoff, 60, 90}, {AEnvAttack, 80, 105}, {AEnvRelease, 85, 110}, {FEnvAttack, 80, 110}, {Lfo1Dest, DestCutoff, DestCutoff},
          {Lfo1Amount, 20, 40}, {Lfo1Freq, 15, 35}, {Lfo2Dest, DestPan, DestPan}, {Lfo2Amount, 30, 60}, {Lfo2Freq, 10, 30}}},
        {15, {"Motion", "Pulse", "Stepper", "Ripple"},
         {{Cutoff, 50, 70}, {Resonance, 40, 70}, {SeqOn, 1, 1}, {Seq1Dest, DestCutoff, DestCutoff}, {AEnvRelease, 30, 50}},
         true},
        {16, {"Poly", "Synth", "Stab", "Chord"},
         {{Cutoff, 80, 110}, {Resonance, 10, 30}, {FEnvAmount, Zero + 25, Zero + 45}, {AEnvRelease, 20, 40}}},
        {17, {"Choir", "Vox", "Aah", "Ooh"},
         {{Osc1Shape, Pulse + 20, Pulse + 35}, {Osc2Shape, ShapeTri, ShapeTri}, {Cutoff, 55, 70}, {Resonance, 50, 70},
          {AEnvAttack, 40, 60}, {AEnvRelease, 50, 70}, {Lfo1Dest, DestResonance, DestResonance}, {Lfo1Amount, 10, 20}, {Lfo1Freq, 30, 50}}},
        {18, {"Bell", "Chime", "Glass", "Gamelan"},
         {{Osc2Freq, 55, 55}, {Osc2Fine, 50, 50}, {AudioMod, 30, 60}, {Cutoff, 100, 130}, {FEnvAmount, Zero, Zero + 10},
          {AEnvDecay, 85, 100}, {AEnvSustain, 0, 0}, {AEnvRelease, 80, 100}}},
        {19, {"Siren", "Alarm", "Sweep", "Warp"},
         {{Lfo1Dest, DestOscAll, DestOscAll}, {Lfo1Amount, 60, 110}, {Lfo1Freq, 40, 90}, {Lfo1Shape, LfoTri, LfoSaw},
          {Cutoff, 90, 120}, {Resonance, 30, 60}}},
        {20, {"Sequence", "Arp Line", "Riff", "Run"},
         {{Cutoff, 70, 95}, {SeqOn, 1, 1}, {Seq1Dest, DestOscAll, DestOscAll}, {AEnvDecay, 40, 60}, {AEnvSustain, 20, 40}},
         true},
        {21, {"Kick", "Snare", "Tom", "Hat", "Clap"},
         {{Noise, 40, 100}, {Mix, 0, 40}, {Cutoff, 60, 140}, {FEnvAmount, Zero + 30, Zero + 60}, {FEnvDecay, 20, 40},
          {FEnvSustain, 0, 0}, {AEnvDecay, 20, 40}, {AEnvSustain, 0, 0}, {AEnvRelease, 15, 25}}},
        {22, {"Surf", "Wind", "Static", "Breath"},
         {{Noise, 110, 127}, {Mix, 0, 0}, {Cutoff, 50, 90}, {Resonance, 40, 80}, {Lfo1Dest, DestCutoff, DestCutoff},
          {Lfo1Amount, 30, 60}, {Lfo1Freq, 10, 30}, {AEnvAttack, 40, 70}, {AEnvRelease, 60, 90}}},
        {23, {"Robot", "Glitch", "Sparks", "Radio"},
         {{Lfo1Dest, DestOscAll, DestOscAll}, {Lfo1Shape, LfoRandom, LfoRandom}, {Lfo1Amount, 30, 70}, {Lfo1Freq, 110, 150},
          {Lfo2Dest, DestVca, DestVca}, {Lfo2Shape, LfoSquare, LfoSquare}, {Lfo2Amount, 20, 50}, {Lfo2Freq, 100, 140},
          {Env3Dest, DestOsc1, DestOsc1}, {Env3Amount, Zero + 40, Zero + 80}, {Env3Repeat, 1, 1}, {Env3Decay, 30, 60}}},
    };
    return recipes;
}

// UniqueName picks from these with Next() % size. Adding or reordering words changes the names
// and, through the shared draws, the later values as well.
const std::vector<std::string_view> Adjectives = {
    "Warm", "Dark", "Bright", "Soft", "Fat", "Thin", "Deep", "Wide", "Cold", "Hot", "Old", "New", "Big",
    "Dusty", "Glassy", "Analog", "Velvet", "Metal", "Hollow", "Silk", "Gritty", "Lush", "Sharp", "Smooth",
    "Vintage", "Crisp", "Mellow", "Phat", "Pure", "Wild",
};

// A name of at most 16 characters that no earlier program of the model has.
std::string UniqueName(Random& random, const Recipe& recipe, std::set<std::string>& used) {
    // Retries until a name fits NameLength and is new in used. Each attempt uses two draws, or
    // three when the numbered form is tried.
    for (;;) {
        const auto adjective = Adjectives[random.Next() % Adjectives.size()];
        const auto noun = recipe.nouns[random.Next() % recipe.nouns.size()];
        std::string name = std::string(adjective) + " " + std::string(noun);
        // Too long for the name field: a fresh pair is drawn rather than the name being cut short.
        if (name.size() > Zuziv_program::NameLength) continue;
        if (used.insert(name).second) return name;
        // Example: a second "Warm Keys" may become "Warm Keys 7". If that is also taken or too
        // long, the loop starts over with a new pair.
        name += " " + std::to_string(random.Between(2, 9));
        if (name.size() <= Zuziv_program::NameLength && used.insert(name).second) return name;
    }
}

// Steps in half-semitone units around 64; tracks 2-4 stop at 126, track 1 may rest (127).
void WriteSequence(Zuziv_program& program, Random& random) {
    // Offsets added to 48, so a step is 48 to 72. Offset index 3 writes 58.
    static constexpr int Scale[] = {0, 4, 6, 10, 14, 18, 20, 24};  // a minor-pentatonic-ish walk
    for (int track = 0; track < 4; ++track)
        for (int step = 0; step < 16; ++step) {
            // One draw per step for the pitch, taken before the rest draw below. On tracks 1 to 3
            // this is the only draw.
            int value = 48 + Scale[random.Next() % std::size(Scale)];
            // Only the first track can rest: one chance in eight replaces its step with 127.
            if (track == 0 && random.Between(0, 7) == 0) value = 127;
            // Tracks are stored back to back, 16 steps each from SequenceStart. Track index 2,
            // step 5 lands at SequenceStart + 37.
            program.SetByte(Zuziv_program::SequenceStart + static_cast<std::size_t>(16 * track + step),
                            static_cast<std::uint8_t>(value));
        }
}

// Turns one recipe into a program block, drawing its values from random.
std::vector<std::uint8_t> Block(const Model& model, const Recipe& recipe, Random& random, const std::string& name) {
    Zuziv_program program;
    // Starts from all zeros, so any byte that no step below writes stays 0.
    program.SetData(std::vector<std::uint8_t>(Zuziv_program::BlockSize, 0));
    // A later write to the same index replaces an earlier one, which is how recipe settings
    // override Base.
    auto apply = [&](const std::vector<Setting>& settings) {
        for (const auto& setting : settings) {
            const int index = model.index[setting.param];
            const Range range = model.range[static_cast<std::size_t>(index)];
            int value = random.Between(setting.low, setting.high);
            // Clamped to the model's range. A control with range {0, 0} gets 0 whatever the
            // setting asks, and a draw of 150 for a control capped at 130 writes 130.
            value = value < range.min ? range.min : value > range.max ? range.max : value;
            program.SetByte(static_cast<std::size_t>(index), static_cast<std::uint8_t>(value));
        }
    };
    // Bipolar amounts start at their centre, so an unused route does nothing.
    for (std::size_t i = 0; i < model.range.size(); ++i)
        if (model.range[i].max == 2 * Zero) program.SetByte(i, Zero);
    // Base goes first, so a recipe setting for the same meaning replaces it.
    apply(Base);
    apply(recipe.settings);
    // Parameters no recipe mentions still have to sit inside their range.
    for (std::size_t i = 0; i < model.range.size(); ++i)
        if (program.Byte(i) < model.range[i].min) program.SetByte(i, static_cast<std::uint8_t>(model.range[i].min));
    // Steps are written after the clamping pass, so no control range limits them.
    if (recipe.sequenced) WriteSequence(program, random);
    program.SetCat(recipe.category);
    // Overwrites everything from NameStart to the end of the block, including anything earlier
    // steps put there, before SetName writes the name.
    for (std::size_t i = Zuziv_program::NameStart; i < Zuziv_program::BlockSize; ++i) program.SetByte(i, ' ');
    program.SetName(name);
    return program.GetData();
}
}

namespace FactoryBanks {
// Model 0x27 selects the Keyboard layout and seed. Any other value, not only 0x25, gets the
// Desktop's.
std::vector<std::uint8_t> Make(int model) {
    const Model layout = model == 0x27 ? Keyboard() : Desktop();
    // A fixed seed per model makes repeated calls for that model return the same bytes.
    Random random(model == 0x27 ? 0x5A75A7'0027ull : 0x5A75A7'0025ull);
    const auto& recipes = Recipes();
    // Shared by all 384 programs, so no name repeats within the file.
    std::set<std::string> used;
    using FileFormats::DataEnd;
    using FileFormats::DataStart;
    std::vector<std::uint8_t> file(DataStart.begin(), DataStart.end());
    // With 23 recipes, program 0 and program 23 both use the Keys recipe, and program 383 (383 %
    // 23 = 15) uses the category 16 recipe.
    for (int program = 0; program < 384; ++program) {
        const Recipe& recipe = recipes[static_cast<std::size_t>(program) % recipes.size()];
        // UniqueName finishes before Block starts, so each program's name draws come before its
        // value draws.
        const auto block = Block(layout, recipe, random, UniqueName(random, recipe, used));
        file.insert(file.end(), block.begin(), block.end());
    }
    file.insert(file.end(), DataEnd.begin(), DataEnd.end());
    return file;
}
}
