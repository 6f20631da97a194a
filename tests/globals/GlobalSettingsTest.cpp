// The "Global Settings" windows of both models on a recording port: what they
// show, what the user's changes send, the Local Control warning, the requests,
// and received values moving the open window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "../midi/MidiTestSupport.h"
#include "core/Session.h"
#include "core/SharedState.h"
#include "globals/GlobalSettingsWindow.h"
#include "globals/GlobalTable.h"
#include "midi/Channel.h"
#include "params/ParameterRouting.h"

namespace {
using GlobalSettings::Values;
using Wire = std::vector<Bytes>;

// Four controller messages on channel: 99 and 98 carry the number's high and low seven bits, 6 and
// 38 the value's. For example, 385 gives 3 and 1, and 55 gives 0 and 55.
Wire Nrpn(int channel, int number, int value) {
    const auto status = static_cast<std::uint8_t>(0xB0 + channel);
    return {{status, 99, static_cast<std::uint8_t>(number >> 7)},
            {status, 98, static_cast<std::uint8_t>(number & 0x7F)},
            {status, 6, static_cast<std::uint8_t>(value >> 7)},
            {status, 38, static_cast<std::uint8_t>(value & 0x7F)}};
}

// A global dump request with the model as its device byte.
Bytes Request(int model) { return {0xF0, 0x01, static_cast<std::uint8_t>(model), 0x0E, 0xF7}; }

// Controller messages only: what a change sends, without the requests.
Wire Controllers(const Wire& wire) {
    // Keeps packets whose status has high nibble B, so sysex requests drop out.
    Wire found;
    for (const Bytes& packet : wire)
        if (!packet.empty() && (packet[0] & 0xF0) == 0xB0) found.push_back(packet);
    return found;
}

class WindowTest : public MidiTest {
protected:
    void SetUp() override {
        MidiTest::SetUp();
        // Received globals are routed to the window's link rather than to a recording view.
        Outlets::GlobalsWindow.Set(&GlobalSettingsWindow::Link());
    }
    void TearDown() override {
        // Destroys the window before the MIDI fixture tears down.
        window.reset();
        MidiTest::TearDown();
    }
    // The model's window, built hidden; the request its showing may send is forgotten.
    GlobalSettingsWindow& Make(int model) {
        InstrumentModel::Current = model;
        // The model and its sysex header are set before the window is built.
        Session::BuildSysexHeader(model);
        window = GlobalSettingsWindow::ForModel(model);
        // Replaces the Local Control warning with a recorder. It stores the text and answers with
        // answerOk, so no dialog appears.
        window->SetWarningQuestion([this](const std::string& text) {
            questions.push_back(text);
            return answerOk;
        });
        return *window;
    }
    GlobalSettingsWindow& Show(int model) {
        Make(model).show();
        // Showing may send a dump request; clearing the port leaves only what the test itself
        // causes.
        port.sent.clear();
        return *window;
    }

