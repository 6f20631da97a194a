// The road of received pairs: the NRPN map of each model, and the drain that
// applies the queue with the re-entry guard held throughout.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "RoutingFixture.h"
#include "commands/ReceiveDrain.h"
#include "midi/ReceivedChanges.h"

namespace routing_test {
namespace {

constexpr int DK = InstrumentModel::ModelDesktop;
constexpr int KB = InstrumentModel::ModelKeyboard;
// None is the map's entry for a number that reaches no parameter; the cases expect it, and Targets
// skips it.
constexpr int None = NrpnMap::NoParameter;

// One expectation: once the model's profile is loaded, entry nrpn of the map holds index.
struct MapCase {
    int model;
    int nrpn;
    int index;
};

// Lets the test framework print a failing case as its model, number and index.
std::ostream& operator<<(std::ostream& out, const MapCase& c) {
    return out << "model " << c.model << " NRPN " << c.nrpn << " -> " << c.index;
}

class NrpnMapping : public SharedStateTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(NrpnMapping, GivesTheControlThatCarriesTheNumber) {
    const MapCase& c = GetParam();
    // Only the two known models load a profile, so the NoModel cases check the map as the fixture
    // leaves it, with no Load at all.
    if (c.model == DK) NrpnMap::Load(*ModelProfile::For(InstrumentModel::ModelDesktop));
    if (c.model == KB) NrpnMap::Load(*ModelProfile::For(InstrumentModel::ModelKeyboard));
    // The cast assumes a non-negative number inside the table. The Desktop case for 300 lies past
    // every mapped number and still expects None.
    EXPECT_EQ(NrpnMap::ParameterOfNrpn[static_cast<std::size_t>(c.nrpn)], c.index);
}

// The map is not the identity: on the Desktop, NRPN 5 gives control 6, NRPN 28 gives none, and 114
// to 116 fold back to the low controls 5, 11 and 19.
INSTANTIATE_TEST_SUITE_P(
    Desktop, NrpnMapping,
    ::testing::Values(MapCase{DK, 0, 0}, MapCase{DK, 4, 4}, MapCase{DK, 5, 6}, MapCase{DK, 9, 10},
                      MapCase{DK, 10, 12}, MapCase{DK, 13, 17}, MapCase{DK, 27, 32}, MapCase{DK, 28, None},
                      MapCase{DK, 29, 40}, MapCase{DK, 30, 33}, MapCase{DK, 37, 41}, MapCase{DK, 61, 65},
                      MapCase{DK, 64, 68}, MapCase{DK, 65, 70}, MapCase{DK, 77, 101}, MapCase{DK, 80, 104},
                      MapCase{DK, 81, 82}, MapCase{DK, 90, 91}, MapCase{DK, 91, 95}, MapCase{DK, 93, 15},
                      MapCase{DK, 94, 99}, MapCase{DK, 95, None}, MapCase{DK, 96, 16}, MapCase{DK, 97, 97},
                      MapCase{DK, 98, 69}, MapCase{DK, 99, None}, MapCase{DK, 100, 98}, MapCase{DK, 101, 100},
                      MapCase{DK, 102, None}, MapCase{DK, 104, None}, MapCase{DK, 105, 105}, MapCase{DK, 108, 108},
                      MapCase{DK, 109, None}, MapCase{DK, 110, None}, MapCase{DK, 111, 92}, MapCase{DK, 113, 94},
                      MapCase{DK, 114, 5}, MapCase{DK, 115, 11}, MapCase{DK, 116, 19}, MapCase{DK, 117, None},
                      MapCase{DK, 300, None}));

// The same number differs by model: NRPN 28 gives control 40 here but none on the Desktop, and 110
// gives 19 here but none there.
INSTANTIATE_TEST_SUITE_P(
    Keyboard, NrpnMapping,
    ::testing::Values(MapCase{KB, 13, 16}, MapCase{KB, 14, 17}, MapCase{KB, 28, 40}, MapCase{KB, 29, 41},
                      MapCase{KB, 37, 42}, MapCase{KB, 61, 66}, MapCase{KB, 64, 69}, MapCase{KB, 65, 71},
                      MapCase{KB, 76, 82}, MapCase{KB, 77, 107}, MapCase{KB, 80, 110}, MapCase{KB, 81, 83},
                      MapCase{KB, 90, 92}, MapCase{KB, 91, 101}, MapCase{KB, 92, 102}, MapCase{KB, 94, 105},
                      MapCase{KB, 95, 93}, MapCase{KB, 96, 94}, MapCase{KB, 97, 103}, MapCase{KB, 98, 70},
                      MapCase{KB, 99, 95}, MapCase{KB, 100, 104}, MapCase{KB, 101, 106}, MapCase{KB, 102, None},
                      MapCase{KB, 109, None}, MapCase{KB, 110, 19}, MapCase{KB, 111, 96}, MapCase{KB, 113, 98},
                      MapCase{KB, 116, 18}, MapCase{KB, 117, None}));

INSTANTIATE_TEST_SUITE_P(NoModel, NrpnMapping, ::testing::Values(MapCase{0, 0, None}, MapCase{0, 101, None}));

// Every index the map gives, in rising order.
std::vector<int> Targets() {
    std::vector<int> targets;
    // Duplicates are kept, so a control reached by two numbers appears twice and fails the
    // comparison with a Range.
    for (int index : NrpnMap::ParameterOfNrpn) {
        if (index != None) targets.push_back(index);
    }
    std::sort(targets.begin(), targets.end());
    return targets;
}

// Both ends are inclusive; for example, Range(0, 110, {99, 100}) holds 109 indexes.
std::vector<int> Range(int first, int last, std::initializer_list<int> without = {}) {
    std::vector<int> range;
    for (int i = first; i <= last; ++i) {
        if (std::find(without.begin(), without.end(), i) == without.end()) range.push_back(i);
    }
    return range;
}

TEST_F(SharedStateTest, EveryPanelParameterIsReachedByExactlyOneNumber) {
    NrpnMap::Load(*ModelProfile::For(InstrumentModel::ModelDesktop));
    // Equality with 0 to 108 means each of the 109 Desktop controls is reached by exactly one
    // number, and no other index is.
    EXPECT_EQ(Targets(), Range(0, 108));
    // The Keyboard's controls 99 and 100 share their numbers with 105 and 106.
    NrpnMap::Load(*ModelProfile::For(InstrumentModel::ModelKeyboard));
    EXPECT_EQ(Targets(), Range(0, 110, {99, 100}));
}

TEST_F(RoutingTest, GlobalPairInADrainLeavesTheLaterPairsGuarded) {
    UseModel(KB);
    // The Keyboard's arpeggiator switch starts on, so the received sequencer switch has something
    // to force off.
    SetBytes({{104, 1}});
    ReceivedChanges queue;
    // The global pair comes first, and its journal line reads guarded, which shows the guard was
    // taken before the first pair was applied.
    queue.Add(384, 1);
    // The sequencer switch received on forces the arpeggiator off, which would
    // reach the wire if the guard had been dropped.
    queue.Add(101, 1);
    ReceiveDrain::Drain(queue);
    // NRPN 101 reaches Keyboard control 106. The forced arpeggiator change stays off the wire,
    // whereas a lone ReceiveNRPN of the same pair sends it.
    EXPECT_TRUE(recorder.wire.empty());
    EXPECT_EQ(Byte(104), 0);
    EXPECT_EQ(Byte(106), 1);
    EXPECT_EQ(recorder.journal.front(), "Global 384=1 guarded");
    // The guard is released once the drain ends, and every pair has been taken out of the queue.
    EXPECT_FALSE(Session::SendSuppressed);
    EXPECT_EQ(queue.Count(), 0);
}

TEST_F(RoutingTest, DrainAppliesPairsInArrivalOrderARepeatedParameterOnceAtItsLastPlace) {
    UseModel(DK);
    ReceivedChanges queue;
    for (auto [number, value] : {std::pair{27, 10}, {28, 11}, {130, 60}, {27, 20}}) queue.Add(number, value);
    ReceiveDrain::Drain(queue);
    // NRPN 28 has no Desktop control, and 130 shows as step 10. NRPN 27, which is control 32, is
    // applied once with 20 after 130, at its last place, so 10 is never shown.
    EXPECT_EQ(recorder.journal, (std::vector<std::string>{"Step main 10=60", "EA main 32=20"}));
    EXPECT_EQ(ChangedBytes(), (std::vector<std::pair<int, int>>{{32, 20}, {130, 60}}));
    // The status line follows the applied order, including the dropped 28. The first 27 never
    // appears.
    EXPECT_EQ(recorder.status, (std::vector<std::string>{"Rec. NRPN Index: 28 Val: 11", "Rec. NRPN Index: 130 Val: 60",
                                                         "Rec. NRPN Index: 27 Val: 20"}));
    EXPECT_EQ(queue.Count(), 0);
}


// Whatever the instrument sends, a drain writes only inside the edit buffer
// and puts nothing on the wire.
TEST_F(RoutingTest, RandomReceivedPairsStayInsideTheBlockAndOffTheWire) {
    // A fixed seed makes the 5000 pairs the same on every run, so a failure can be repeated.
    std::mt19937 random(20261213);
    // This spans the whole range of a 14-bit NRPN number or value.
    std::uniform_int_distribution<int> part(0, 16383);
    for (int model : {DK, KB}) {
        UseModel(model);
        recorder.OpenPopups(true, true);
        ReceivedChanges queue;
        for (int k = 0; k < 5000; ++k) {
            // Mostly program parameters, so that every row is reached.
            const int number = k % 2 == 0 ? part(random) % 420 : part(random);
            // Every third value uses the full range, which is above what a byte holds; the rest
            // stay below 128.
            queue.Add(number, k % 3 == 0 ? part(random) : part(random) % 128);
        }
        ReceiveDrain::Drain(queue);
        EXPECT_TRUE(recorder.wire.empty());
        // Out-of-range numbers and values neither grow nor shrink the 256-byte block.
        EXPECT_EQ(SharedState::EditBuffer.Data().size(), 256u);
        EXPECT_FALSE(Session::SendSuppressed);
    }
}

}
}
