/*
 * Checks the label, range, caption and controller-name tables that Session::LoadLabels and
 * Session::PublishCatalogue write into SharedState. LoadLabels fills the entries outside the
 * editor panel. PublishCatalogue then overwrites parameters 0-110 and group caption 12 from the
 * Desktop or Keyboard catalogue and leaves the rest as loaded. Each test calls LoadLabels first
 * and relies on the SharedStateTest fixture for fresh tables.
 */
#include <gtest/gtest.h>

#include "core/Session.h"
#include "core/SharedState.h"
#include "model/ParameterCatalogue.h"
#include "support/SharedState.h"

using Labels = SharedStateTest;

using SharedState::ControllerNames;
using SharedState::GroupCaptions;
using SharedState::ParameterLabels;
using SharedState::ParameterMax;
using SharedState::ParameterMin;

// Sequencer steps run 16 per sequence starting at 120, so index 120+16s+j is Seq s+1 Step j+1. For
// example, 151 is 120+16+15, which is Seq 2 Step 16. The reserved labels carry two leading spaces.
TEST_F(Labels, ParameterLabelsOutsideThePanel) {
    Session::LoadLabels();
    EXPECT_EQ(ParameterLabels[5], "");  // panel entries wait for the editor panel
    EXPECT_EQ(ParameterLabels[108], "");
    EXPECT_EQ(ParameterLabels[109], "  Reserved");
    EXPECT_EQ(ParameterLabels[119], "  Reserved");
    EXPECT_EQ(ParameterLabels[120], "Seq 1 Step 1");
    EXPECT_EQ(ParameterLabels[151], "Seq 2 Step 16");
    EXPECT_EQ(ParameterLabels[152], "Seq 3 Step 1");
    EXPECT_EQ(ParameterLabels[183], "Seq 4 Step 16");
    EXPECT_EQ(ParameterLabels[184], "Name Character 1");
    EXPECT_EQ(ParameterLabels[199], "Name Character 16");
    EXPECT_EQ(ParameterLabels[200], "");
}

// Steps 120-135 reach 127, while steps 136-183 stop at 126. Name characters keep the range 32-127
// up to index 299, and indices from 300 on read 0 to 0.
TEST_F(Labels, RangesOutsideThePanel) {
    Session::LoadLabels();
    const struct {
        int index, min, max;
    } cases[] = {
        {5, 0, 0},      {111, 0, 0},    {117, 0, 0},    {118, 0, 127},  {119, 0, 2},   {120, 0, 127},
        {135, 0, 127},  {136, 0, 126},  {183, 0, 126},  {184, 32, 127}, {200, 32, 127}, {299, 32, 127},
        {300, 0, 0},    {400, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParameterMin[static_cast<std::size_t>(c.index)], c.min) << c.index;
        EXPECT_EQ(ParameterMax[static_cast<std::size_t>(c.index)], c.max) << c.index;
    }
}

// There are 21 captions, and slot 12 stays empty until a catalogue is published.
TEST_F(Labels, GroupCaptions) {
    Session::LoadLabels();
    const std::vector<std::string> expected = {
        "OSC 1-2",     "FILTER ENVELOPE", "VCA ENVELOPE", "LFO 1",       "LFO 2",       "LFO 3",
        "LFO 4",       "ENVELOPE 3",      "MODULATION",   "MOD CONTROLS", "CLOCK/TEMPO", "SEQUENCE MOD",
        "",            "PUSH BUTTON",     "SEQUENCER 1",  "SEQUENCER 2", "SEQUENCER 3", "SEQUENCER 4",
        "PROGRAM NAME", "",               ""};
    EXPECT_EQ(std::vector<std::string>(GroupCaptions.begin(), GroupCaptions.end()), expected);
}

// Controllers with no name read "CC# " followed by their number in at least two digits. For
// example, 9 gives "CC# 09" and 127 gives "CC# 127".
TEST_F(Labels, ControllerNames) {
    Session::LoadLabels();
    const struct {
        int controller;
        const char* name;
    } cases[] = {
        {0, "Bank Change"}, {1, "Modulation Wh"}, {9, "CC# 09"},       {10, "Panpot"},     {12, "CC# 12"},
        {32, "BankSelLSB"}, {33, "CC# 33"},       {66, "Sustenuto P"}, {68, "CC# 68"},     {69, "Hold 2"},
        {97, "Data Decr"},  {98, "CC# 98"},       {127, "CC# 127"},
    };
    for (const auto& c : cases) EXPECT_EQ(ControllerNames[static_cast<std::size_t>(c.controller)], c.name) << c.controller;
}

