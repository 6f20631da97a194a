// The editor as the composition point builds it, against the simulated
// instrument on the loopback bus: every outlet is wired, and each road runs
// through the production wiring end to end.
#include <gtest/gtest.h>

#include <QLabel>
#include <algorithm>
#include <QTest>

#include "controls/PushButton.h"
#include "core/Outlet.h"
#include "editor/SoundEditorPanel.h"
#include "shell/EditorFixture.h"

namespace {
using Wiring = EditorTest;

// Every outlet is wired at the composition point; a new outlet nobody wires fails here.
TEST_P(Wiring, EveryOutletIsWired) {
    EXPECT_EQ(Outlets::Unwired(), std::vector<std::string>{});
}

TEST_P(Wiring, AKnobDragReachesTheInstrument) {
    window->show();
    SoundEditorPanel& panel = window->EA();
    constexpr int Frequency = 20;  // the filter's frequency on both models, NRPN 15
    const PaintedControl& knob = *panel.Control(Frequency);
    const QPoint centre(knob.Left + 32, knob.Top + 25);
    QTest::mousePress(&panel, Qt::LeftButton, {}, centre + QPoint(-20, 20));
    QTest::mouseMove(&panel, centre + QPoint(20, -20));
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, centre + QPoint(20, -20));
    ASSERT_GT(knob.xValue, 80);
    EXPECT_TRUE(QTest::qWaitFor([&] { return instrument->EditBuffer()[Frequency] == knob.xValue; }, 1000));
}

TEST_P(Wiring, ADumpFromTheInstrumentReachesThePanelAndABadOneIsReported) {
    Bytes dump = instrument->ProgramDump(2, 17);
    bus.Emit(simPorts->Source(), dump);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->EA().CurSndN->text() == "C:018"; }, 1000));
    EXPECT_EQ(SharedState::EditBuffer.Data(), instrument->Program(2, 17));
    EXPECT_EQ(window->EA().Control(0)->xValue,
              std::clamp<int>(instrument->Program(2, 17)[0], 0, window->EA().Control(0)->Max));

    dump.erase(dump.begin() + 100, dump.begin() + 110);
    bus.Emit(simPorts->Source(), dump);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window->StatLab().xCaption == "Bad dump: a dump of 290 bytes"; }, 1000));
}

TEST_P(Wiring, AToolWindowCommandReachesTheWindowRegistry) {
    window->show();
    PushButton& banks = window->TBar(4);
    ASSERT_EQ(banks.CommandFlag, 99);
    ASSERT_TRUE(banks.isEnabled());
    EXPECT_EQ(application->Windows().Find(ToolWindows::Window::ProgramBanks), nullptr);
    QTest::mouseClick(&banks, Qt::LeftButton, {}, QPoint(10, 7));
    const QWidget* made = application->Windows().Find(ToolWindows::Window::ProgramBanks);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->isVisible());
    EXPECT_EQ(made->windowTitle(), "Program Banks");
}

INSTANTIATE_TEST_SUITE_P(BothModels, Wiring, ::testing::Values(InstrumentModel::ModelDesktop, InstrumentModel::ModelKeyboard));
}
