#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "core/Random.h"
#include "generators/ScriptedRandom.h"

namespace {
std::vector<int> Draws(Random::Generator& generator, int count, int low, int high) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(generator.InRange(low, high));
    return values;
}

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::Reset(); }
    void TearDown() override { Random::Reset(); }
};
}

// The engine's outputs are fixed by the C++ standard: the default-seeded
// Mersenne Twister's 10000th output is 4123659995. A full-width range passes
// the output through, shifted by the low end.
TEST_F(RandomTest, FullRangeIsTheStandardEngineOutput) {
    Random::SeededGenerator generator(5489);
    for (int i = 0; i < 9999; ++i) generator.InRange(INT_MIN, INT_MAX);
    EXPECT_EQ(generator.InRange(INT_MIN, INT_MAX), 4123659995LL + INT_MIN);
}

// Seed 5489 starts 3499211612, 581869302, 3890346734, 3586334585, 545404204,
// 4161255391, 3922919429, 949333985. A range maps an output by its remainder;
// outputs below 2^32 mod span are drawn again.
TEST_F(RandomTest, RangesMapTheEngineOutputTheSameEverywhere) {
    const struct {
        int low, high;
        std::vector<int> expected;
    } cases[] = {
        // 2^32 mod 102 = 52: none of these outputs is refused.
        {0, 101, {20, 0, 26, 101, 4, 49, 41, 95}},
        {0, 1, {0, 0, 0, 1, 0}},
        // A span of 3e9 refuses every output under 1294967296: the 2nd and 5th.
        {-1500000000, 1499999999, {-1000788388, -609653266, -913665415, -338744609, -577080571}},
    };
    for (const auto& c : cases) {
        Random::SeededGenerator generator(5489);
        EXPECT_EQ(Draws(generator, static_cast<int>(c.expected.size()), c.low, c.high), c.expected)
            << c.low << ".." << c.high;
    }
}

TEST_F(RandomTest, EveryValueOfARangeComesOutAndNothingElse) {
    const struct {
        int low, high;
    } cases[] = {{0, 1}, {5, 5}, {-3, 3}, {0, 101}, {32, 127}};
    for (const auto& c : cases) {
        Random::SeededGenerator generator(7);
        const std::vector<int> values = Draws(generator, 4000, c.low, c.high);
        const std::set<int> seen(values.begin(), values.end());
        EXPECT_EQ(*seen.begin(), c.low);
        EXPECT_EQ(*seen.rbegin(), c.high);
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.high - c.low + 1));
    }
}

TEST_F(RandomTest, EndsInTheWrongOrderDrawFromTheSameRange) {
    Random::SeededGenerator ordered(11);
    Random::SeededGenerator reversed(11);
    EXPECT_EQ(Draws(reversed, 50, 101, 0), Draws(ordered, 50, 0, 101));
}

TEST_F(RandomTest, CurrentGeneratorIsReplaceableAndNeverMissing) {
    Random::SeededGenerator reference(Random::DefaultSeed);
    const std::vector<int> defaults = Draws(reference, 20, 0, 1000);

    EXPECT_EQ(Draws(Random::Current(), 20, 0, 1000), defaults) << "default before anyone seeds";

    Random::Seed(99);
    const std::vector<int> seeded = Draws(Random::Current(), 20, 0, 1000);
    Random::Seed(99);
    EXPECT_EQ(Draws(Random::Current(), 20, 0, 1000), seeded) << "a seed repeats its draws";
    EXPECT_NE(seeded, defaults);

    ScriptedRandom& scripted = ScriptedRandom::Install({4, 2});
    EXPECT_EQ(Random::InRange(0, 9), 4);
    EXPECT_EQ(Random::InRange(1, 3), 2);
    EXPECT_EQ(scripted.asked, (std::vector<std::pair<int, int>>{{0, 9}, {1, 3}}));

    Random::SetCurrent(nullptr);
    EXPECT_EQ(Draws(Random::Current(), 20, 0, 1000), defaults) << "null puts a fresh default back";
}
