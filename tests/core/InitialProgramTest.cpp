/*
 * Checks the initial program that each known model loads, and the packed resources it comes from.
 */
#include <gtest/gtest.h>

#include "core/Resources.h"
#include "core/Zuziv_program.h"
#include "model/InstrumentModel.h"
#include "support/PanelRanges.h"
#include "support/SharedState.h"

using InitialProgram = SharedStateTest;

// For both models, INITIALIZE must produce a valid program named "Basic Program" padded to 16
// bytes. Its bytes must stay within the panel ranges, with 111-117 zero, byte 119 at most 2, steps
// 136-183 at most 126, and 184-255 printable (32-127).
TEST_F(InitialProgram, EachModelLoadsAValidProgramWithinItsRanges) {
    for (int model : {0x25, 0x27}) {
        SCOPED_TRACE(model);
        InstrumentModel::Current = model;
        Zuziv_program program;
        program.INITIALIZE();
        ASSERT_TRUE(program.OK());
        EXPECT_EQ(program.Name(), "Basic Program   ");

        const auto ranges = panelRanges(model);
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            EXPECT_GE(program.Byte(i), ranges[i].min) << "parameter " << i;
            EXPECT_LE(program.Byte(i), ranges[i].max) << "parameter " << i;
        }
        for (std::size_t i = 111; i <= 117; ++i) EXPECT_EQ(program.Byte(i), 0) << i;
        EXPECT_LE(program.Byte(118), 127);
        EXPECT_LE(program.Byte(119), 2);
        for (std::size_t i = 136; i < 184; ++i) EXPECT_LE(program.Byte(i), 126) << "step " << i;
        for (std::size_t i = 184; i < 256; ++i) {
            EXPECT_GE(program.Byte(i), 32) << i;
            EXPECT_LE(program.Byte(i), 127) << i;
        }
    }
}

// Each resource is 298 bytes, and the 7-bit check starts at byte 5. An unknown name gives an empty
// result.
TEST_F(InitialProgram, ResourcesHoldFiveFreeBytesThenThePackedBlock) {
    for (const char* name : {"InitialProgramDK", "InitialProgramKB"}) {
        const auto resource = Resources::Get(name);
        EXPECT_EQ(resource.size(), 298u) << name;
        for (std::size_t i = 5; i < resource.size(); ++i) ASSERT_LT(resource[i], 0x80) << name << " byte " << i;
    }
    EXPECT_TRUE(Resources::Get("NoSuchResource").empty());
}
