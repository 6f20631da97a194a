// The whole editor against the simulated instrument on the loopback bus: the
// Globals button opens the model's window, whose request the instrument
// answers; the window shows the instrument's values, its changes land in the
// instrument's global settings, and the instrument's own changes move it.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "controls/PushButton.h"
#include "globals/GlobalSettingsWindow.h"
#include "midi/Channel.h"
#include "shell/EditorFixture.h"

namespace {
using GlobalsEditor = EditorTest;
constexpr int GlobalsButton = 6;

// Values within every control's range on both models, none at its start.
void SetInstrumentGlobals(ZuzivSim::Instrument& instrument) {
    const int values[] = {17, 80, 7, 2, 1, 3, 1, 1, 1, 1, 1, 1, 2, 3, 1, 1, 3};
    for (int k = 0; k < 17; ++k) instrument.SetGlobal(k, values[k]);
}

// The value a control shows: slider position, item number, 1 ticked.
int Shown(const GlobalSettingsWindow& window, int index) {
    if (const QSlider* slider = window.VS(index)) return slider->value();
    if (const QComboBox* popUp = window.qSc(index)) return popUp->currentIndex();
    if (const QCheckBox* box = window.qSk(index)) return box->isChecked() ? 1 : 0;
    return -1;
}

// Every shown control of a value the dump carries shows the instrument's value.
bool ShowsInstrumentGlobals(const GlobalSettingsWindow& window, const ZuzivSim::Instrument& instrument) {
    for (const GlobalWindowTable::Control& control : window.Table().controls) {
        const QWidget* widget = window.VS(control.index) ? static_cast<const QWidget*>(window.VS(control.index))
                                : window.qSc(control.index) ? static_cast<const QWidget*>(window.qSc(control.index))
                                                            : window.qSk(control.index);
        if (control.index >= 17 || !widget->isVisibleTo(&window)) continue;
        if (Shown(window, control.index) != instrument.Globals()[static_cast<std::size_t>(control.index)]) return false;
    }
    return true;
}

TEST_P(GlobalsEditor, TheGlobalsButtonOpensTheModelsWindowShowingTheInstrumentsValues) {
    SetInstrumentGlobals(*instrument);
    window->show();
    PushButton& button = window->TBar(GlobalsButton);
    ASSERT_EQ(button.CommandFlag, 106);
    ASSERT_TRUE(button.isEnabled());
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 7));

    GlobalSettingsWindow* shown = GlobalSettingsWindow::Open();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Table().model, GetParam());
    EXPECT_EQ(dynamic_cast<KeyboardGlobalsWindow*>(shown) != nullptr, GetParam() == InstrumentModel::ModelKeyboard);
    EXPECT_TRUE(shown->isVisible());
    // Its activation asks; the answer fills it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShowsInstrumentGlobals(*shown, *instrument); }, 2000));
    EXPECT_EQ(PlayedNotes::MidiChannel, instrument->Globals()[2] - 1);
    EXPECT_EQ(shown->Qsp(1)->text(), "30");

    shown->PushButton1().click();
    EXPECT_FALSE(shown->isVisible());
    EXPECT_EQ(SharedState::MainWindowOpen, 0);
}

TEST_P(GlobalsEditor, ChangesInTheWindowReachTheInstrumentsGlobalSettings) {
    const bool keyboard = GetParam() == InstrumentModel::ModelKeyboard;
    SetInstrumentGlobals(*instrument);
    application->Windows().Show(ToolWindows::Window::Globals);
    GlobalSettingsWindow* shown = GlobalSettingsWindow::Open();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShowsInstrumentGlobals(*shown, *instrument); }, 2000));

    shown->VS(1)->setValue(33);
    shown->qSc(3)->setCurrentIndex(3);
    shown->qSk(6)->click();
    shown->qSc(keyboard ? 16 : 8)->setCurrentIndex(0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto& globals = instrument->Globals();
            return globals[1] == 33 && globals[3] == 3 && globals[6] == 0 && globals[keyboard ? 16 : 8] == 0;
        },
        2000));

    // The channel: the Keyboard's moves the editor with it, the Desktop's waits for the instrument's answer.
    shown->qSc(2)->setCurrentIndex(9);
    EXPECT_TRUE(QTest::qWaitFor([&] { return instrument->Globals()[2] == 9; }, 2000));
    EXPECT_EQ(PlayedNotes::MidiChannel, keyboard ? 8 : 6);
    // The instrument's answer brings the value the one lacks and the channel the other.
    shown->Event_Activate();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return GlobalSettings::Values[2] == 9 && PlayedNotes::MidiChannel == 8; }, 2000));
    // The next change goes out on the new channel, and still lands.
    shown->VS(0)->setValue(3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return instrument->Globals()[0] == 3; }, 2000));
    ASSERT_FALSE(echoed.empty());
    EXPECT_EQ(echoed.back()[0], 0xB8);
}

TEST_P(GlobalsEditor, TheInstrumentsOwnChangesMoveTheOpenWindowAndAreNotSentBack) {
    SetInstrumentGlobals(*instrument);
    application->Windows().Show(ToolWindows::Window::Globals);
    GlobalSettingsWindow* shown = GlobalSettingsWindow::Open();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShowsInstrumentGlobals(*shown, *instrument); }, 2000));
    const std::size_t sentBefore = echoed.size();

    InstrumentSendsNrpn(385, 70);
    InstrumentSendsNrpn(395, 1);
    InstrumentSendsNrpn(386, 12);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown->VS(1)->value() == 70; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown->qSc(2)->currentIndex() == 12; }, 2000));
    EXPECT_EQ(shown->Qsp(1)->text(), "20");
    EXPECT_TRUE(shown->qSk(7)->isChecked());
    EXPECT_EQ(PlayedNotes::MidiChannel, 11);
    Settle();
    EXPECT_EQ(echoed.size(), sentBefore);
}

INSTANTIATE_TEST_SUITE_P(BothModels, GlobalsEditor,
                         ::testing::Values(InstrumentModel::ModelDesktop, InstrumentModel::ModelKeyboard));
}
