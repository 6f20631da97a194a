#include <gtest/gtest.h>

#include "core/Declaration_Module.h"
#include "core/Declarations.h"
#include "core/Program_Module.h"
#include "support/SharedState.h"

using ProgramStore = SharedStateTest;

TEST_F(ProgramStore, StartValues) {
    EXPECT_TRUE(Declaration_Module::COPY_PRG.empty());
    EXPECT_TRUE(Declaration_Module::drag_prg.empty());
    EXPECT_FALSE(Program_Module::Receive_ON);
    EXPECT_FALSE(Program_Module::E_FIX);
    EXPECT_EQ(Program_Module::Cur_SBn, 0);
    EXPECT_EQ(Program_Module::Cur_SPr, 0);
    EXPECT_FALSE(Declarations::GONOT);
    EXPECT_FALSE(Declaration_Module::EVL_PROG[2][127].OK());
}

TEST_F(ProgramStore, ClipboardHoldsCopiesThatLaterEditsDoNotReach) {
    auto& edit = Declaration_Module::EVL_EDIT;
    edit.SetData(std::vector<std::uint8_t>(256, 0));
    edit.SetName("Before");
    Declaration_Module::COPY_PRG.push_back(edit);
    edit.SetName("After");
    EXPECT_EQ(Declaration_Module::COPY_PRG[0].Name(), "Before          ");
}

TEST_F(ProgramStore, ClipboardAndDragListGrowPastTheOldBound) {
    Zuziv_program program;
    program.SetData(std::vector<std::uint8_t>(256, 1));
    for (int i = 0; i < 10050; ++i) {
        Declaration_Module::COPY_PRG.push_back(program);
        Declaration_Module::drag_prg.push_back(program);
    }
    for (int i = 0; i < 20050; ++i) Declaration_Module::TopKids.push_back(program);
    EXPECT_EQ(Declaration_Module::COPY_PRG.size(), 10050u);
    EXPECT_EQ(Declaration_Module::drag_prg.size(), 10050u);
    EXPECT_EQ(Declaration_Module::TopKids.size(), 20050u);
}

TEST_F(ProgramStore, ScopedGonotRestoresThePreviousValueOnEveryExit) {
    {
        Declarations::ScopedGonot outer;
        EXPECT_TRUE(Declarations::GONOT);
        {
            Declarations::ScopedGonot inner;
        }
        EXPECT_TRUE(Declarations::GONOT);  // the inner guard does not unguard the outer one
    }
    EXPECT_FALSE(Declarations::GONOT);

    auto fails = [] {
        Declarations::ScopedGonot guard;
        throw 1;
    };
    EXPECT_THROW(fails(), int);
    EXPECT_FALSE(Declarations::GONOT);
}
