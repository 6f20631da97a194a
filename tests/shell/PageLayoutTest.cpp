/*
 * Checks that PageLayout::FactorFor turns a window width into a zoom factor, and that FullPanel
 * and Miniature derive both pages' bounds from that factor alone. For example, a width of 575
 * gives 0.5, a full panel 575 x 335 below a 10-pixel strip, and a miniature at 0.5 / 2.6. Any
 * width is clamped so that the factor stays between 380/1150 and 1.5.
 */
#include <gtest/gtest.h>

#include "shell/PageLayout.h"

namespace {
using PageLayout::Bounds;

TEST(PageLayout, WidthGivesTheFactorAndBothPagesBounds) {
    const struct {
        int width;
        float factor;
        Bounds full;
        Bounds miniature;
    } cases[] = {
        {1150, 1.0f, {0, 20, 1150, 670, 1.0f}, {630, 190, 442, 257, static_cast<float>(1.0 / 2.6)}},
        // The factor is single precision: 0.89999998 drops to 1034 x 602 and a strip of 17.
        {1035, 0.9f, {0, 17, 1034, 602, 0.9f}, {566, 169, 397, 231, static_cast<float>(0.9f / 2.6)}},
        // The panels start below the strip, which scales with them.
        {575, 0.5f, {0, 10, 575, 335, 0.5f}, {315, 95, 221, 128, static_cast<float>(0.5 / 2.6)}},
        {1725, 1.5f, {0, 30, 1725, 1005, 1.5f}, {945, 285, 663, 385, static_cast<float>(1.5 / 2.6)}},
    };
    for (const auto& c : cases) {
        const float s = PageLayout::FactorFor(c.width);
        EXPECT_EQ(s, c.factor) << c.width;
        EXPECT_EQ(PageLayout::FullPanel(s), c.full) << c.width;
        EXPECT_EQ(PageLayout::Miniature(s), c.miniature) << c.width;
    }
}

TEST(PageLayout, FactorStaysWithinTheWindowLimitsAndNeverReachesZero) {
    // Dividing in double and then rounding to float matches the expected single-precision value
    // exactly, so EXPECT_EQ can compare it.
    const float smallest = static_cast<float>(380 / 1150.0);
    // Zero, negative and too-small widths all land on the smallest factor, so the factor never
    // reaches zero.
    for (int width : {0, -5, 1, 379}) EXPECT_EQ(PageLayout::FactorFor(width), smallest) << width;
    EXPECT_EQ(PageLayout::FactorFor(100000), 1.5f);
    EXPECT_GT(PageLayout::Miniature(smallest).factor, 0.0f);
}
}
