// The application's drain timer drains the received queue whatever window is open.
#include <gtest/gtest.h>

#include <QTest>

#include "app/ReceiveDrainTimer.h"
#include "core/Declaration_Module.h"
#include "midi/MIDI_Module.h"
#include "params/MapModule.h"
#include "support/SharedState.h"

namespace {
using ReceiveDrainTiming = SharedStateTest;

TEST_F(ReceiveDrainTiming, TheApplicationsTimerDrainsWithoutAnyWindow) {
    ModuleNew::ZUZIV_MODEL = ModuleNew::ModelDesktop;
    std::vector<std::uint8_t> block(256, 7);
    Declaration_Module::EVL_EDIT.SetData(block);
    ReceiveDrainTimer timer;
    MIDI_Module::PRMC.Add(120, 33);
    timer.Start();
    timer.Start();  // a second arrival leaves the pending drain as it is
    EXPECT_TRUE(timer.Pending());
    EXPECT_EQ(Declaration_Module::EVL_EDIT.Byte(120), 7);
    EXPECT_TRUE(QTest::qWaitFor([] { return MIDI_Module::PRMC.Count() == 0; }, 2000));
    EXPECT_EQ(Declaration_Module::EVL_EDIT.Byte(120), 33);
    EXPECT_FALSE(timer.Pending());
}
}
