/*
 * Tests for breeding offspring programs from two parents, and for the tables of parameter groups
 * that can be left out of breeding. Genetics::GroupIndexes gives each instrument model's groups of
 * bred indexes, and ExcludeParameters ticks or unticks one group in an Exclusions array.
 * Genetics::Breed reads that array, writes SharedState::Offspring (128 programs) and adds
 * AlwaysExcluded to the flags it was given. The tests control randomness in two ways: seeding
 * Random, or installing a ScriptedRandom. A ScriptedRandom replays set answers and records every
 * (low, high) range it is asked for, so the tests can check how many draws are made and in what
 * order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "generators/GeneratorFixture.h"
#include "generators/Genetics.h"
#include "generators/ScriptedRandom.h"

namespace {
using Genetics::Exclusions;

// Inclusive on both ends: Span(20, 31) gives twelve indexes.
std::vector<int> Span(int first, int last) {
    std::vector<int> indexes;
    for (int i = first; i <= last; ++i) indexes.push_back(i);
    return indexes;
}

// Concatenates and keeps order, so the result compares equal only to a list in this exact
// sequence.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Excludes every bred parameter but the given ones.
Exclusions OnlyBreed(const std::vector<std::size_t>& bred) {
    // Starts from all excluded so that only the listed indexes are bred and draw anything.
    Exclusions flags;
    flags.fill(true);
    for (std::size_t i : bred) flags[i] = false;
    return flags;
}

std::vector<Zuziv_program> Kids() {
    // Copies the current offspring so a later Breed can be compared against them.
    return {SharedState::Offspring.begin(), SharedState::Offspring.end()};
}

using Genetics_ = GeneratorTest;
}

TEST_F(Genetics_, GroupsCoverTheirModelsParametersOnceEach) {
    const struct {
        int model;
        std::vector<int> ungrouped;  // what only the grid can exclude
    } models[] = {
        {InstrumentModel::ModelDesktop, Join({15, 16, 18, 19}, Span(109, 119))},
        {InstrumentModel::ModelKeyboard, Join({15, 16, 18, 19, 99, 100}, Span(111, 119))},
    };
    for (const auto& m : models) {
        // A multiset rather than a set, so an index placed in two groups shows up as a count of 2.
        std::multiset<int> grouped;
        for (int g = 0; g < Genetics::GroupCount; ++g) {
            const std::vector<int> members = Genetics::GroupIndexes(m.model, g);
            EXPECT_FALSE(members.empty()) << "group " << g;
            grouped.insert(members.begin(), members.end());
        }
        std::vector<int> missing;
        // Every bred index must be in at most one group; those in none must exactly match the
        // expected ungrouped list, in ascending order.
        for (int i = 0; i < Genetics::BredCount; ++i) {
            EXPECT_LE(grouped.count(i), 1u) << "index " << i << " in two groups of model " << m.model;
            if (grouped.count(i) == 0) missing.push_back(i);
        }
        EXPECT_EQ(missing, m.ungrouped) << "model " << m.model;
    }
}

TEST_F(Genetics_, GroupsThatDifferBetweenTheModels) {
    const struct {
        int group;
        std::vector<int> desktop, keyboard;
    } cases[] = {
        {0, Join(Span(0, 14), {17}), Join(Span(0, 14), {17})},
        {2, Span(32, 40), Span(32, 41)},
        {3, Span(41, 45), Span(42, 46)},
        {9, Span(82, 91), Span(83, 92)},
        {10, Span(95, 100), Span(101, 106)},
        {11, Span(101, 104), Span(107, 110)},
        {12, Span(105, 108), Span(93, 95)},
        {13, Span(92, 94), Span(96, 98)},
        {18, Span(184, 199), Span(184, 199)},
    };
    // Groups 0 and 18 are identical for both models; the others shift by one or more indexes
    // between them.
    for (const auto& c : cases) {
        EXPECT_EQ(Genetics::GroupIndexes(InstrumentModel::ModelDesktop, c.group), c.desktop) << "group " << c.group;
        EXPECT_EQ(Genetics::GroupIndexes(InstrumentModel::ModelKeyboard, c.group), c.keyboard) << "group " << c.group;
    }
    // An unknown model, or a group past the last one or below zero, yields no indexes.
    EXPECT_TRUE(Genetics::GroupIndexes(0, 1).empty()) << "no model";
    EXPECT_TRUE(Genetics::GroupIndexes(InstrumentModel::ModelDesktop, 19).empty());
    EXPECT_TRUE(Genetics::GroupIndexes(InstrumentModel::ModelDesktop, -1).empty());
}

TEST_F(Genetics_, UntickingAGroupClearsRowsTickedOneByOne) {
    Exclusions flags{};
    flags[22] = true;  // ticked in the grid, inside "FILTER ENVELOPE"
    flags[15] = true;  // ticked in the grid, in no group

    // Ticking desktop group 1 returns its members (20 to 31) and sets every one of them, including
    // 22, which was already set.
    EXPECT_EQ(Genetics::ExcludeParameters(InstrumentModel::ModelDesktop, 1, true, flags), Span(20, 31));
    for (int i : Span(20, 31)) EXPECT_TRUE(flags[static_cast<std::size_t>(i)]);

    // Unticking clears the whole group, even a row that was ticked on its own, but leaves 15
    // alone.
    Genetics::ExcludeParameters(InstrumentModel::ModelDesktop, 1, false, flags);
    for (int i : Span(20, 31)) EXPECT_FALSE(flags[static_cast<std::size_t>(i)]) << i;
    EXPECT_TRUE(flags[15]) << "outside the group";

    // An unknown model (0x26) or group (19) returns empty and leaves the flags exactly as they
    // were.
    const Exclusions before = flags;
    EXPECT_TRUE(Genetics::ExcludeParameters(0x26, 1, true, flags).empty());
    EXPECT_TRUE(Genetics::ExcludeParameters(InstrumentModel::ModelKeyboard, 19, true, flags).empty());
    EXPECT_EQ(flags, before);
}

// Whatever the mode and the exclusions, the bytes past the bred ones, the
// category and the always-excluded parameters are parent 1's.
TEST_F(Genetics_, SomeBytesAlwaysStayParentOnes) {
    // Parents differ at every byte (i % 200 against 255 - i % 200), so a byte taken from parent 2
    // would show.
    const Zuziv_program mommy = Program([](std::size_t i) { return static_cast<int>(i % 200); });
    const Zuziv_program daddy = Program([](std::size_t i) { return static_cast<int>(255 - i % 200); });
    // Bytes 100, 101 and 117 to 119, plus every byte from 200 to 255.
    std::vector<std::size_t> kept = {100, 101, 117, 118, 119};
    for (std::size_t i = 200; i < 256; ++i) kept.push_back(i);

    for (int mode : {Genetics::Mix, Genetics::Morph, Genetics::Mutate, Genetics::RandomValue}) {
        Random::Seed(3);
        Exclusions flags{};
        // Flags start all clear, so the AlwaysExcluded entries checked next can only have been set
        // by Breed.
        ASSERT_TRUE(Genetics::Breed(mode, flags, mommy, daddy));
        for (int i : Genetics::AlwaysExcluded) EXPECT_TRUE(flags[static_cast<std::size_t>(i)]);
        for (const Zuziv_program& kid : Kids()) {
            ASSERT_TRUE(kid.OK());
            for (std::size_t i : kept) ASSERT_EQ(kid.Byte(i), mommy.Byte(i)) << "mode " << mode << " byte " << i;
        }
    }
}

// Floor, toward minus infinity, of the difference times k / 127.
TEST_F(Genetics_, MorphStepsTakeTheFloor) {
    // Bytes with a range of at least 0 to 254 hold every case value without clamping.
    const std::vector<std::size_t> wide =
        IndexesWhere(0, 99, [](int min, int max) { return min == 0 && max >= 254; });
    const struct {
        int mommy, daddy, k, expected;
    } cases[] = {
        {10, 0, 1, 9},   {0, 10, 1, 0},     {0, 127, 1, 1},    {127, 0, 1, 126},  {0, 254, 126, 252},
        {200, 0, 1, 198}, {0, 100, 64, 50}, {100, 0, 64, 49},  {37, 200, 0, 37}, {37, 200, 127, 200},
    };
    // Each case uses its own wide byte, so one Breed call checks them all.
    ASSERT_GE(wide.size(), std::size(cases));
    std::vector<std::uint8_t> mommy(256, 0), daddy(256, 0);
    std::vector<std::size_t> bred;
    for (std::size_t c = 0; c < std::size(cases); ++c) {
        mommy[wide[c]] = static_cast<std::uint8_t>(cases[c].mommy);
        daddy[wide[c]] = static_cast<std::uint8_t>(cases[c].daddy);
        bred.push_back(wide[c]);
    }
    ScriptedRandom& random = ScriptedRandom::Install();
    Exclusions flags = OnlyBreed(bred);
    // Offspring k is step k of 127, so offspring 0 is parent 1 and offspring 127 is parent 2.
    ASSERT_TRUE(Genetics::Breed(Genetics::Morph, flags, Program(mommy), Program(daddy)));
    EXPECT_TRUE(random.asked.empty()) << "morph draws nothing";
    for (std::size_t c = 0; c < std::size(cases); ++c) {
        const auto& kid = SharedState::Offspring[static_cast<std::size_t>(cases[c].k)];
        EXPECT_EQ(static_cast<int>(kid.Byte(wide[c])), cases[c].expected)
            << cases[c].mommy << " to " << cases[c].daddy << " offspring " << cases[c].k;
    }
}

TEST_F(Genetics_, MixAndMutateDrawOnceForEachBredIndexInOrder) {
    // Three indexes bred per offspring, taken in ascending order.
    const std::vector<std::size_t> bred = {3, 40, 190};
    const Zuziv_program mommy = Program([](std::size_t i) { return static_cast<int>(i % 2 ? 33 : 50); });
    const Zuziv_program daddy = Program([](std::size_t i) { return static_cast<int>(i % 2 ? 66 : 70); });
    for (int mode : {Genetics::Mix, Genetics::Mutate}) {
        // Offspring 0 takes daddy, mommy, daddy; the rest run out of answers and take mommy.
        ScriptedRandom& random = ScriptedRandom::Install({1, 0, 1});
        Exclusions flags = OnlyBreed(bred);
        ASSERT_TRUE(Genetics::Breed(mode, flags, mommy, daddy));
        // One draw per bred index per offspring, each over 0 to 1 (0 picks parent 1, 1 picks
        // parent 2).
        ASSERT_EQ(random.asked.size(), 128u * bred.size());
        for (const auto& range : random.asked) EXPECT_EQ(range, std::make_pair(0, 1));
        const Zuziv_program& first = SharedState::Offspring[0];
        EXPECT_EQ(first.Byte(3), daddy.Byte(3));
        EXPECT_EQ(first.Byte(40), mommy.Byte(40));
        EXPECT_EQ(first.Byte(190), daddy.Byte(190));
        for (std::size_t i : bred) EXPECT_EQ(SharedState::Offspring[1].Byte(i), mommy.Byte(i));
    }
}

TEST_F(Genetics_, RandomDrawsWithinEachRangeInIndexOrder) {
    ScriptedRandom& random = ScriptedRandom::Install();
    Exclusions flags{};
    const Zuziv_program parent = Program(0);
    // Both parents are the same, so only the ranges that were drawn matter, not their values.
    ASSERT_TRUE(Genetics::Breed(Genetics::RandomValue, flags, parent, parent));

    // Built after Breed, because Breed adds the always-excluded indexes to flags and those draw
    // nothing.
    std::vector<std::pair<int, int>> expected;
    for (std::size_t i = 0; i < 200; ++i)
        if (!flags[i]) expected.emplace_back(Min(i), Max(i));
    ASSERT_EQ(random.asked.size(), 128 * expected.size());
    for (std::size_t k = 0; k < 128; ++k) {
        // Splits the recorded ranges into one slice per offspring; every slice must list the same
        // ranges in index order.
        const std::vector<std::pair<int, int>> ofKid(random.asked.begin() + static_cast<long>(k * expected.size()),
                                                     random.asked.begin() +
                                                         static_cast<long>((k + 1) * expected.size()));
        ASSERT_EQ(ofKid, expected) << "offspring " << k;
    }
}

TEST_F(Genetics_, RandomNamesUnlessTheNameIsExcluded) {
    // Bytes 184 to 199 are the name; each parent fills them with a single letter.
    const Zuziv_program mommy = Program([](std::size_t i) { return i >= 184 && i < 200 ? 'M' : 0; });
    const Zuziv_program daddy = Program([](std::size_t i) { return i >= 184 && i < 200 ? 'D' : 0; });
    Random::Seed(21);
    Exclusions flags{};
    ASSERT_TRUE(Genetics::Breed(Genetics::RandomValue, flags, mommy, daddy));
    std::set<int> characters;
    for (const Zuziv_program& kid : Kids())
        for (std::size_t i = 184; i < 200; ++i) {
            ASSERT_GE(kid.Byte(i), Min(i));
            ASSERT_LE(kid.Byte(i), Max(i));
            characters.insert(kid.Byte(i));
        }
    // 128 offspring with 16 characters each give 2048 draws; more than 50 distinct values rules
    // out copying either parent.
    EXPECT_GT(characters.size(), 50u) << "random characters, not a parent's";

    // Group 18 covers the name bytes 184 to 199, so excluding it leaves every name as parent 1's.
    Genetics::ExcludeParameters(InstrumentModel::ModelDesktop, 18, true, flags);
    ASSERT_TRUE(Genetics::Breed(Genetics::RandomValue, flags, mommy, daddy));
    for (const Zuziv_program& kid : Kids()) EXPECT_EQ(kid.Name(), mommy.Name());
}

// Bred values are forced into the range; excluded ones are parent 1's as they are.
TEST_F(Genetics_, BredValuesAreClampedExcludedOnesAreNot) {
    // Always-excluded indexes are dropped so that the zero-range byte is really bred.
    std::vector<std::size_t> zeroRanges = IndexesWhere(0, 199, [](int min, int max) { return min == 0 && max == 0; });
    std::erase_if(zeroRanges, [](std::size_t i) {
        return std::ranges::find(Genetics::AlwaysExcluded, static_cast<int>(i)) != Genetics::AlwaysExcluded.end();
    });
    ASSERT_FALSE(zeroRanges.empty());
    const std::size_t zeroRange = zeroRanges.front();
    const std::size_t raisedMin = IndexesWhere(0, 99, [](int min, int) { return min > 0; }).front();
    const std::size_t narrow = IndexesWhere(0, 99, [](int min, int max) { return min == 0 && max < 200; }).front();
    // The second narrow index, so it differs from narrow yet has the same range.
    const std::size_t excluded =
        IndexesWhere(0, 99, [&](int min, int max) { return min == 0 && max < 200; }).at(1);

    std::vector<std::uint8_t> block(256, 0);
    // Each byte lies outside its range: 9 over a maximum of 0, 0 under a raised minimum, and 250
    // over a narrow maximum.
    block[zeroRange] = 9;
    block[raisedMin] = 0;
    block[narrow] = 250;
    block[excluded] = 250;
    const Zuziv_program parent = Program(block);

    // Parents are identical, so each of these modes would leave the byte unchanged before
    // clamping; any change comes from the clamp.
    for (int mode : {Genetics::Mix, Genetics::Morph, Genetics::Mutate}) {
        Exclusions flags{};
        flags[excluded] = true;
        Random::Seed(5);
        ASSERT_TRUE(Genetics::Breed(mode, flags, parent, parent));
        for (const Zuziv_program& kid : Kids()) {
            ASSERT_EQ(kid.Byte(zeroRange), 0) << "mode " << mode;
            ASSERT_EQ(kid.Byte(raisedMin), Min(raisedMin));
            ASSERT_EQ(kid.Byte(narrow), Max(narrow));
            ASSERT_EQ(kid.Byte(excluded), 250);
        }
    }
}

TEST_F(Genetics_, SameSeedBreedsTheSameOffspring) {
    const Zuziv_program mommy = Program([](std::size_t i) { return static_cast<int>(i * 7 % 128); });
    const Zuziv_program daddy = Program([](std::size_t i) { return static_cast<int>(i * 13 % 128); });
    // Morph is left out because it draws nothing, so a new seed could not change its offspring.
    for (int mode : {Genetics::Mix, Genetics::Mutate, Genetics::RandomValue}) {
        Exclusions flags{};
        Random::Seed(2024);
        ASSERT_TRUE(Genetics::Breed(mode, flags, mommy, daddy));
        const std::vector<Zuziv_program> first = Kids();
        Random::Seed(2024);
        ASSERT_TRUE(Genetics::Breed(mode, flags, mommy, daddy));
        EXPECT_EQ(Kids(), first) << "mode " << mode;
        Random::Seed(2025);
        ASSERT_TRUE(Genetics::Breed(mode, flags, mommy, daddy));
        EXPECT_NE(Kids(), first) << "mode " << mode << " ignores the draws";
    }
}

TEST_F(Genetics_, AParentWithoutAWholeProgramBreedsNothing) {
    const Zuziv_program whole = Program(5);
    Exclusions flags{};
    // A successful breed first, so each failure below can be shown to leave these offspring
    // untouched.
    ASSERT_TRUE(Genetics::Breed(Genetics::Mix, flags, whole, whole));
    const std::vector<Zuziv_program> previous = Kids();

    Zuziv_program shortOne;
    // 255 bytes: one short of a whole block.
    shortOne.SetData(std::vector<std::uint8_t>(255, 1));
    const struct {
        int mode;
        const Zuziv_program* mommy;
        const Zuziv_program* daddy;
    } cases[] = {
        {Genetics::Mix, &shortOne, &whole},
        {Genetics::RandomValue, &whole, &shortOne},
        {Genetics::Morph, &whole, &SharedState::Banks[0][0]},  // never filled
        {4, &whole, &whole},                                            // no such mode
    };
    // Each failure returns false and keeps the previous offspring, yet still marks AlwaysExcluded
    // in the fresh flags.
    for (const auto& c : cases) {
        Exclusions fresh{};
        EXPECT_FALSE(Genetics::Breed(c.mode, fresh, *c.mommy, *c.daddy));
        EXPECT_EQ(Kids(), previous) << "mode " << c.mode;
        for (int i : Genetics::AlwaysExcluded) EXPECT_TRUE(fresh[static_cast<std::size_t>(i)]);
    }
}
