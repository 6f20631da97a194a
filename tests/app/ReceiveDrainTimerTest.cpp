// The application's drain timer drains the received queue whatever window is open.
#include <gtest/gtest.h>

#include <QTest>

#include "app/ReceiveDrainTimer.h"
#include "core/SharedState.h"
#include "midi/MidiMessages.h"
#include "params/NrpnMap.h"
#include "support/SharedState.h"

namespace {
using ReceiveDrainTiming = SharedStateTest;

TEST_F(ReceiveDrainTiming, TheApplicationsTimerDrainsWithoutAnyWindow) {
    InstrumentModel::Current = InstrumentModel::ModelDesktop;
    std::vector<std::uint8_t> block(256, 7);
    SharedState::EditBuffer.SetData(block);
    ReceiveDrainTimer timer;
    MidiMessages::ReceivedQueue.Add(120, 33);
    timer.Start();
    timer.Start();  // a second arrival leaves the pending drain as it is
    EXPECT_TRUE(timer.Pending());
    EXPECT_EQ(SharedState::EditBuffer.Byte(120), 7);
    EXPECT_TRUE(QTest::qWaitFor([] { return MidiMessages::ReceivedQueue.Count() == 0; }, 2000));
    EXPECT_EQ(SharedState::EditBuffer.Byte(120), 33);
    EXPECT_FALSE(timer.Pending());
}
}
