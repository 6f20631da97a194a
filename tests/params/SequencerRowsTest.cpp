// The sequencer settings: knobs on both sequencer panels, the arpeggiator and
// sequencer switching each other off with their NRPNs in wire order, and the
// tracks' key mode following their destination.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "RoutingFixture.h"

namespace routing_test {
namespace {

constexpr int DK = InstrumentModel::ModelDesktop;
constexpr int KB = InstrumentModel::ModelKeyboard;

// Receive here means GetParamChange with a control index, so the number never passes through the
// NRPN map.
enum class Road { Send, Receive };

// One switch or knob change: guarded holds a SuppressSending around the call, journal is the full
// ordered output, and bytes holds only the bytes the change itself writes.
struct SwitchCase {
    const char* name;
    int model;
    Road road;
    bool guarded;
    int index;
    int nrpn; // sent with the change on the send road
    int value;
    std::vector<std::string> journal;
    std::vector<std::pair<int, int>> bytes;
};

std::ostream& operator<<(std::ostream& out, const SwitchCase& c) { return out << c.name; }

// Both pop-ups follow; both switches start on.
const std::vector<SwitchCase> SwitchCases = {
    {"DK_send_arpeggiator_on", DK, Road::Send, false, 98, 100, 1,
     {"Knob main 7=0", "Knob main 7=0", "Knob pop 7=0", "EA main 100=0", "EA pop 100=0", "NRPN 101=0",
      "EA main 98=1", "EA pop 98=1", "NRPN 100=1"},
     {{98, 1}, {100, 0}}},
    {"KB_send_arpeggiator_on", KB, Road::Send, false, 104, 100, 1,
     {"Knob main 7=0", "Knob main 7=0", "Knob pop 7=0", "EA main 106=0", "EA pop 106=0", "NRPN 101=0",
      "EA main 104=1", "EA pop 104=1", "NRPN 100=1"},
     {{104, 1}, {106, 0}}},
    {"DK_send_sequencer_on", DK, Road::Send, false, 100, 101, 1,
     {"EA main 98=0", "EA main 98=0", "EA pop 98=0", "NRPN 100=0", "Knob main 7=1", "Knob pop 7=1",
      "EA main 100=1", "EA pop 100=1", "NRPN 101=1"},
     {{98, 0}, {100, 1}}},
    {"KB_send_sequencer_on", KB, Road::Send, false, 106, 101, 1,
     {"EA main 104=0", "EA main 104=0", "EA pop 104=0", "NRPN 100=0", "Knob main 7=1", "Knob pop 7=1",
      "EA main 106=1", "EA pop 106=1", "NRPN 101=1"},
     {{104, 0}, {106, 1}}},
    {"DK_send_arpeggiator_off", DK, Road::Send, false, 98, 100, 0, {"EA main 98=0", "EA pop 98=0", "NRPN 100=0"},
     {{98, 0}}},
    {"KB_send_sequencer_off", KB, Road::Send, false, 106, 101, 0,
     {"Knob main 7=0", "Knob pop 7=0", "EA main 106=0", "EA pop 106=0", "NRPN 101=0"}, {{106, 0}}},
    {"KB_send_sequencer_on_guarded", KB, Road::Send, true, 106, 101, 1,
     {"EA main 104=0", "EA main 104=0", "EA pop 104=0", "Knob main 7=1", "Knob pop 7=1", "EA main 106=1",
      "EA pop 106=1"},
     {{104, 0}, {106, 1}}},
    {"DK_send_arpeggiator_on_guarded", DK, Road::Send, true, 98, 100, 1,
     {"Knob main 7=0", "Knob main 7=0", "Knob pop 7=0", "EA main 100=0", "EA pop 100=0",
      "EA main 98=1", "EA pop 98=1"},
     {{98, 1}, {100, 0}}},

    // The Keyboard couples the switches it receives; the forced change is sent
    // only when the guard is clear.
    {"KB_receive_sequencer_on_guarded", KB, Road::Receive, true, 106, 101, 1,
     {"Knob main 7=1", "EA main 104=0", "EA main 104=0", "EA pop 104=0", "Knob pop 7=1", "EA main 106=1",
      "EA pop 106=1"},
     {{104, 0}, {106, 1}}},
    {"KB_receive_sequencer_on_unguarded", KB, Road::Receive, false, 106, 101, 1,
     {"Knob main 7=1", "EA main 104=0", "EA main 104=0", "EA pop 104=0", "NRPN 100=0", "Knob pop 7=1",
      "EA main 106=1", "EA pop 106=1"},
     {{104, 0}, {106, 1}}},
    {"KB_receive_arpeggiator_on_guarded", KB, Road::Receive, true, 104, 100, 1,
     {"Knob main 7=0", "Knob main 7=0", "Knob pop 7=0", "EA main 106=0", "EA pop 106=0",
      "EA main 104=1", "EA pop 104=1"},
     {{104, 1}, {106, 0}}},
    {"KB_receive_sequencer_off", KB, Road::Receive, true, 106, 101, 0,
     {"Knob main 7=0", "Knob pop 7=0", "EA main 106=0", "EA pop 106=0"}, {{106, 0}}},
    {"KB_receive_arpeggiator_off", KB, Road::Receive, true, 104, 100, 0, {"EA main 104=0", "EA pop 104=0"}, {{104, 0}}},
    // The Desktop couples nothing it receives, and its sequencer pop-up's knobs stay.
    {"DK_receive_sequencer_on", DK, Road::Receive, false, 100, 101, 1,
     {"Knob main 7=1", "EA main 100=1", "EA pop 100=1"}, {{100, 1}}},
    {"DK_receive_arpeggiator_on", DK, Road::Receive, false, 98, 100, 1, {"EA main 98=1", "EA pop 98=1"}, {{98, 1}}},
    {"DK_receive_tempo", DK, Road::Receive, false, 95, 91, 140, {"Knob main 4=140", "EA main 95=140", "EA pop 95=140"},
     {{95, 140}}},
    {"KB_receive_tempo", KB, Road::Receive, false, 101, 91, 140,
     {"Knob main 4=140", "EA main 101=140", "EA pop 101=140"}, {{101, 140}}},
    {"KB_send_trigger", KB, Road::Send, false, 105, 94, 5,
     {"Knob main 6=5", "Knob pop 6=5", "EA main 105=5", "EA pop 105=5", "NRPN 94=5"}, {{105, 5}}},
    {"DK_send_clock_divide", DK, Road::Send, false, 96, 92, 12,
     {"Knob main 5=12", "Knob pop 5=12", "EA main 96=12", "EA pop 96=12", "NRPN 92=12"}, {{96, 12}}},
    {"DK_send_arpeggiator_mode_has_no_row", DK, Road::Send, false, 97, 97, 14,
     {"EA main 97=14", "EA pop 97=14", "NRPN 97=14"}, {{97, 14}}},
};

class SwitchRows : public RoutingTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchRows, ExcludeEachOtherInWireOrder) {
    const SwitchCase& c = GetParam();
    UseModel(c.model);
    // Both switches on, under either model's numbering.
    SetBytes({{98, 1}, {100, 1}, {104, 1}, {106, 1}});
    // Pattern bytes are 7 to 9, so all four switch bytes set to 1 count as changed, and before
    // lists them.
    const auto before = ChangedBytes();
    recorder.OpenPopups(true, true);
    {
        // The guard is held only for guarded cases and is dropped when the block closes, right
        // after the call.
        std::optional<Session::SuppressSending> guard;
        if (c.guarded) guard.emplace();
        if (c.road == Road::Send) {
            ParameterRouting::SendParamChange(ParameterRouting::KindValue, c.index, 0, c.nrpn, c.value);
        } else {
            // The received road writes no NRPN for the change itself. On the Keyboard, an
            // unguarded forced change still reaches the wire, as KB_receive_sequencer_on_unguarded
            // expects.
            ParameterRouting::GetParamChange(c.index, c.value);
        }
    }
    // In DK_send_arpeggiator_on, the sequencer switch, control 100, is forced off first: knob 7
    // goes to 0, its displays move and NRPN 101=0 is sent. Only then is control 98 shown and NRPN
    // 100=1 sent, so the forced pair reaches the wire before the pair that caused it.
    EXPECT_EQ(recorder.journal, c.journal);
    // Bytes the change did not name keep what they held before it.
    auto expected = before;
    // Each named byte replaces its entry in before. For DK_send_arpeggiator_on this turns 100=1
    // into 100=0 and keeps 98=1, 104=1 and 106=1.
    for (auto [index, value] : c.bytes) {
        std::erase_if(expected, [index = index](const auto& b) { return b.first == index; });
        expected.emplace_back(index, value);
    }
    // ChangedBytes lists pairs by rising index, while appended entries sit at the end, so the list
    // must be sorted.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ChangedBytes(), expected);
}

// Test names come from the case names, which keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BothModels, SwitchRows, ::testing::ValuesIn(SwitchCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutingTest, ReceivedSequencerSwitchOnKeyboardIsMappedFromItsNrpn) {
    UseModel(KB);
    SetBytes({{104, 1}});
    ParameterRouting::ReceiveNRPN(101, 1);
    // NRPN 101 is the Keyboard's sequencer switch, control 106. Received alone with no guard, it
    // turns the arpeggiator at 104 off and sends that change as NRPN 100=0.
    EXPECT_EQ(recorder.wire, (std::vector<std::pair<int, int>>{{100, 0}}));
    EXPECT_EQ(Byte(104), 0);
    EXPECT_EQ(Byte(106), 1);
}

