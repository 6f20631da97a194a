/*
 * Checks the shared program store: its start values, the copies kept in the clipboard, the program
 * lists that grow without a fixed limit, and the SuppressSending guard over
 * Session::SendSuppressed.
 */
#include <gtest/gtest.h>

#include "core/CurrentProgram.h"
#include "core/Session.h"
#include "core/SharedState.h"
#include "support/SharedState.h"

using ProgramStore = SharedStateTest;

TEST_F(ProgramStore, StartValues) {
    EXPECT_TRUE(SharedState::Clipboard.empty());
    EXPECT_TRUE(SharedState::DragList.empty());
    EXPECT_FALSE(CurrentProgram::Receiving);
    EXPECT_FALSE(CurrentProgram::EditSendsNrpn);
    EXPECT_EQ(CurrentProgram::Bank, 0);
    EXPECT_EQ(CurrentProgram::Number, 0);
    EXPECT_FALSE(Session::SendSuppressed);
    EXPECT_FALSE(SharedState::Banks[2][127].OK());
}

TEST_F(ProgramStore, ClipboardHoldsCopiesThatLaterEditsDoNotReach) {
    auto& edit = SharedState::EditBuffer;
    edit.SetData(std::vector<std::uint8_t>(256, 0));
    edit.SetName("Before");
    // push_back stores a copy, so renaming edit afterwards leaves the clipboard entry unchanged.
    // Names read back padded to 16 bytes.
    SharedState::Clipboard.push_back(edit);
    edit.SetName("After");
    EXPECT_EQ(SharedState::Clipboard[0].Name(), "Before          ");
}

TEST_F(ProgramStore, ClipboardAndDragListGrowPastTheOldBound) {
    Zuziv_program program;
    program.SetData(std::vector<std::uint8_t>(256, 1));
    // The lists must hold more than 10000 and 20000 entries.
    for (int i = 0; i < 10050; ++i) {
        SharedState::Clipboard.push_back(program);
        SharedState::DragList.push_back(program);
    }
    for (int i = 0; i < 20050; ++i) SharedState::TopOffspring.push_back(program);
    EXPECT_EQ(SharedState::Clipboard.size(), 10050u);
    EXPECT_EQ(SharedState::DragList.size(), 10050u);
    EXPECT_EQ(SharedState::TopOffspring.size(), 20050u);
}

TEST_F(ProgramStore, SuppressSendingRestoresThePreviousValueOnEveryExit) {
    {
        // SuppressSending sets SendSuppressed for as long as it lives, and restores the value it
        // found when it goes out of scope.
        Session::SuppressSending outer;
        EXPECT_TRUE(Session::SendSuppressed);
        {
            Session::SuppressSending inner;
        }
        EXPECT_TRUE(Session::SendSuppressed);  // the inner guard does not unguard the outer one
    }
    EXPECT_FALSE(Session::SendSuppressed);

    auto fails = [] {
        Session::SuppressSending guard;
        throw 1;
    };
    // Leaving the scope through an exception still runs the guard's destructor, so the flag is
    // cleared again.
    EXPECT_THROW(fails(), int);
    EXPECT_FALSE(Session::SendSuppressed);
}
