/*
 * Tests for morphing one program into another in 101 steps. Morphing::Morph builds the steps from
 * a base, a target and KeepFlags. FillKeepFlags turns the options set in Morphing::OptionFlags
 * into KeepFlags. MorphToTarget morphs from the shared Morphing::Base and writes the results into
 * Morphing::Steps. The tests therefore set OptionFlags and Base before each call and read Steps
 * afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "generators/GeneratorFixture.h"
#include "generators/Morphing.h"

namespace {
using Morphing::KeepFlags;

// Inclusive on both ends, so Span(99, 104) gives six indexes.
std::vector<int> Span(int first, int last) {
    std::vector<int> indexes;
    for (int i = first; i <= last; ++i) indexes.push_back(i);
    return indexes;
}

// Lists entries equal to exactly 1 up to last, in ascending order; other nonzero values do not
// count as kept.
std::vector<int> Kept(const KeepFlags& keep, int last) {
    std::vector<int> kept;
    for (int i = 0; i <= last; ++i)
        if (keep[static_cast<std::size_t>(i)] == 1) kept.push_back(i);
    return kept;
}

class Morph : public GeneratorTest {
protected:
    // A byte that every step morphs, with room for 0-254.
    std::size_t wide = 0;

    // The first wide index between 20 and 40, so no option in these tests keeps it.
    void SetUp() override {
        GeneratorTest::SetUp();
        const auto found = IndexesWhere(20, 40, [](int min, int max) { return min == 0 && max >= 254; });
        ASSERT_FALSE(found.empty());
        wide = found.front();
    }

    // Step s of the morph from base to target on the wide byte, nothing kept but
    // the always-kept bytes.
    int StepOf(int base, int target, int s) {
        // Everything else is 0 in both programs, so only the wide byte moves.
        Zuziv_program from = Program(0), to = Program(0);
        from.SetByte(wide, static_cast<std::uint8_t>(base));
        to.SetByte(wide, static_cast<std::uint8_t>(target));
        KeepFlags keep{};
        const std::vector<Zuziv_program> steps = Morphing::Morph(from, to, keep);
        EXPECT_EQ(steps.size(), 101u);
        // Step 0 is the base and step 100 is the target.
        return steps.at(static_cast<std::size_t>(s)).Byte(wide);
    }
};
}

// Each expected value is the floor of base + (target - base) * step / 100 in doubles. For example,
// 20 to 10 at step 50 gives 20 - 5 = 15, and 65 to 64 at step 1 gives 64.99, which floors to 64.
TEST_F(Morph, StepsFollowTheDoubleArithmetic) {
    const struct {
        int base, target, step, expected;
    } cases[] = {
        {0, 100, 0, 0},
        {0, 100, 1, 1},
        {0, 100, 29, 28},  // 29 / 100 as a double lies just below 0.29
        {0, 100, 50, 50},
        {0, 100, 57, 56},
        {0, 100, 100, 100},
        {100, 0, 29, 71},
        {100, 0, 57, 43},
        {20, 10, 1, 19},
        {20, 10, 50, 15},
        {20, 10, 99, 10},
        {64, 65, 99, 64},  // a rising byte moves late
        {64, 65, 100, 65},
        {65, 64, 0, 65},  // a falling byte moves early
        {65, 64, 1, 64},
        // Product and sum rounded apart give 4 and 1; one fused multiply-add
        // gives 3 and 0.
        {20, 0, 80, 4},
        {10, 0, 90, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepOf(c.base, c.target, c.step), c.expected)
            << c.base << " to " << c.target << " step " << c.step;
}

// Each option keeps its indexes below 200 and the same indexes plus 200.
TEST_F(Morph, OptionsKeepTheirBytesAndMirrorThemPast200) {
    const struct {
        int flag;
        std::vector<int> kept;
    } cases[] = {
        {Morphing::PreserveSequencer, [] {
             std::vector<int> v = Span(99, 104);
             for (int i : Span(120, 183)) v.push_back(i);
             // 299-304 and 320-383 lie past the block.
             for (int i : Span(299, 304)) v.push_back(i);
             for (int i : Span(320, 383)) v.push_back(i);
             return v;
         }()},
        {Morphing::PreserveFreqTune, {0, 1, 6, 7, 200, 201, 206, 207}},
        {Morphing::PreserveOscillators, [] {
             std::vector<int> v = Span(0, 14);
             v.push_back(17);
             for (int i : Span(200, 214)) v.push_back(i);
             v.push_back(217);
             return v;
         }()},
        {Morphing::PreserveModulation, [] {
             std::vector<int> v = Span(70, 81);
             for (int i : Span(270, 281)) v.push_back(i);
             return v;
         }()},
        {Morphing::PreserveControls, [] {
             std::vector<int> v = Span(82, 94);
             for (int i : Span(282, 294)) v.push_back(i);
             return v;
         }()},
        {Morphing::UseController, {}},
    };
    for (const auto& c : cases) {
        // Each case turns on exactly one option, so the kept list belongs to that option alone.
        Morphing::OptionFlags.fill(0);
        Morphing::OptionFlags[static_cast<std::size_t>(c.flag)] = 1;
        KeepFlags keep;
        // Filled with 1 first, to show that FillKeepFlags clears every entry up to 399 that no
        // option keeps.
        keep.fill(1);
        // 7 at entry 400 shows how far the fill reaches.
        keep[400] = 7;
        Morphing::FillKeepFlags(keep);
        EXPECT_EQ(Kept(keep, 399), c.kept) << "option " << c.flag;
        EXPECT_EQ(keep[400], 7) << "entry 400 is left alone";
    }

    Morphing::OptionFlags.fill(2);  // only exactly 1 counts as on
    KeepFlags keep;
    keep.fill(1);
    Morphing::FillKeepFlags(keep);
    EXPECT_TRUE(Kept(keep, 399).empty());
}

TEST_F(Morph, KeptBytesHoldTheBaseAtEveryStep) {
    const Zuziv_program base = Program([](std::size_t i) { return static_cast<int>(32 + i % 60); });
    const Zuziv_program target = Program([](std::size_t i) { return static_cast<int>(100 - i % 60); });
    // MorphToTarget reads the base from Morphing::Base, not from an argument.
    Morphing::Base = base;
    Morphing::OptionFlags[Morphing::PreserveSequencer] = 1;
    KeepFlags keep{};
    Morphing::FillKeepFlags(keep);
    ASSERT_TRUE(Morphing::MorphToTarget(keep, target));

    // These five are set by MorphToTarget even though the sequencer option does not cover 117 to
    // 119.
    for (int i : {100, 101, 117, 118, 119}) EXPECT_EQ(keep[static_cast<std::size_t>(i)], 1);
    std::vector<int> kept = {100, 101, 117, 118, 119};
    for (int i : Span(99, 104)) kept.push_back(i);
    for (int i : Span(120, 183)) kept.push_back(i);
    for (int s = 0; s <= 100; ++s) {
        const Zuziv_program& step = Morphing::Steps[static_cast<std::size_t>(s)];
        ASSERT_TRUE(step.OK());
        for (int i : kept) ASSERT_EQ(step.Byte(static_cast<std::size_t>(i)), base.Byte(static_cast<std::size_t>(i)));
    }
    // Bytes past 199 follow bytes 0-55, which the sequencer option does not keep.
    EXPECT_EQ(Morphing::Steps[100].Byte(230), target.Byte(230));
    EXPECT_FALSE(Morphing::Steps[101].OK()) << "entries past 100 stay unused";
}

// Every morphed byte is forced into its range, even at the ends; a kept byte
// is not.
TEST_F(Morph, MorphedBytesStayInTheirRange) {
    std::vector<std::size_t> zeroRanges = IndexesWhere(102, 116, [](int min, int max) { return min == 0 && max == 0; });
    ASSERT_FALSE(zeroRanges.empty());
    const std::size_t zeroRange = zeroRanges.front();
    const std::size_t raisedMin = IndexesWhere(0, 99, [](int min, int) { return min > 0; }).front();
    const std::size_t narrow = IndexesWhere(20, 60, [](int min, int max) { return min == 0 && max < 200; }).front();

    // The target is the base itself, so any change at any step comes only from clamping.
    Zuziv_program base = Program(0);
    base.SetByte(zeroRange, 40);
    base.SetByte(narrow, 250);
    // Byte 118 is always kept, so it keeps 250 although that lies outside any clamp.
    base.SetByte(118, 250);  // always kept: out of range and left so
    Morphing::Base = base;
    KeepFlags keep{};
    ASSERT_TRUE(Morphing::MorphToTarget(keep, base));
    for (int s = 0; s <= 100; ++s) {
        const Zuziv_program& step = Morphing::Steps[static_cast<std::size_t>(s)];
        ASSERT_EQ(step.Byte(zeroRange), 0);
        ASSERT_EQ(step.Byte(raisedMin), Min(raisedMin));
        ASSERT_EQ(step.Byte(narrow), Max(narrow));
        ASSERT_EQ(step.Byte(118), 250);
    }
}

TEST_F(Morph, NamesMorphCharacterByCharacter) {
    Zuziv_program base = Program(0), target = Program(0);
    base.SetName("AAAAAAAAAAAAAAAA");
    target.SetName("CCCCCCCCCCCCCCCC");
    base.SetCat(3);
    target.SetCat(9);
    Morphing::Base = base;
    KeepFlags keep{};
    ASSERT_TRUE(Morphing::MorphToTarget(keep, target));
    // Halfway from 'A' to 'C' is 'B' in every name character.
    EXPECT_EQ(Morphing::Steps[50].Name(), "BBBBBBBBBBBBBBBB");
    EXPECT_EQ(Morphing::Steps[100].Name(), "CCCCCCCCCCCCCCCC");
    EXPECT_EQ(Morphing::Steps[100].Cat(), 3) << "the category is always the base's";
}

TEST_F(Morph, ATargetWithoutAWholeProgramMorphsToTheBase) {
    Zuziv_program base = Program([](std::size_t i) { return static_cast<int>(i % 50); });
    const std::size_t narrow = IndexesWhere(20, 60, [](int min, int max) { return min == 0 && max < 200; }).front();
    base.SetByte(narrow, 250);
    Morphing::Base = base;
    KeepFlags keep{};
    Zuziv_program shortTarget;
    // 100 bytes, not a whole block.
    shortTarget.SetData(std::vector<std::uint8_t>(100, 99));
    ASSERT_TRUE(Morphing::MorphToTarget(keep, shortTarget));
    for (int s : {0, 37, 100}) {
        const Zuziv_program& step = Morphing::Steps[static_cast<std::size_t>(s)];
        for (std::size_t i = 0; i < 200; ++i) {
            // Bytes of the base that are within their range must come through unchanged; the
            // narrow byte is checked for clamping instead.
            if (Min(i) <= base.Byte(i) && base.Byte(i) <= Max(i)) {
                ASSERT_EQ(step.Byte(i), base.Byte(i)) << i;
            }
        }
        ASSERT_EQ(step.Byte(narrow), Max(narrow));
    }

    // Without a base nothing is computed and the last steps stay.
    const Zuziv_program before = Morphing::Steps[37];
    // Empties the base; MorphToTarget then returns false and keeps the Steps from the previous
    // call.
    Morphing::Base = {};
    EXPECT_FALSE(Morphing::MorphToTarget(keep, base));
    EXPECT_EQ(Morphing::Steps[37], before);
}