// Key mode: (model, destination index, its NRPN, track).
struct TrackOf {
    int model;
    int index;
    // The number the send road puts on the wire with each destination value.
    int nrpn;
    int track;
};

std::ostream& operator<<(std::ostream& out, const TrackOf& t) { return out << "index " << t.index; }

class KeyMode : public RoutingTest, public ::testing::WithParamInterface<TrackOf> {
protected:
    std::array<int, 16> steps{};
    void SetUp() override {
        RoutingTest::SetUp();
        UseModel(GetParam().model);
        // The steps are 40 to 55 and all distinct, so a copy into the pop-up's track can be told
        // apart from its zero start.
        for (int s = 0; s < 16; ++s) steps[static_cast<std::size_t>(s)] = 40 + s;
        // Only the main panel's track, slot 0, is filled. Slot 1 belongs to the pop-up and starts
        // at zero.
        recorder.tracks[0][static_cast<std::size_t>(GetParam().track)] = steps;
    }
    void Send(int value) {
        ParameterRouting::SendParamChange(ParameterRouting::KindValue, GetParam().index, 40, GetParam().nrpn,
                                   value);
    }
    void Receive(int value) { ParameterRouting::GetParamChange(GetParam().index, value); }
    // These are the three lines one key mode switch writes for a panel, in this order: flag set,
    // track redrawn, refresh.
    std::vector<std::string> KeyModeLines(const std::string& panel, bool on) const {
        const std::string t = std::to_string(GetParam().track);
        return {"KeyMode " + panel + " " + t + (on ? " on" : " off"), "Track " + panel + " " + t + " redrawn",
                "Refresh " + panel + " " + t};
    }
    std::string Knob(const std::string& panel, int value) const {
        return "Knob " + panel + " " + std::to_string(GetParam().track) + "=" + std::to_string(value);
    }
    std::string Control(const std::string& panel, int value) const {
        return "EA " + panel + " " + std::to_string(GetParam().index) + "=" + std::to_string(value);
    }
    std::string Wire(int value) const {
        return "NRPN " + std::to_string(GetParam().nrpn) + "=" + std::to_string(value);
    }
    bool MainKeyMode() const { return recorder.keyMode[0][static_cast<std::size_t>(GetParam().track)]; }
};

