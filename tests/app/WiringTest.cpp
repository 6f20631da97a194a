// The editor as the composition point builds it, against the simulated
// instrument on the loopback bus: every outlet is wired, and each road runs
// through the production wiring end to end.
#include <gtest/gtest.h>

#include <QLabel>
#include <algorithm>
#include <QTest>

#include "controls/QelBut.h"
#include "core/Outlet.h"
#include "editor/EditACon.h"
#include "shell/EditorFixture.h"

namespace {
using Wiring = EditorTest;

// The outlets whose windows or stores are not built yet. Wiring one of them
// means taking it off this list; a new outlet nobody wires fails here.
const std::vector<std::string> NotBuiltYet = {
    "virtual piano",        "note pop-up",         "snapshots window", "offline banks window",
    "program banks lists",  "offline bank list",   "sequencer commands", "program dialogs",
};

TEST_P(Wiring, EveryOutletIsWiredButThoseWaitingForTheirWindows) {
    std::vector<std::string> unwired = Outlets::Unwired();
    std::vector<std::string> expected = NotBuiltYet;
    std::sort(unwired.begin(), unwired.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(unwired, expected);
}

TEST_P(Wiring, AKnobDragReachesTheInstrument) {
    window->show();
    EditACon& panel = window->EA();
    constexpr int Frequency = 20;  // the filter's frequency on both models, NRPN 15
    const QelVirCont& knob = *panel.Control(Frequency);
    const QPoint centre(knob.Left + 32, knob.Top + 25);
    QTest::mousePress(&panel, Qt::LeftButton, {}, centre + QPoint(-20, 20));
    QTest::mouseMove(&panel, centre + QPoint(20, -20));
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, centre + QPoint(20, -20));
    ASSERT_GT(knob.xValue, 80);
    EXPECT_TRUE(QTest::qWaitFor([&] { return instrument->EditBuffer()[15] == knob.xValue; }, 1000));
}

TEST_P(Wiring, ADumpFromTheInstrumentReachesThePanelAndABadOneIsReported) {
    Bytes dump = instrument->ProgramDump(2, 17);
    bus.Emit(simPorts->Source(), dump);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->EA().CurSndN->text() == "C:018"; }, 1000));
    EXPECT_EQ(Declaration_Module::EVL_EDIT.Data(), instrument->Program(2, 17));
    EXPECT_EQ(window->EA().Control(0)->xValue,
              std::clamp<int>(instrument->Program(2, 17)[0], 0, window->EA().Control(0)->Max));

    dump.erase(dump.begin() + 100, dump.begin() + 110);
    bus.Emit(simPorts->Source(), dump);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window->StatLab().xCaption == "Bad dump: a dump of 290 bytes"; }, 1000));
}

TEST_P(Wiring, AToolWindowCommandReachesTheWindowRegistry) {
    window->show();
    QelBut& banks = window->TBar(4);
    ASSERT_EQ(banks.CommandFlag, 99);
    // No program banks window is built yet: its button cannot be pressed.
    EXPECT_FALSE(banks.isEnabled());
    QWidget* made = nullptr;
    application->Windows().Register(Program_Module::Window::ProgramBanks, [&made] {
        auto widget = std::make_unique<QWidget>();
        made = widget.get();
        return widget;
    });
    window->UpdateCommands();
    ASSERT_TRUE(banks.isEnabled());
    QTest::mouseClick(&banks, Qt::LeftButton, {}, QPoint(10, 7));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(application->Windows().Find(Program_Module::Window::ProgramBanks), made);
    EXPECT_TRUE(made->isVisible());
}

INSTANTIATE_TEST_SUITE_P(BothModels, Wiring, ::testing::Values(ModuleNew::ModelDesktop, ModuleNew::ModelKeyboard));
}