    std::unique_ptr<GlobalSettingsWindow> window;
    std::vector<std::string> questions;
    // The recorded warning's answer: true stands for Ok.
    bool answerOk = true;
};

class BothWindows : public WindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(BothWindows, EveryGlobalOfTheModelHasItsControlAndNoneOverlap) {
    GlobalSettingsWindow& shown = Make(GetParam());
    shown.show();
    const GlobalTable::ModelTable& table = *GlobalTable::ForModel(GetParam());
    EXPECT_EQ(shown.windowTitle(), "Global Settings");
    // Indices without a table row must have no control of any kind; those with a row have exactly
    // their declared kind, and a slider also has its value label.
    for (int index = 0; index <= 50; ++index) {
        SCOPED_TRACE(index);
        const GlobalTable::Row* row = GlobalTable::RowOfIndex(table, index);
        const bool slider = row && row->control == GlobalTable::Control::Slider;
        ASSERT_EQ(shown.VS(index) != nullptr, slider);
        ASSERT_EQ(shown.Qsp(index) != nullptr, slider);
        ASSERT_EQ(shown.qSc(index) != nullptr, row && row->control == GlobalTable::Control::PopUp);
        ASSERT_EQ(shown.qSk(index) != nullptr, row && row->control == GlobalTable::Control::CheckBox);
        if (!row) continue;
        // The control is picked in slider, pop-up, check box order, matching the row's declared
        // kind.
        QWidget* control = slider ? static_cast<QWidget*>(shown.VS(index))
                           : shown.qSc(index) ? static_cast<QWidget*>(shown.qSc(index))
                                              : shown.qSk(index);
        EXPECT_EQ(control->isVisible(), row->visible);
    }
    // What the user sees lies inside the window, each thing in a place of its own.
    std::vector<QWidget*> visible;
    // Only direct children are checked, each visible one against the window's rect and every later
    // one.
    for (QWidget* child : shown.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible()) visible.push_back(child);
    for (std::size_t a = 0; a < visible.size(); ++a) {
        EXPECT_TRUE(shown.rect().contains(visible[a]->geometry())) << visible[a]->metaObject()->className();
        for (std::size_t b = a + 1; b < visible.size(); ++b)
            EXPECT_FALSE(visible[a]->geometry().intersects(visible[b]->geometry()))
                << a << " " << b << " " << visible[a]->metaObject()->className() << " "
                << visible[b]->metaObject()->className();
    }
}

TEST_P(BothWindows, OpeningShowsTheStoredValuesSetsTheEditorChannelAndSendsNoChange) {
    const int model = GetParam();
    PlayedNotes::MidiChannel = 9;
    // The values are set before Make so that filling on show reads them.
    Values[0] = 24;
    Values[1] = 55;
    Values[2] = 5;
    Values[3] = 3;
    Values[4] = 9;  // beyond the items
    Values[6] = 1;
    Values[7] = 2;  // not 1: clear
    Values[14] = 1;
    Values[20] = 20;
    GlobalSettingsWindow& shown = Make(model);
    shown.show();

    EXPECT_EQ(SharedState::MainWindowOpen, 1);
    EXPECT_EQ(GlobalSettingsWindow::Open(), &shown);
    EXPECT_EQ(shown.VS(0)->value(), 24);
    // Slider text is the value less its offset: 24 - 12 = 12, 55 - 50 = 5.
    EXPECT_EQ(shown.Qsp(0)->text(), "12");
    EXPECT_EQ(shown.VS(1)->value(), 55);
    EXPECT_EQ(shown.Qsp(1)->text(), "5");
    EXPECT_EQ(shown.qSc(2)->currentText(), "Channel 5");
    // Channel item 5 sets the editor's channel to 4.
    EXPECT_EQ(PlayedNotes::MidiChannel, 4);
    EXPECT_EQ(shown.qSc(3)->currentText(), "External with send");
    // A value without an item shows as on the panel.
    EXPECT_EQ(shown.qSc(4)->currentIndex(), -1);
    EXPECT_EQ(shown.qSc(4)->placeholderText(), "*/*");
    EXPECT_EQ(shown.qSc(5)->currentText(), "All");
    EXPECT_TRUE(shown.qSk(6)->isChecked());
    EXPECT_FALSE(shown.qSk(7)->isChecked());
    // The Desktop's hidden controls are not filled on opening; the Keyboard shows them.
    const bool keyboard = model == InstrumentModel::ModelKeyboard;
    EXPECT_EQ(shown.qSc(14)->currentIndex(), keyboard ? 1 : 0);
    EXPECT_EQ(shown.VS(20)->value(), keyboard ? 20 : 0);
    EXPECT_EQ(shown.Qsp(20)->text(), keyboard ? "6" : "0");
    // Filling the window sends no controller messages; Controllers drops the request that opening
    // may send.
    EXPECT_TRUE(Controllers(port.ToInstrument()).empty());
    EXPECT_FALSE(Session::SendSuppressed);
}

TEST_P(BothWindows, RequestsOnEveryActivationAndOnGetOkClosesAndSendsNothing) {
    const int model = GetParam();
    GlobalSettingsWindow& shown = Show(model);
    // Each activation sends its own request, and only the Keyboard window has a Get button, giving
    // 2 or 3 in all.
    shown.Event_Activate();
    shown.Event_Activate();
    if (QPushButton* get = shown.PushButton2()) {
        EXPECT_EQ(get->text(), "Get");
        get->click();
    }
    const std::size_t requests = model == InstrumentModel::ModelKeyboard ? 3 : 2;
    Advance(milliseconds(200));  // 50 ms after each System Exclusive message
    EXPECT_EQ(port.ToInstrument(), Wire(requests, Request(model)));

    port.sent.clear();
    // The OK button hides the window, clears the open flag and the open-window pointer, and sends
    // nothing.
    shown.PushButton1().click();
    EXPECT_FALSE(shown.isVisible());
    EXPECT_EQ(SharedState::MainWindowOpen, 0);
    EXPECT_EQ(GlobalSettingsWindow::Open(), nullptr);
    EXPECT_TRUE(port.sent.empty());
}

TEST_P(BothWindows, ComingToTheFrontRequestsTheGlobalDump) {
    GlobalSettingsWindow& shown = Make(GetParam());
    shown.show();
    // A real activation through the window system; showing plus coming to the front give one
    // request in all.
    shown.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
    EXPECT_EQ(port.ToInstrument(), Wire{Request(GetParam())});
}

TEST_P(BothWindows, AnOpenWindowFollowsReceivedDumpsAndNrpnsAndAClosedOneDoesNot) {
    const int model = GetParam();
    const auto device = static_cast<std::uint8_t>(model);
    // Values pushed as received NRPNs, with the model's receiving function.
    const auto received = model == InstrumentModel::ModelDesktop ? GlobalSettings::ReceivedDesktop
                                                           : GlobalSettings::ReceivedKeyboard;
    // Values 14, 57, 3 (channel), 2 (clock), 1, 0, ...
    const Bytes dump = {0xF0, 0x01, device, 0x0F, 0x0E, 0x00, 0x09, 0x03, 0x03, 0x00, 0x02, 0x00, 0x01,
                        0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00,
                        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7};
    GlobalSettingsWindow& shown = Show(model);

    GlobalSettings::TakeDump(dump);
    EXPECT_EQ(shown.VS(0)->value(), 14);
    // 14 - 12 = 2 and 57 - 50 = 7; channel item 3 moves the editor's channel to 2.
    EXPECT_EQ(shown.Qsp(0)->text(), "2");
    EXPECT_EQ(shown.Qsp(1)->text(), "7");
    EXPECT_EQ(shown.qSc(2)->currentText(), "Channel 3");
    EXPECT_EQ(PlayedNotes::MidiChannel, 2);
    EXPECT_EQ(shown.qSc(3)->currentText(), "External");
    EXPECT_EQ(shown.qSc(4)->currentText(), "CC");
    EXPECT_TRUE(shown.qSk(6)->isChecked());
    EXPECT_EQ(shown.qSc(8)->currentIndex(), 1);

    received(385, 70);
    received(391, 2);
    received(395, 1);
    EXPECT_EQ(shown.VS(1)->value(), 70);
    // NRPN 385 moves slider 1 to 70, shown as 70 - 50 = 20.
    EXPECT_EQ(shown.Qsp(1)->text(), "20");
    EXPECT_EQ(shown.qSc(5)->currentText(), "CC only");
    EXPECT_TRUE(shown.qSk(7)->isChecked());
    // Numbers the model does not map back move nothing.
    received(model == InstrumentModel::ModelDesktop ? 403 : 405, 3);
    EXPECT_EQ(shown.VS(20)->value(), 0);
    // Received values are not echoed to the instrument.
    EXPECT_TRUE(port.sent.empty());

    shown.close();
    // While closed, received values reach Values only: the dump's 57 replaces the NRPN's 10, and
    // the window keeps 70 until it is shown again.
    received(385, 10);
    GlobalSettings::TakeDump(dump);
    EXPECT_EQ(shown.VS(1)->value(), 70);
    EXPECT_EQ(Values[1], 57);
    shown.show();
    EXPECT_EQ(shown.VS(1)->value(), 57);
    EXPECT_EQ(shown.Qsp(1)->text(), "7");
    EXPECT_TRUE(Controllers(port.ToInstrument()).empty());
}

TEST_P(BothWindows, TypedNoteKeysPlayAndChangeNothingInTheWindow) {
    GlobalSettingsWindow& shown = Show(GetParam());
    PlayedNotes::MidiChannel = 0;
    const auto before = Values;
    // Z plays note 36 on the editor's channel 0, as a note-on then a second message on release;
    // Values stay unchanged and the window stays open.
    QTest::keyPress(&shown, Qt::Key_Z, Qt::NoModifier);
    QTest::keyRelease(&shown, Qt::Key_Z, Qt::NoModifier);
    const Wire wire = port.ToInstrument();
    ASSERT_EQ(wire.size(), 2u);
    EXPECT_EQ(wire[0][0], 0x90);
    EXPECT_EQ(wire[0][1], 36);
    EXPECT_EQ(wire[1][1], 36);
    EXPECT_EQ(Values, before);
    EXPECT_TRUE(shown.isVisible());
}

INSTANTIATE_TEST_SUITE_P(BothModels, BothWindows,
                         ::testing::Values(InstrumentModel::ModelDesktop, InstrumentModel::ModelKeyboard));

using Changes = WindowTest;

TEST_F(Changes, EachKindOfControlSendsItsModelsNumberAtOnce) {
    constexpr int DK = InstrumentModel::ModelDesktop;
    constexpr int KB = InstrumentModel::ModelKeyboard;
    const struct {
        const char* name;
        int model;
        void (*change)(GlobalSettingsWindow&);
        int index, stored;
        // wire is what the change sends: the NRPN on the editor's channel 3, with the model's own
        // number for the index.
        Wire wire;
    } cases[] = {
        {"Desktop fine tune", DK, [](GlobalSettingsWindow& w) { w.VS(1)->setValue(55); }, 1, 55, Nrpn(3, 385, 55)},
        {"Desktop Mono", DK, [](GlobalSettingsWindow& w) { w.qSc(8)->setCurrentIndex(1); }, 8, 1, Nrpn(3, 405, 1)},
        {"Desktop MIDI Thru", DK, [](GlobalSettingsWindow& w) { w.qSc(9)->setCurrentIndex(1); }, 9, 1, Nrpn(3, 406, 1)},
        {"Desktop sysex on", DK, [](GlobalSettingsWindow& w) { w.qSk(7)->click(); }, 7, 1, Nrpn(3, 395, 1)},
        // The Desktop's channel is an ordinary global: sent on the editor's channel, which stays.
        {"Desktop channel", DK, [](GlobalSettingsWindow& w) { w.qSc(2)->setCurrentIndex(3); }, 2, 3, Nrpn(3, 386, 3)},
        {"Keyboard transpose", KB, [](GlobalSettingsWindow& w) { w.VS(0)->setValue(13); }, 0, 13, Nrpn(3, 384, 13)},
        {"Keyboard balance", KB, [](GlobalSettingsWindow& w) { w.VS(20)->setValue(28); }, 20, 28, Nrpn(3, 403, 28)},
        {"Keyboard MIDI Thru", KB, [](GlobalSettingsWindow& w) { w.qSc(8)->setCurrentIndex(1); }, 8, 1, Nrpn(3, 406, 1)},
        {"Keyboard velocity curve", KB, [](GlobalSettingsWindow& w) { w.qSc(17)->setCurrentIndex(3); }, 17, 3,
         Nrpn(3, 398, 3)},
        {"Keyboard pressure on", KB, [](GlobalSettingsWindow& w) { w.qSk(15)->click(); }, 15, 1, Nrpn(3, 393, 1)},
        {"Keyboard local control on", KB, [](GlobalSettingsWindow& w) { w.qSk(10)->click(); }, 10, 1,
         Nrpn(3, 389, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalSettings::Reset();
        PlayedNotes::MidiChannel = 3;
        Values[2] = 4;  // the window's fill sets the channel from this
        // A new window per case; window.reset() at the end of the loop drops it before the next
        // Show.
        GlobalSettingsWindow& shown = Show(c.model);
        c.change(shown);
        EXPECT_EQ(port.ToInstrument(), c.wire);
        EXPECT_EQ(Values[static_cast<std::size_t>(c.index)], c.stored);
        // Changing the Desktop's channel leaves the editor's channel alone, like any other change
        // in this list.
        EXPECT_EQ(PlayedNotes::MidiChannel, 3);
        window.reset();
    }
    // No change here clears Local Control, so no warning was asked.
    EXPECT_TRUE(questions.empty());
}

TEST_F(Changes, SlidersShowTheirValueLessTheOffsetWhileDragged) {
    GlobalSettingsWindow& shown = Show(InstrumentModel::ModelKeyboard);
    const struct {
        int index, value;
        const char* text;
    } cases[] = {{0, 0, "-12"}, {0, 24, "12"}, {1, 49, "-1"}, {1, 100, "50"}, {20, 14, "0"}, {20, 0, "-14"}};
    for (const auto& c : cases) {
        shown.VS(c.index)->setValue(c.value);
        EXPECT_EQ(shown.Qsp(c.index)->text(), c.text) << c.index << " " << c.value;
    }
    QSlider& transpose = *shown.VS(0);
    transpose.setValue(12);
    port.sent.clear();
    QTest::keyClick(&transpose, Qt::Key_PageUp);  // one page: 20, held at the top
    EXPECT_EQ(transpose.value(), 24);
    // Only the final value is sent, on channel 0 here.
    EXPECT_EQ(port.ToInstrument(), Nrpn(0, 384, 24));
}

TEST_F(Changes, KeyboardChannelChangesTheInstrumentAndTheEditorTogether) {
    PlayedNotes::MidiChannel = 2;
    Values[2] = 3;
    GlobalSettingsWindow& shown = Show(InstrumentModel::ModelKeyboard);
    shown.qSc(2)->setCurrentIndex(5);

    // NRPN 386 with the new item, 5, goes on the old channel 2. Then data entry with value 5 goes
    // on all 16 channels, and the editor's channel becomes item 5 less one.
    Wire expected = {{0xB2, 99, 3}, {0xB2, 98, 2}, {0xB2, 6, 0}, {0xB2, 38, 5}};
    for (std::uint8_t status = 0xB0; status <= 0xBF; ++status) {
        expected.push_back({status, 6, 0});
        expected.push_back({status, 38, 5});
    }
    EXPECT_EQ(port.ToInstrument(), expected);
    EXPECT_EQ(PlayedNotes::MidiChannel, 4);
    EXPECT_EQ(shown.qSc(2)->currentIndex(), 5);
    EXPECT_EQ(Values[2], 3);  // until the instrument reports it
}

TEST_F(Changes, ClearingLocalControlAsksFirstOkTakesItBackCancelSendsIt) {
    Values[10] = 1;
    GlobalSettingsWindow& shown = Show(InstrumentModel::ModelKeyboard);
    QCheckBox& local = *shown.qSk(10);
    ASSERT_TRUE(local.isChecked());
    const std::string question =
        "If Local Control On/Off is set to OFF - the editor will not communicate with the Zuziv!";

    // Answering Ok to the warning keeps the box ticked, keeps Values[10] at 1 and sends nothing.
    answerOk = true;
    local.click();
    EXPECT_EQ(questions, std::vector<std::string>{question});
    EXPECT_TRUE(local.isChecked());
    EXPECT_EQ(Values[10], 1);
    EXPECT_TRUE(port.sent.empty());
    EXPECT_FALSE(Session::SendSuppressed);

    // Cancel lets the clearing stand: stored as 0 and sent as NRPN 389 with value 0.
    answerOk = false;
    local.click();
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_FALSE(local.isChecked());
    EXPECT_EQ(Values[10], 0);
    EXPECT_EQ(port.ToInstrument(), Nrpn(0, 389, 0));

    // Ticking it, or clearing another box, asks nothing.
    port.sent.clear();
    local.click();
    shown.qSk(6)->click();
    shown.qSk(6)->click();
    EXPECT_EQ(questions.size(), 2u);
    Wire sent = Nrpn(0, 389, 1);
    for (const int value : {1, 0})
        for (Bytes& packet : Nrpn(0, 394, value)) sent.push_back(packet);
    // Ticking Local Control sends 389 with 1; the box at index 6 sends 394 with 1, then with 0,
    // with no question.
    EXPECT_EQ(port.ToInstrument(), sent);
}

TEST_F(Changes, NothingIsSentWhileTheGuardIsSet) {
    GlobalSettingsWindow& shown = Show(InstrumentModel::ModelKeyboard);
    // While the guard lives, changes neither send, nor ask about Local Control, nor store:
    // Values[1] stays 0.
    const Session::SuppressSending guard;
    shown.VS(1)->setValue(80);
    shown.qSc(3)->setCurrentIndex(2);
    shown.qSc(2)->setCurrentIndex(7);
    shown.qSk(10)->click();
    shown.qSk(10)->click();
    EXPECT_TRUE(port.sent.empty());
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(Values[1], 0);
}
}