TEST_P(KeyMode, OscillatorPitchDestinationTurnsItOnInBothPanelsWithTheMainSteps) {
    recorder.OpenPopups(false, true);
    // With only the sequencer pop-up open, the knob moves on both panels and key mode switches on
    // for main then pop. The control shows on main alone, before the wire line.
    Send(1);
    std::vector<std::string> expected{Knob("main", 1), Knob("pop", 1)};
    for (const auto& line : KeyModeLines("main", true)) expected.push_back(line);
    for (const auto& line : KeyModeLines("pop", true)) expected.push_back(line);
    for (const auto& line : {Control("main", 1), Wire(1)}) expected.push_back(line);
    EXPECT_EQ(recorder.journal, expected);
    EXPECT_TRUE(MainKeyMode());
    // The pop-up's track, empty at the start, now holds the main panel's steps.
    EXPECT_EQ(recorder.tracks[1][static_cast<std::size_t>(GetParam().track)], steps);
}

TEST_P(KeyMode, StaysOnBetweenPitchDestinationsWithoutRedrawing) {
    // Destination 2 switches key mode on, and the journal is cleared so that only the second send
    // is checked.
    Send(2);
    recorder.journal.clear();
    Send(3);
    // Destination 3 keeps key mode on, so no KeyMode, Track or Refresh line is written.
    EXPECT_EQ(recorder.journal, (std::vector<std::string>{Knob("main", 3), Control("main", 3), Wire(3)}));
}

