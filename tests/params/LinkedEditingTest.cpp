// Linked editing of the three envelopes and the two oscillators: every member
// moves by the edit's delta, each clamped on its own, and goes out in member
// order whichever member was edited.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "RoutingFixture.h"

namespace routing_test {
namespace {

// Short aliases for the two models, used in every case below.
constexpr int DK = InstrumentModel::ModelDesktop;
constexpr int KB = InstrumentModel::ModelKeyboard;

using Pairs = std::vector<std::pair<int, int>>;

// One linked-edit scenario. stored primes bytes by control index before any edit. wire is what the
// last edit alone sends, as (NRPN, value) pairs. bytes is what ChangedBytes reports once all edits
// are done, including stored values that no edit moved.
struct LinkCase {
    const char* name;
    int model;
    Pairs stored;
    // Successive edits of (index, value); the last one is checked.
    Pairs edits;
    Pairs wire;
    Pairs bytes;
};

std::ostream& operator<<(std::ostream& out, const LinkCase& c) { return out << c.name; }

// Each delta is taken from the edited member's current value. In
// DK_twin_cut_at_top_keeps_no_offset, row 36 goes 10→30→40→30, so row 65 goes 100→120, is clamped
// from 130 to 127, then drops by 10 to 117: the 3 lost to the clamp is not restored. In
// DK_amounts_stop_at_their_own_maxima, +50 would take row 33 to 150 and row 62 to 280, but they
// stop at 127 and 254.
const std::vector<LinkCase> LinkCases = {
    // Envelopes.
    {"DK_attack_moves_all_three", DK, {{28, 40}, {36, 10}, {65, 100}}, {{36, 30}},
     {{23, 60}, {33, 30}, {61, 120}}, {{28, 60}, {36, 30}, {65, 120}}},
    {"DK_twin_cut_at_top_keeps_no_offset", DK, {{28, 40}, {36, 10}, {65, 100}}, {{36, 30}, {36, 40}, {36, 30}},
     {{23, 60}, {33, 30}, {61, 117}}, {{28, 60}, {36, 30}, {65, 117}}},
    {"DK_amounts_stop_at_their_own_maxima", DK, {{25, 200}, {33, 100}, {62, 230}}, {{25, 250}},
     {{20, 250}, {30, 127}, {58, 254}}, {{25, 250}, {33, 127}, {62, 254}}},
    {"DK_decay_stops_at_zero", DK, {{29, 5}, {37, 50}, {66, 60}}, {{37, 40}}, {{24, 0}, {34, 40}, {62, 50}},
     {{29, 0}, {37, 40}, {66, 50}}},
    {"DK_value_above_maximum", DK, {{28, 40}, {36, 10}, {65, 100}}, {{28, 300}},
     {{23, 127}, {33, 127}, {61, 127}}, {{28, 127}, {36, 127}, {65, 127}}},
    {"DK_unchanged_value_still_sends_all", DK, {{27, 12}, {35, 13}, {64, 14}}, {{35, 13}},
     {{22, 12}, {32, 13}, {60, 14}}, {{27, 12}, {35, 13}, {64, 14}}},
    {"KB_amount_cut_then_back", KB, {{25, 100}, {33, 120}, {63, 50}}, {{25, 200}, {25, 100}},
     {{20, 100}, {30, 27}, {58, 50}}, {{25, 100}, {33, 27}, {63, 50}}},
    {"KB_attack_to_zero", KB, {{28, 10}, {36, 40}, {66, 5}}, {{36, 0}}, {{23, 0}, {33, 0}, {61, 0}},
     {{28, 0}, {36, 0}, {66, 0}}},
    {"KB_envelope3_release", KB, {{31, 20}, {39, 30}, {69, 40}}, {{69, 50}}, {{26, 30}, {36, 40}, {64, 50}},
     {{31, 30}, {39, 40}, {69, 50}}},
    {"KB_envelope3_delay", KB, {{27, 20}, {35, 30}, {65, 40}}, {{65, 35}}, {{22, 15}, {32, 25}, {60, 35}},
     {{27, 15}, {35, 25}, {65, 35}}},
    // Oscillators.
    {"DK_osc1_freq_moves_osc2", DK, {{0, 24}, {6, 36}}, {{0, 30}}, {{0, 30}, {5, 42}}, {{0, 30}, {6, 42}}},
    {"KB_osc2_freq_moves_osc1_osc1_sent_first", KB, {{0, 30}, {6, 42}}, {{6, 40}}, {{0, 28}, {5, 40}},
     {{0, 28}, {6, 40}}},
    {"DK_freq_twin_cut_at_top", DK, {{0, 110}, {6, 118}}, {{0, 115}, {0, 110}}, {{0, 110}, {5, 115}},
     {{0, 110}, {6, 115}}},
    {"KB_glide_twin_cut_at_bottom", KB, {{3, 10}, {9, 4}}, {{3, 0}}, {{3, 0}, {8, 0}}, {{3, 0}, {9, 0}}},
    {"DK_fine_stops_at_100", DK, {{1, 90}, {7, 95}}, {{1, 99}}, {{1, 99}, {6, 100}}, {{1, 99}, {7, 100}}},
    {"KB_shape_stops_at_103", KB, {{2, 100}, {8, 90}}, {{8, 110}}, {{2, 103}, {7, 103}}, {{2, 103}, {8, 103}}},
    {"DK_sub_osc_pair", DK, {{5, 20}, {11, 30}}, {{5, 25}}, {{114, 25}, {115, 35}}, {{5, 25}, {11, 35}}},
};

class Linked : public RoutingTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(Linked, MovesEveryMemberByTheDelta) {
    const LinkCase& c = GetParam();
    UseModel(c.model);
    // Both links are on in every case, and wire is compared exactly, so any stray send from the
    // other link table fails the case.
    ParameterRouting::SYNCosc = true;
    ParameterRouting::SYNCenv = true;
    // Each stored value is set on its own, and the first edit's delta is measured from it.
    for (auto [index, value] : c.stored) SetBytes({{index, value}});
    for (auto [index, value] : c.edits) {
        // Cleared before each edit, so wire keeps only the last edit's sends, while stored bytes
        // accumulate across all edits.
        recorder.wire.clear();
        // The NRPN passed in plays no part: the links send their own numbers.
        ParameterRouting::SendParamChange(ParameterRouting::KindValue, index, 0, 99, value);
    }
    EXPECT_EQ(recorder.wire, c.wire);
    EXPECT_EQ(ChangedBytes(), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(BothModels, Linked, ::testing::ValuesIn(LinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// On Keyboard, Env0's decay row 29 goes from 20 to 25, so rows 37 and 67 move by +5 to 35 and 45.
// The journal shows all three graphs and then all three controls, first on the main panel and then
// on the popup, and only after that the three sends as NRPNs 24, 34 and 62.
TEST_F(RoutingTest, LinkedEnvelopeShowsGraphsThenControlsOnEachPanelBeforeStoringAndSending) {
    UseModel(KB);
    ParameterRouting::SYNCenv = true;
    recorder.OpenPopups(true, false);
    SetBytes({{29, 20}, {37, 30}, {67, 40}});
    ParameterRouting::SendParamChange(ParameterRouting::KindValue, 29, -1, 24, 25);
    EXPECT_EQ(recorder.journal,
              (std::vector<std::string>{"Env0 main stage 1=25", "Env1 main stage 1=35", "Env2 main stage 1=45",
                                        "EA main 29=25", "EA main 37=35", "EA main 67=45", "Env0 pop stage 1=25",
                                        "Env1 pop stage 1=35", "Env2 pop stage 1=45", "EA pop 29=25",
                                        "EA pop 37=35", "EA pop 67=45", "NRPN 24=25", "NRPN 34=35", "NRPN 62=45"}));
}

// Editing row 9 from 20 to 25 moves row 3 from 10 to 15. Row 3 still comes first on each panel and
// on the wire, as NRPN 3 and then NRPN 8.
TEST_F(RoutingTest, LinkedOscillatorShowsBothMembersOnEachPanel) {
    UseModel(DK);
    ParameterRouting::SYNCosc = true;
    recorder.OpenPopups(true, false);
    SetBytes({{3, 10}, {9, 20}});
    ParameterRouting::SendParamChange(ParameterRouting::KindValue, 9, 3, 8, 25);
    EXPECT_EQ(recorder.journal, (std::vector<std::string>{"EA main 3=15", "EA main 9=25", "EA pop 3=15",
                                                          "EA pop 9=25", "NRPN 3=15", "NRPN 8=25"}));
}

// Under Session::SuppressSending neither linked edit reaches the wire, yet all five member bytes
// change: +5 on the envelope rows and -10 on the oscillator pair. ChangedBytes lists the rows by
// index, not in the order they were set.
TEST_F(RoutingTest, GuardedLinkedEditStoresAllMembersAndSendsNone) {
    UseModel(DK);
    ParameterRouting::SYNCosc = true;
    ParameterRouting::SYNCenv = true;
    SetBytes({{26, 10}, {34, 20}, {63, 30}, {2, 50}, {8, 60}});
    Session::SuppressSending guard;
    ParameterRouting::SendParamChange(ParameterRouting::KindValue, 26, 0, 21, 15);
    ParameterRouting::SendParamChange(ParameterRouting::KindValue, 2, 0, 2, 40);
    EXPECT_TRUE(recorder.wire.empty());
    EXPECT_EQ(ChangedBytes(), (Pairs{{2, 40}, {8, 50}, {26, 15}, {34, 25}, {63, 35}}));
}

// Parameters outside the link tables take the plain road even with both links on.
TEST_F(RoutingTest, UnlinkedParametersTakeThePlainRoad) {
    const struct {
        int model;
        int index;
        int nrpn;
    } plain[] = {{DK, 4, 4}, {KB, 10, 9}, {DK, 32, 27}, {KB, 40, 28}, {KB, 62, 57}, {DK, 61, 57}};
    for (const auto& p : plain) {
        SCOPED_TRACE(p.index);
        UseModel(p.model);
        ParameterRouting::SYNCosc = true;
        ParameterRouting::SYNCenv = true;
        recorder.wire.clear();
        ParameterRouting::SendParamChange(ParameterRouting::KindValue, p.index, 0, p.nrpn, 1);
        EXPECT_EQ(recorder.wire, (Pairs{{p.nrpn, 1}}));
    }
}

// A program sent parameter by parameter goes out value by value as it is.
TEST_F(RoutingTest, UnlinkedEntrySendsEachValueAsItIs) {
    UseModel(KB);
    ParameterRouting::SYNCosc = true;
    ParameterRouting::SYNCenv = true;
    SetBytes({{0, 20}, {6, 30}, {28, 40}, {36, 50}, {66, 60}});
    ParameterRouting::SendParamChangeUnlinked(0, 0, 0, 70);
    ParameterRouting::SendParamChangeUnlinked(36, 36, 33, 10);
    EXPECT_EQ(recorder.journal, (std::vector<std::string>{"EA main 0=70", "NRPN 0=70", "Env1 main stage 0=10",
                                                          "EA main 36=10", "NRPN 33=10"}));
    EXPECT_EQ(ChangedBytes(), (Pairs{{0, 70}, {6, 30}, {28, 40}, {36, 10}, {66, 60}}));
}

// Row 28 goes to 64 on Env0's graph and its control, and row 0 goes to 45 on its control only. The
// journal has no NRPN entries, and rows 36, 65 and 6 keep their values.
TEST_F(RoutingTest, ReceivedChangesAreNeverLinked) {
    UseModel(DK);
    ParameterRouting::SYNCosc = true;
    ParameterRouting::SYNCenv = true;
    SetBytes({{28, 10}, {36, 20}, {65, 30}, {0, 40}, {6, 50}});
    ParameterRouting::GetParamChange(28, 64);
    ParameterRouting::GetParamChange(0, 45);
    EXPECT_EQ(recorder.journal,
              (std::vector<std::string>{"Env0 main stage 0=64", "EA main 28=64", "EA main 0=45"}));
    EXPECT_EQ(ChangedBytes(), (Pairs{{0, 45}, {6, 50}, {28, 64}, {36, 20}, {65, 30}}));
}

}
}
