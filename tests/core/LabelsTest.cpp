#include <gtest/gtest.h>

#include "core/Declaration_Module.h"
#include "core/Declarations.h"
#include "support/SharedState.h"

using Labels = SharedStateTest;

using Declaration_Module::CCCol;
using Declaration_Module::SndGroup;
using Declaration_Module::SndLab;
using Declaration_Module::sp_max;
using Declaration_Module::sp_min;

TEST_F(Labels, ParameterLabelsOutsideThePanel) {
    Declarations::LoadLabels();
    EXPECT_EQ(SndLab[5], "");  // panel entries wait for the editor panel
    EXPECT_EQ(SndLab[108], "");
    EXPECT_EQ(SndLab[109], "  Reserved");
    EXPECT_EQ(SndLab[119], "  Reserved");
    EXPECT_EQ(SndLab[120], "Seq 1 Step 1");
    EXPECT_EQ(SndLab[151], "Seq 2 Step 16");
    EXPECT_EQ(SndLab[152], "Seq 3 Step 1");
    EXPECT_EQ(SndLab[183], "Seq 4 Step 16");
    EXPECT_EQ(SndLab[184], "Name Character 1");
    EXPECT_EQ(SndLab[199], "Name Character 16");
    EXPECT_EQ(SndLab[200], "");
}

TEST_F(Labels, RangesOutsideThePanel) {
    Declarations::LoadLabels();
    const struct {
        int index, min, max;
    } cases[] = {
        {5, 0, 0},      {111, 0, 0},    {117, 0, 0},    {118, 0, 127},  {119, 0, 2},   {120, 0, 127},
        {135, 0, 127},  {136, 0, 126},  {183, 0, 126},  {184, 32, 127}, {200, 32, 127}, {299, 32, 127},
        {300, 0, 0},    {400, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sp_min[static_cast<std::size_t>(c.index)], c.min) << c.index;
        EXPECT_EQ(sp_max[static_cast<std::size_t>(c.index)], c.max) << c.index;
    }
}

TEST_F(Labels, GroupCaptions) {
    Declarations::LoadLabels();
    const std::vector<std::string> expected = {
        "OSC 1-2",     "FILTER ENVELOPE", "VCA ENVELOPE", "LFO 1",       "LFO 2",       "LFO 3",
        "LFO 4",       "ENVELOPE 3",      "MODULATION",   "MOD CONTROLS", "CLOCK/TEMPO", "SEQUENCE MOD",
        "",            "PUSH BUTTON",     "SEQUENCER 1",  "SEQUENCER 2", "SEQUENCER 3", "SEQUENCER 4",
        "PROGRAM NAME", "",               ""};
    EXPECT_EQ(std::vector<std::string>(SndGroup.begin(), SndGroup.end()), expected);
}

TEST_F(Labels, ControllerNames) {
    Declarations::LoadLabels();
    const struct {
        int controller;
        const char* name;
    } cases[] = {
        {0, "Bank Change"}, {1, "Modulation Wh"}, {9, "CC# 09"},       {10, "Panpot"},     {12, "CC# 12"},
        {32, "BankSelLSB"}, {33, "CC# 33"},       {66, "Sustenuto P"}, {68, "CC# 68"},     {69, "Hold 2"},
        {97, "Data Decr"},  {98, "CC# 98"},       {127, "CC# 127"},
    };
    for (const auto& c : cases) EXPECT_EQ(CCCol[static_cast<std::size_t>(c.controller)], c.name) << c.controller;
}

TEST_F(Labels, LoadingTwiceStoresTheSame) {
    Declarations::LoadLabels();
    const auto labels = SndLab;
    const auto maxima = sp_max;
    Declarations::LoadLabels();
    EXPECT_EQ(SndLab, labels);
    EXPECT_EQ(sp_max, maxima);
}