// Loading a second time must leave the labels and maxima equal to those from the first load.
TEST_F(Labels, LoadingTwiceStoresTheSame) {
    Session::LoadLabels();
    const auto labels = ParameterLabels;
    const auto maxima = ParameterMax;
    Session::LoadLabels();
    EXPECT_EQ(ParameterLabels, labels);
    EXPECT_EQ(ParameterMax, maxima);
}

using PublishedTables = SharedStateTest;

namespace {
struct Published {
    int index;
    const char* label;
    int min, max;
};

// Compares the label, minimum and maximum at each listed index. The cases need not cover every
// parameter.
void ExpectPublished(const std::vector<Published>& cases) {
    for (const auto& c : cases) {
        const auto i = static_cast<std::size_t>(c.index);
        EXPECT_EQ(SharedState::ParameterLabels[i], c.label) << c.index;
        EXPECT_EQ(SharedState::ParameterMin[i], c.min) << c.index;
        EXPECT_EQ(SharedState::ParameterMax[i], c.max) << c.index;
    }
}
}

// On the Desktop, parameters 109 and 110 are published with empty labels and a range of 0 to 0.
TEST_F(PublishedTables, Desktop) {
    Session::LoadLabels();
    const auto before = SharedState::ParameterLabels;
    const auto groups = SharedState::GroupCaptions;
    Session::PublishCatalogue(ParameterCatalogue::Desktop());
    ExpectPublished({{0, "Osc 1 Freq", 0, 120},
                     {16, "Key Mode", 0, 5},
                     {69, "Repeat Mode ", 0, 1},
                     {92, "", 0, 127},
                     {95, "Tempo", 30, 250},
                     {98, "", 0, 1},
                     {102, "Sequence 2 Dest", 0, 47},
                     {108, "Knob 4", 0, 199},  // a real parameter, published like the others
                     {109, "", 0, 0},
                     {110, "", 0, 0}});
    // Every entry from 111 on keeps the value LoadLabels gave it. Among the captions, only slot 12
    // changes.
    for (std::size_t i = 111; i < before.size(); ++i) EXPECT_EQ(SharedState::ParameterLabels[i], before[i]) << i;
    for (std::size_t g = 0; g < groups.size(); ++g)
        EXPECT_EQ(SharedState::GroupCaptions[g], g == 12 ? "PARAM KNOBS" : groups[g]) << g;
}

// On the Keyboard, the four sequence destinations fill 107-110 with maxima alternating 47 and 48,
// and Tempo sits at 101 instead of 95.
TEST_F(PublishedTables, Keyboard) {
    Session::LoadLabels();
    const auto before = SharedState::ParameterLabels;
    const auto groups = SharedState::GroupCaptions;
    Session::PublishCatalogue(ParameterCatalogue::Keyboard());
    ExpectPublished({{18, "FeedBk Vol", 0, 127},
                     {40, "Pan Spread", 0, 127},
                     {70, "Repeat Mode ", 0, 1},
                     {96, "", 0, 127},
                     {99, "", 0, 0},
                     {100, "", 0, 0},
                     {101, "Tempo", 30, 250},
                     {104, "", 0, 1},
                     {107, "Sequence 1 Dest", 0, 47},
                     {108, "Sequence 2 Dest", 0, 48},
                     {109, "Sequence 3 Dest", 0, 47},
                     {110, "Sequence 4 Dest", 0, 48}});
    for (std::size_t i = 111; i < before.size(); ++i) EXPECT_EQ(SharedState::ParameterLabels[i], before[i]) << i;
    for (std::size_t g = 0; g < groups.size(); ++g)
        EXPECT_EQ(SharedState::GroupCaptions[g], g == 12 ? "UNISON" : groups[g]) << g;
}

// Publishing again changes nothing.
TEST_F(PublishedTables, PublishingTwiceLeavesTheSameTables) {
    // Each catalogue gets its own run through ResetSharedState and LoadLabels before it is
    // published twice.
    for (const ParameterCatalogue::Catalogue* catalogue : {&ParameterCatalogue::Desktop(), &ParameterCatalogue::Keyboard()}) {
        ResetSharedState();
        Session::LoadLabels();
        Session::PublishCatalogue(*catalogue);
        const auto labels = SharedState::ParameterLabels;
        const auto minima = SharedState::ParameterMin;
        const auto maxima = SharedState::ParameterMax;
        const auto groups = SharedState::GroupCaptions;
        // The second publish writes over tables that already hold this catalogue, so all four
        // tables must compare equal.
        Session::PublishCatalogue(*catalogue);
        EXPECT_EQ(SharedState::ParameterLabels, labels);
        EXPECT_EQ(SharedState::ParameterMin, minima);
        EXPECT_EQ(SharedState::ParameterMax, maxima);
        EXPECT_EQ(SharedState::GroupCaptions, groups);
    }
}
