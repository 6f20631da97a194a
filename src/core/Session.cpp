/*
 * Holds the session-wide settings and fills the shared label, caption, range and controller-name
 * tables. LoadLabels runs LoadControllerNames, then LoadAssign, then LoadDescriptions;
 * LoadDescriptions runs LoadAssign again and finishes with LoadRanges. PublishCatalogue writes the
 * catalogue's rows into the same label and range tables. Whichever of LoadLabels and
 * PublishCatalogue runs later decides any index that both write.
 */
#include "core/Session.h"

#include <cstdio>

#include "core/SharedState.h"
#include "core/Sysex.h"
#include "model/ParameterCatalogue.h"

namespace Session {
std::vector<std::uint8_t> SysexHeader;
std::string DataFolderPath;
std::string LineBreak = "\n";
bool WindowsXpDriver = false;
bool SendSuppressed = false;
bool TraceOn = false;

void BuildSysexHeader(int model) { SysexHeader = Sysex::Header(model); }

// Index 2 of F0 01 <model> is the model byte. A header that is empty or shorter than three bytes
// gives 0.
int HeaderModel() { return SysexHeader.size() > 2 ? SysexHeader[2] : 0; }

void LoadLabels() {
    LoadControllerNames();
    LoadAssign();
    LoadDescriptions();
}

void LoadControllerNames() {
    auto& names = SharedState::ControllerNames;
    // Every controller first gets a numbered default, such as "CC# 07" for 7 or "CC# 100" for 100,
    // since %02zu pads only below 10. The named table then overwrites some of them.
    for (std::size_t n = 0; n < names.size(); ++n) {
        char text[16];
        std::snprintf(text, sizeof text, "CC# %02zu", n);
        names[n] = text;
    }
    const struct {
        int controller;
        const char* name;
    } named[] = {
        {0, "Bank Change"},    {1, "Modulation Wh"}, {2, "Breath Control"}, {3, "Early DX7 Aft"},
        {4, "Foot Control"},   {5, "PORTAMENTO Tm"}, {6, "Data Slider"},    {7, "Main Volume"},
        {8, "BALANCE"},        {10, "Panpot"},       {11, "Expression"},    {32, "BankSelLSB"},
        {64, "Sustain Ped"},   {65, "PORTAMENTO"},   {66, "Sustenuto P"},   {67, "Soft Pedal"},
        {69, "Hold 2"},        {92, "Tremolo Depth"}, {93, "Chorus Depth"}, {94, "Celeste Depth"},
        {95, "Phase Depth"},   {96, "Data Incr"},    {97, "Data Decr"},
    };
    // Every controller number in the table is below 128, so each one indexes a slot of
    // ControllerNames.
    for (const auto& entry : named) names[static_cast<std::size_t>(entry.controller)] = entry.name;
}

void LoadAssign() {
    auto& groups = SharedState::GroupCaptions;
    // Captions of groups 14-18. LoadDescriptions calls this as well, and writing the same strings
    // twice leaves the same result.
    groups[14] = "SEQUENCER 1";
    groups[15] = "SEQUENCER 2";
    groups[16] = "SEQUENCER 3";
    groups[17] = "SEQUENCER 4";
    groups[18] = "PROGRAM NAME";
}

void LoadDescriptions() {
    auto& groups = SharedState::GroupCaptions;
    const char* captions[] = {"OSC 1-2",      "FILTER ENVELOPE", "VCA ENVELOPE", "LFO 1",       "LFO 2",
                              "LFO 3",        "LFO 4",           "ENVELOPE 3",   "MODULATION",  "MOD CONTROLS",
                              "CLOCK/TEMPO",  "SEQUENCE MOD"};
    // Captions 0-11 are filled in order. Group 12 is set by PublishCatalogue and group 13 just
    // below.
    for (std::size_t g = 0; g < std::size(captions); ++g) groups[g] = captions[g];
    groups[13] = "PUSH BUTTON";
    LoadAssign();

    auto& labels = SharedState::ParameterLabels;
    // Indexes 118 and 119 are labelled "Reserved" here, yet LoadRanges still gives them the ranges
    // 0-127 and 0-2.
    for (std::size_t i = 109; i <= 119; ++i) labels[i] = "  Reserved";
    for (int track = 0; track < 4; ++track)
        for (int step = 1; step <= 16; ++step)
            labels[static_cast<std::size_t>(120 + 16 * track + step - 1)] =
                "Seq " + std::to_string(track + 1) + " Step " + std::to_string(step);
    for (int k = 1; k <= 16; ++k)
        labels[static_cast<std::size_t>(184 + k - 1)] = "Name Character " + std::to_string(k);

    // Ranges are loaded last, so a single LoadLabels call also fills ParameterMin and
    // ParameterMax.
    LoadRanges();
}

void LoadRanges() {
    // Writes the same inclusive minimum and maximum to every index from first to last.
    auto range = [](int first, int last, int minimum, int maximum) {
        for (int i = first; i <= last; ++i) {
            SharedState::ParameterMin[static_cast<std::size_t>(i)] = minimum;
            SharedState::ParameterMax[static_cast<std::size_t>(i)] = maximum;
        }
    };
    range(118, 118, 0, 127);
    range(119, 119, 0, 2);
    range(120, 135, 0, 127);  // track 1 may rest (127)
    // Steps of tracks 2-4 (136-183) stop at 126; only track 1 reaches 127.
    range(136, 183, 0, 126);
    // Printable codes 32-127 for the name characters. The range runs on to 299, past the labelled
    // 184-199, and stays inside the 401-entry range tables.
    range(184, 299, 32, 127);
}

void PublishCatalogue(const ParameterCatalogue::Catalogue& catalogue) {
    using namespace SharedState;
    for (const ParameterCatalogue::CatalogueRow& row : catalogue.rows) {
        const auto i = static_cast<std::size_t>(row.index);
        // A row that proposes no change still overwrites its index, with an empty label and the
        // range 0-0, so an earlier LoadLabels value there is lost.
        const bool parameter = ParameterCatalogue::ProposesChanges(row);
        ParameterLabels[i] = parameter ? std::string(row.caption) : std::string();
        ParameterMin[i] = parameter ? row.min : 0;
        ParameterMax[i] = parameter ? row.max : 0;
    }
    GroupCaptions[12] = std::string(catalogue.groupName);
}

// Only the settings go back to their start values; the shared tables filled above are left as they
// are.
void Reset() {
    SysexHeader.clear();
    DataFolderPath.clear();
    LineBreak = "\n";
    WindowsXpDriver = false;
    SendSuppressed = false;
    TraceOn = false;
}
}