TEST_P(KeyMode, GoesOffForAnyOtherDestination) {
    Send(3);
    recorder.journal.clear();
    // Destination 4 turns key mode off on the main panel and redraws its track once.
    Send(4);
    std::vector<std::string> expected{Knob("main", 4)};
    for (const auto& line : KeyModeLines("main", false)) expected.push_back(line);
    for (const auto& line : {Control("main", 4), Wire(4)}) expected.push_back(line);
    EXPECT_EQ(recorder.journal, expected);
    Send(1);
    // After 1 turns key mode back on, destination 0 turns it off as well.
    Send(0);
    EXPECT_FALSE(MainKeyMode());
}

TEST_P(KeyMode, OnlyTheMainTrackDecides) {
    recorder.OpenPopups(false, true);
    // The flag is set directly, so no line is logged. Since main is already on, sending 2 switches
    // nothing, and the pop-up's flag stays off.
    recorder.keyMode[0][static_cast<std::size_t>(GetParam().track)] = true;
    Send(2);
    EXPECT_FALSE(recorder.keyMode[1][static_cast<std::size_t>(GetParam().track)]);
}

TEST_P(KeyMode, ReceivedDestinationSwitchesOnlyTheMainPanel) {
    recorder.OpenPopups(true, true);
    // A received destination moves only the main knob and the main key mode, yet shows the control
    // on both panels and sends nothing.
    Receive(2);
    std::vector<std::string> expected{Knob("main", 2)};
    for (const auto& line : KeyModeLines("main", true)) expected.push_back(line);
    for (const auto& line : {Control("main", 2), Control("pop", 2)}) expected.push_back(line);
    EXPECT_EQ(recorder.journal, expected);
    EXPECT_TRUE(recorder.wire.empty());
    // The value is stored under the control index itself.
    EXPECT_EQ(Byte(GetParam().index), 2);
}

// Both models put track 0's destination on NRPN 77 and track 3's on NRPN 80, but under different
// control indexes, for example 101 and 107 for track 0.
INSTANTIATE_TEST_SUITE_P(BothModels, KeyMode,
                         ::testing::Values(TrackOf{DK, 101, 77, 0}, TrackOf{DK, 104, 80, 3},
                                           TrackOf{KB, 107, 77, 0}, TrackOf{KB, 108, 78, 1},
                                           TrackOf{KB, 110, 80, 3}),
                         [](const auto& info) {
                             // Each test name is the model prefix plus the control index, for
                             // example DK_101.
                             return std::string(info.param.model == DK ? "DK_" : "KB_") +
                                    std::to_string(info.param.index);
                         });

}
}
