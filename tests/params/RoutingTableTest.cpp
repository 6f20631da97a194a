// Both roads, both models, at the edges of the index and NRPN ranges: which
// displays move, which byte is stored, what goes on the wire. Both pop-ups
// follow, so every display a change may touch shows in the journal.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "RoutingFixture.h"

namespace routing_test {
namespace {

// Picks the entry point a Case drives. In these cases, only the send road puts anything on the
// wire.
enum class Road {
    Send,        // SendParamChange(1, number, 0, nrpn, value)
    ReceiveNrpn, // ReceiveNRPN(number, value)
};

constexpr int DK = InstrumentModel::ModelDesktop;
constexpr int KB = InstrumentModel::ModelKeyboard;

// One call and its whole effect: journal lists every display, menu and wire line in order, and
// bytes lists each edit-buffer byte left off its starting pattern, by rising index.
struct Case {
    const char* name;
    int model;
    Road road;
    // On the send road this is the control index. On the receive road it is the received NRPN
    // itself, and nrpn is left 0.
    int number;
    int nrpn; // sent with the change on the send road
    int value;
    std::vector<std::string> journal;
    // This is empty when the block is untouched, as for every number from 256 up.
    std::vector<std::pair<int, int>> bytes;
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

// Examples: the Desktop's controls 109 and 110 show nothing and are only sent and stored. A sent
// 300 is shown and sent as it is but stored as 255, and a sent -3 is stored as 0. Received NRPN 61
// gives control 65 on the Desktop and 66 on the Keyboard, each after stage 0 of envelope 2.
const std::vector<Case> Cases = {
    // Send road.
    {"send_DK_0", DK, Road::Send, 0, 0, 40, {"EA main 0=40", "EA pop 0=40", "NRPN 0=40"}, {{0, 40}}},
    {"send_KB_0", KB, Road::Send, 0, 0, 40, {"EA main 0=40", "EA pop 0=40", "NRPN 0=40"}, {{0, 40}}},
    {"send_DK_108", DK, Road::Send, 108, 108, 40, {"EA main 108=40", "EA pop 108=40", "NRPN 108=40"}, {{108, 40}}},
    {"send_DK_109_hidden", DK, Road::Send, 109, 0, 40, {"NRPN 0=40"}, {{109, 40}}},
    {"send_DK_110_hidden", DK, Road::Send, 110, 0, 40, {"NRPN 0=40"}, {{110, 40}}},
    {"send_KB_110", KB, Road::Send, 110, 80, 40, {"Knob main 3=40", "Knob pop 3=40", "EA main 110=40",
                                                  "EA pop 110=40", "NRPN 80=40"}, {{110, 40}}},
    {"send_KB_111", KB, Road::Send, 111, 5, 40, {"NRPN 5=40"}, {{111, 40}}},
    {"send_DK_116", DK, Road::Send, 116, 5, 40, {"NRPN 5=40"}, {{116, 40}}},
    {"send_DK_117_category", DK, Road::Send, 117, 5, 40, {"NRPN 5=40"}, {{117, 40}}},
    {"send_DK_120_first_step", DK, Road::Send, 120, 120, 40, {"Step main 0=40", "Step pop 0=40", "NRPN 120=40"},
     {{120, 40}}},
    {"send_KB_183_last_step", KB, Road::Send, 183, 183, 40, {"Step main 63=40", "Step pop 63=40", "NRPN 183=40"},
     {{183, 40}}},
    {"send_KB_184_name", KB, Road::Send, 184, 184, 65, {"NRPN 184=65"}, {{184, 65}}},
    {"send_DK_255", DK, Road::Send, 255, 255, 40, {"NRPN 255=40"}, {{255, 40}}},
    {"send_DK_256_outside_block", DK, Road::Send, 256, 256, 40, {"NRPN 256=40"}, {}},
    {"send_KB_384_outside_block", KB, Road::Send, 384, 384, 40, {"NRPN 384=40"}, {}},
    {"send_DK_999", DK, Road::Send, 999, 999, 40, {"NRPN 999=40"}, {}},
    {"send_KB_999", KB, Road::Send, 999, 999, 40, {"NRPN 999=40"}, {}},
    {"send_DK_66_env3_decay", DK, Road::Send, 66, 62, 50,
     {"Env2 main stage 1=50", "Env2 pop stage 1=50", "EA main 66=50", "EA pop 66=50", "NRPN 62=50"}, {{66, 50}}},
    {"send_KB_66_env3_attack", KB, Road::Send, 66, 61, 50,
     {"Env2 main stage 0=50", "Env2 pop stage 0=50", "EA main 66=50", "EA pop 66=50", "NRPN 61=50"}, {{66, 50}}},
    {"send_KB_62_env3_destination", KB, Road::Send, 62, 57, 50, {"EA main 62=50", "EA pop 62=50", "NRPN 57=50"},
     {{62, 50}}},
    {"send_value_above_byte", DK, Road::Send, 32, 27, 300, {"EA main 32=300", "EA pop 32=300", "NRPN 27=300"},
     {{32, 255}}},
    {"send_negative_value", KB, Road::Send, 41, 29, -3, {"EA main 41=-3", "EA pop 41=-3", "NRPN 29=-3"}, {{41, 0}}},

    // Receive road, by NRPN number through the model's map.
    {"recv_DK_nrpn0", DK, Road::ReceiveNrpn, 0, 0, 40, {"EA main 0=40", "EA pop 0=40"}, {{0, 40}}},
    {"recv_DK_nrpn28_unmapped", DK, Road::ReceiveNrpn, 28, 0, 40, {}, {}},
    {"recv_KB_nrpn28_pan_spread", KB, Road::ReceiveNrpn, 28, 0, 40, {"EA main 40=40", "EA pop 40=40"}, {{40, 40}}},
    {"recv_DK_nrpn108", DK, Road::ReceiveNrpn, 108, 0, 40, {"EA main 108=40", "EA pop 108=40"}, {{108, 40}}},
    {"recv_KB_nrpn108_unmapped", KB, Road::ReceiveNrpn, 108, 0, 40, {}, {}},
    {"recv_DK_nrpn110_unmapped", DK, Road::ReceiveNrpn, 110, 0, 40, {}, {}},
    {"recv_KB_nrpn110_feedback_gain", KB, Road::ReceiveNrpn, 110, 0, 40, {"EA main 19=40", "EA pop 19=40"},
     {{19, 40}}},
    {"recv_DK_nrpn111_note", DK, Road::ReceiveNrpn, 111, 0, 40, {"EA main 92=40", "EA pop 92=40"}, {{92, 40}}},
    {"recv_KB_nrpn111_note", KB, Road::ReceiveNrpn, 111, 0, 40, {"EA main 96=40", "EA pop 96=40"}, {{96, 40}}},
    {"recv_DK_nrpn116", DK, Road::ReceiveNrpn, 116, 0, 40, {"EA main 19=40", "EA pop 19=40"}, {{19, 40}}},
    {"recv_KB_nrpn116", KB, Road::ReceiveNrpn, 116, 0, 40, {"EA main 18=40", "EA pop 18=40"}, {{18, 40}}},
    {"recv_DK_nrpn61_env3_attack", DK, Road::ReceiveNrpn, 61, 0, 50,
     {"Env2 main stage 0=50", "Env2 pop stage 0=50", "EA main 65=50", "EA pop 65=50"}, {{65, 50}}},
    {"recv_KB_nrpn61_env3_attack", KB, Road::ReceiveNrpn, 61, 0, 50,
     {"Env2 main stage 0=50", "Env2 pop stage 0=50", "EA main 66=50", "EA pop 66=50"}, {{66, 50}}},
    {"recv_DK_117_category", DK, Road::ReceiveNrpn, 117, 0, 40, {}, {{117, 40}}},
    {"recv_KB_120_first_step", KB, Road::ReceiveNrpn, 120, 0, 40, {"Step main 0=40", "Step pop 0=40"}, {{120, 40}}},
    {"recv_DK_183_last_step", DK, Road::ReceiveNrpn, 183, 0, 40, {"Step main 63=40", "Step pop 63=40"},
     {{183, 40}}},
    {"recv_DK_184_name", DK, Road::ReceiveNrpn, 184, 0, 65, {}, {{184, 65}}},
    {"recv_KB_255", KB, Road::ReceiveNrpn, 255, 0, 40, {}, {{255, 40}}},
    {"recv_DK_256_outside_block", DK, Road::ReceiveNrpn, 256, 0, 40, {}, {}},
    {"recv_DK_383", DK, Road::ReceiveNrpn, 383, 0, 40, {}, {}},
    {"recv_DK_384_global", DK, Road::ReceiveNrpn, 384, 0, 40, {"Global 384=40 guarded"}, {}},
    {"recv_DK_406_global", DK, Road::ReceiveNrpn, 406, 0, 2, {"Global 406=2 guarded"}, {}},
    {"recv_DK_407_not_global", DK, Road::ReceiveNrpn, 407, 0, 2, {}, {}},
    {"recv_KB_410_global", KB, Road::ReceiveNrpn, 410, 0, 2, {"Global 410=2 guarded"}, {}},
    {"recv_KB_411_not_global", KB, Road::ReceiveNrpn, 411, 0, 2, {}, {}},
    {"recv_DK_999", DK, Road::ReceiveNrpn, 999, 0, 40, {}, {}},
    {"recv_KB_999", KB, Road::ReceiveNrpn, 999, 0, 40, {}, {}},
    {"recv_value_above_byte", DK, Road::ReceiveNrpn, 0, 0, 16383, {"EA main 0=16383", "EA pop 0=16383"}, {{0, 255}}},
    {"recv_step_above_track_range", KB, Road::ReceiveNrpn, 136, 0, 127, {"Step main 16=127", "Step pop 16=127"},
     {{136, 127}}},
};

// Runs each Case on a fresh fixture: patterned block, recorder wired and main panels open.
class RoutingTable : public RoutingTest, public ::testing::WithParamInterface<Case> {};

TEST_P(RoutingTable, ShowsStoresAndSends) {
    const Case& c = GetParam();
    UseModel(c.model);
    // With both pop-ups open, each display line comes as a main line then a pop line, so the
    // journal shows every panel the change reaches.
    recorder.OpenPopups(true, true);
    if (c.road == Road::Send) {
        // KindValue marks a proposed value, so the expected journals hold no menu line, only
        // displays and the wire.
        ParameterRouting::SendParamChange(ParameterRouting::KindValue, c.number, 0, c.nrpn, c.value);
    } else {
        ParameterRouting::ReceiveNRPN(c.number, c.value);
    }
    // Whole-vector equality also checks order, so on the send road each display must come before
    // the wire line.
    EXPECT_EQ(recorder.journal, c.journal);
    // The comparison is against the starting pattern, so a byte written by mistake shows up as an
    // extra pair.
    EXPECT_EQ(ChangedBytes(), c.bytes);
}

// Each instance is named after its case. Test names must be unique and use only letters, digits
// and underscores, which the case names keep.
INSTANTIATE_TEST_SUITE_P(BothModels, RoutingTable, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutingTest, DesktopReceiveShowsTheHiddenControls109And110) {
    UseModel(DK);
    // GetParamChange takes a control index, not an NRPN. On this road the Desktop's 109 and 110
    // are shown, while on the send road they only reach the wire and the block.
    ParameterRouting::GetParamChange(109, 20);
    ParameterRouting::GetParamChange(110, 21);
    EXPECT_EQ(recorder.journal, (std::vector<std::string>{"EA main 109=20", "EA main 110=21"}));
    EXPECT_EQ(ChangedBytes(), (std::vector<std::pair<int, int>>{{109, 20}, {110, 21}}));
}

TEST_F(RoutingTest, EveryReceivedPairShowsOnTheStatusLineEvenWhenDropped) {
    UseModel(DK);
    // Each received pair is reported first. NRPN 28 has no Desktop control and 384 is global, yet
    // both are listed in arrival order.
    ParameterRouting::ReceiveNRPN(28, 5);
    ParameterRouting::ReceiveNRPN(384, 1);
    ParameterRouting::ReceiveNRPN(32, 100);
    EXPECT_EQ(recorder.status, (std::vector<std::string>{"Rec. NRPN Index: 28 Val: 5", "Rec. NRPN Index: 384 Val: 1",
                                                         "Rec. NRPN Index: 32 Val: 100"}));
}

TEST_F(RoutingTest, WithoutAModelNothingIsShownStoredOrSent) {
    // There is no UseModel here, so the model stays as the fixture leaves it.
    ParameterRouting::SendParamChange(ParameterRouting::KindValue, 32, 0, 27, 50);
    ParameterRouting::SendParamChangeUnlinked(32, 0, 27, 50);
    ParameterRouting::ReceiveNRPN(27, 50);
    EXPECT_TRUE(recorder.journal.empty());
    EXPECT_TRUE(ChangedBytes().empty());
    // Only the status line reacts, and it does so even with no model.
    EXPECT_EQ(recorder.status, std::vector<std::string>{"Rec. NRPN Index: 27 Val: 50"});
}

TEST_F(RoutingTest, GuardKeepsTheWireQuietAndStillShowsAndStores) {
    UseModel(KB);
    recorder.OpenPopups(true, false);
    // The guard lives until the end of the test, so both sends run under it.
    Session::SuppressSending guard;
    ParameterRouting::SendParamChange(ParameterRouting::KindValue, 41, 0, 29, 90);
    // Number 140 is step 20 of the rows that start at 120. With the sequencer pop-up closed, only
    // the main step shows, and no control line is written for it.
    ParameterRouting::SendParamChange(ParameterRouting::KindValue, 140, 0, 140, 60);
    EXPECT_TRUE(recorder.wire.empty());
    EXPECT_EQ(recorder.journal, (std::vector<std::string>{"EA main 41=90", "EA pop 41=90", "Step main 20=60"}));
    EXPECT_EQ(ChangedBytes(), (std::vector<std::pair<int, int>>{{41, 90}, {140, 60}}));
}

TEST_F(RoutingTest, ClosedPopupsAreLeftAlone) {
    UseModel(DK);
    // With no pop-up open, only main lines appear. Control 29 also moves stage 1 of envelope 0,
    // and control 95 moves sequencer knob 4, each before its own control line and wire line.
    ParameterRouting::SendParamChange(ParameterRouting::KindValue, 29, -1, 24, 64);
    ParameterRouting::SendParamChange(ParameterRouting::KindValue, 95, 91, 91, 140);
    EXPECT_EQ(recorder.journal, (std::vector<std::string>{"Env0 main stage 1=64", "EA main 29=64", "NRPN 24=64",
                                                          "Knob main 4=140", "EA main 95=140", "NRPN 91=140"}));
}

TEST_F(RoutingTest, AnyKindButTheMenuKindIsAProposedValue) {
    UseModel(DK);
    // Kinds 0, 5 and 98 each put 10 + kind on NRPN 27, so the wire holds 10, 15 and 108 in call
    // order.
    for (int kind : {0, 5, 98}) ParameterRouting::SendParamChange(kind, 32, 0, 27, 10 + kind);
    EXPECT_EQ(recorder.wire, (std::vector<std::pair<int, int>>{{27, 10}, {27, 15}, {27, 108}}));
}

}
}
