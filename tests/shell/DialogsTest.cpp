// The shell's own windows: the model dialog, the shared message window, About,
// Preferences, the transparency pop-up, the floating status window and the
// developer trace.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "EditorFixture.h"
#include "ShellJournal.h"
#include "app/ModelDialogQuestion.h"
#include "controls/PanelControl.h"
#include "controls/PictureButton.h"
#include "core/SentDumps.h"
#include "files/FileFakes.h"
#include "files/MainSettings.h"
#include "files/Preferences.h"
#include "shell/AboutWindow.h"
#include "shell/FloatingStatusWindow.h"
#include "shell/MessageWindow.h"
#include "shell/ModelDialog.h"
#include "shell/PreferencesWindow.h"
#include "shell/TraceLines.h"
#include "shell/TraceWindow.h"
#include "shell/TransparencyPopup.h"

namespace {
namespace fs = std::filesystem;

// Runs act on the modal window once it is up.
template <class Dialog>
void WhenModal(std::function<void(Dialog&)> act) {
    // Polls from the event loop: each zero-delay shot checks whether the active modal widget is a
    // Dialog and runs act on it, or else queues another shot. It is called before the blocking
    // call that opens the dialog, so the check runs while that call waits. If no such dialog ever
    // comes up, it keeps queuing shots.
    QTimer::singleShot(0, [act] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) act(*dialog);
        else WhenModal<Dialog>(act);
    });
}

// Splits at each newline and keeps only complete lines. Text after the last newline is dropped,
// and empty text gives no lines. For example, a\n\nb\n gives "a", "" and "b", while a\nb gives
// only "a".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Each test gets its own temporary data folder and a fake notices outlet, both set after the base
// set-up has run. The notices are what the preferences test reads when a save fails.
class Dialogs : public SharedStateTest {
protected:
    void SetUp() override {
        SharedStateTest::SetUp();
        // Ends in a slash, matching the path handed to Event_Open below.
        Session::DataFolderPath = folder.Path().string() + "/";
        Outlets::Messages.Set(&notices);
    }
    TempFolder folder;
    FakeNotices notices;
};

TEST_F(Dialogs, TheModelDialogWritesTheSettingsWithTheChosenModel) {
    // Each case names how the choice is made, the action taken on the dialog, and the model number
    // expected both in InstrumentModel::Current and on the settings file's last line.
    const struct {
        const char* how;
        std::function<void(ModelDialog&)> choose;
        int model;
    } cases[] = {
        {"Keyboard", [](ModelDialog& d) { QTest::mouseClick(d.Command1(39), Qt::LeftButton); }, 39},
        {"Desktop", [](ModelDialog& d) { QTest::mouseClick(d.Command1(37), Qt::LeftButton); }, 37},
        {"Return", [](ModelDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }, 37},
        // Escape leaves no way out; the dialog stays up for a button.
        {"Escape, then Keyboard",
         [](ModelDialog& d) {
             QTest::keyClick(&d, Qt::Key_Escape);
             EXPECT_TRUE(d.isVisible());
             QTest::mouseClick(d.Command1(39), Qt::LeftButton);
         },
         39},
    };
    // Every case starts from reset shared state, with the notices outlet set again after the reset
    // and no settings file in the folder. The file read below is therefore written by this case
    // alone.
    for (const auto& c : cases) {
        ResetSharedState();
        Outlets::Messages.Set(&notices);
        fs::remove(folder.File("kestrune.ini"));
        // Queued before Event_Open, which blocks while the dialog is up, so the checks and the
        // choice run from inside that wait.
        WhenModal<ModelDialog>([&c](ModelDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Select Zuziv Model");
            EXPECT_EQ(dialog.size(), QSize(232, 127));
            // Desktop (37) is the default button, which is why Return picks 37.
            EXPECT_TRUE(dialog.Command1(37)->isDefault());
            c.choose(dialog);
        });
        ModelDialogQuestion question;
        Lifecycle app(question);
        app.Event_Open(folder.Path().string() + "/");
        EXPECT_EQ(InstrumentModel::Current, c.model) << c.how;
        // The written file has 50 lines with the chosen model on the last, index 49: 39 for
        // Keyboard, and 37 for Desktop and for Return.
        const auto lines = Lines(folder.Text("kestrune.ini"));
        ASSERT_EQ(lines.size(), 50u) << c.how;
        EXPECT_EQ(lines[49], std::to_string(c.model)) << c.how;
    }
}

TEST_F(Dialogs, TheMessageWindowAnswersByItsButtonsAndCancelWhenClosedOtherwise) {
    const struct {
        const char* how;
        std::function<void(MessageWindow&)> answer;
        int expected;
    } cases[] = {
        {"Cancel", [](MessageWindow& q) { QTest::mouseClick(q.cmdOK[0], Qt::LeftButton); }, 0},
        {"OK", [](MessageWindow& q) { QTest::mouseClick(q.cmdOK[1], Qt::LeftButton); }, 1},
        {"NO", [](MessageWindow& q) { QTest::mouseClick(q.cmdOK[2], Qt::LeftButton); }, 2},
        {"Return", [](MessageWindow& q) { QTest::keyClick(&q, Qt::Key_Return); }, 1},
        {"Escape", [](MessageWindow& q) { QTest::keyClick(&q, Qt::Key_Escape); }, 0},
        {"closed by the window manager", [](MessageWindow& q) { q.close(); }, 0},
    };
    for (const auto& c : cases) {
        // Primes LastAnswer with 1, so the cases answering 0 or 2 show that this question wrote
        // it.
        SharedState::LastAnswer = 1;  // an earlier answer
        const MessageWindow* seen = nullptr;
        WhenModal<MessageWindow>([&](MessageWindow& window) {
            // Each question gets a window of its own, laid out as designed.
            EXPECT_NE(&window, seen);
            seen = &window;
            EXPECT_EQ(window.windowTitle(), "Zuziv SoundEditor");
            EXPECT_EQ(window.size(), QSize(327, 88));
            EXPECT_EQ(window.Label->text(), "Save <the> bank?");
            // The buttons run left to right as cmdOK[0], cmdOK[2], cmdOK[1]. The answer is the
            // index of the button pressed: Cancel is 0, NO is 2 and OK is 1.
            EXPECT_LT(window.cmdOK[0]->x(), window.cmdOK[2]->x());
            EXPECT_LT(window.cmdOK[2]->x(), window.cmdOK[1]->x());
            c.answer(window);
        });
        // Ask blocks until the window is answered, returns the answer and also leaves it in
        // LastAnswer. Return answers as OK (1), while Escape and a plain close both give 0.
        EXPECT_EQ(MessageWindow::Ask("Save <the> bank?"), c.expected) << c.how;
        EXPECT_EQ(SharedState::LastAnswer, c.expected) << c.how;
    }

    // Through the editor's asker, as the shared routines ask.
    MessageAsker asker;
    // With the asker as the messages outlet, AskSharedCleared goes through the same modal window,
    // and pressing cmdOK[2] leaves 2 in LastAnswer.
    Outlets::Messages.Set(&asker);
    WhenModal<MessageWindow>([](MessageWindow& q) { QTest::mouseClick(q.cmdOK[2], Qt::LeftButton); });
    SentDumps::AskSharedCleared("Replace?");
    EXPECT_EQ(SharedState::LastAnswer, 2);
}

// What the instrument raises is asked without waiting: the window is up, not
// modal, and the answer comes when a button is pressed. The same question
// again joins the one up; another waits its turn.
TEST_F(Dialogs, QuestionsAskedWithoutWaitingAreAnsweredInTurn) {
    MessageAsker asker;
    std::vector<std::string> answers;
    // Builds a callback that records the answer after a label, so label a answered with 1 is
    // stored as "a1".
    const auto record = [&](const std::string& who) {
        return [&, who](int answer) { answers.push_back(who + std::to_string(answer)); };
    };
    asker.AskWithoutWaiting("Request again?", record("a"));
    // This text matches the question already up, so it joins that question instead of queuing. The
    // third, different text waits.
    asker.AskWithoutWaiting("Request again?", record("b"));
    asker.AskWithoutWaiting("Something else?", record("c"));
    MessageWindow* first = asker.QuestionShown();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    // Asking without waiting shows a window that is not modal, so nothing blocks and no answer is
    // given yet.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(first->Label->text(), "Request again?");
    EXPECT_TRUE(answers.empty());

    // OK on the shared question answers both askers that joined it with 1, in the order they
    // asked, and then brings up the waiting question.
    QTest::mouseClick(first->cmdOK[1], Qt::LeftButton);
    EXPECT_EQ(answers, (std::vector<std::string>{"a1", "b1"}));
    MessageWindow* second = asker.QuestionShown();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Label->text(), "Something else?");
    QTest::mouseClick(second->cmdOK[2], Qt::LeftButton);
    EXPECT_EQ(answers, (std::vector<std::string>{"a1", "b1", "c2"}));
    // Once every question is answered, no window is reported as shown.
    EXPECT_EQ(asker.QuestionShown(), nullptr);
}

TEST_F(Dialogs, AboutShowsTheVersionAndOpensOurPageOnEachClick) {
    // The version shown comes from the application version. It is set back to empty at the end so
    // later tests do not see it.
    QCoreApplication::setApplicationVersion("9.8.7");
    ShellJournal browser;
    Outlets::Browser.Set(&browser);
    AboutWindow about;
    about.show();
    EXPECT_EQ(about.size(), QSize(550, 356));
    EXPECT_EQ(about.Labver->text(), "Kestrune Version: 9.8.7");
    EXPECT_EQ(about.StaticText2->text(), "www.zuziv.example");
    // Each click on the address label asks the browser outlet for the page once, so two clicks
    // leave two identical entries.
    QTest::mouseClick(about.StaticText2, Qt::LeftButton);
    QTest::mouseClick(about.StaticText2, Qt::LeftButton);
    EXPECT_EQ(browser.entries,
              (std::vector<std::string>{"browse https://www.zuziv.example/", "browse https://www.zuziv.example/"}));
    EXPECT_TRUE(about.isVisible());
    // A click on the picture button hides the window.
    QTest::mouseClick(about.PictureButton1, Qt::LeftButton, {}, QPoint(30, 9));
    EXPECT_FALSE(about.isVisible());
    QCoreApplication::setApplicationVersion({});
}

TEST_F(Dialogs, PreferencesTakeEffectAtOnceAndAreWrittenWhenTheWindowCloses) {
    Preferences::Values[0] = 1;  // as at start-up without a file
    PreferencesWindow window;
    window.show();
    EXPECT_EQ(window.windowTitle(), "Preferences");
    EXPECT_EQ(window.ECcom[0]->currentText(), "Scroll Up to Increase values");
    EXPECT_EQ(window.ECcom[1]->currentText(), "Circular motion");
    // Choosing index 0 sets Values[0] to -1 at once, and ControlInput reads it back as the wheel
    // step while the window is still open.
    window.ECcom[0]->setCurrentIndex(0);
    EXPECT_EQ(Preferences::Values[0], -1);
    EXPECT_EQ(Preferences::ControlInput().wheelStep, -1);
    window.ECcom[1]->setCurrentIndex(1);
    EXPECT_EQ(Preferences::ControlInput().dragMode, 1);
    // Nothing is written while the window is open.
    EXPECT_FALSE(fs::exists(folder.File("zuzprf.ini")));
    window.close();
    // Closing writes 27 lines: six empty ones, then -1 and 1 from the two choices made, then 0 on
    // every remaining line.
    std::vector<std::string> expected(6, "");
    for (const char* value : {"-1", "1", "0"}) expected.emplace_back(value);
    expected.resize(27, "0");
    EXPECT_EQ(Lines(folder.Text("zuzprf.ini")), expected);
}

TEST_F(Dialogs, EachWheelChoiceSaysWhatTheWheelDoes) {
    PreferencesWindow window;
    window.show();
    // Every proposal comes straight back as the shown value, as the routing does.
    struct : ControlListener {
        PanelControl knob;
        // Every proposed value is set straight back on the knob, so the knob shows a wheel step
        // only through this listener.
        void SendParamChange(int, int, int, int, int value, bool) override { knob.setValue(value, false); }
        void SendChangeMessage(int, int, int, int) override {}
        void SendCommandMessage(int, int, int, int) override {}
    } routing;
    PanelControl& knob = routing.knob;
    knob.InitializeMe(7, "Cutoff", 100, 60, 65, 64, 0, 127, ControlKind::Knob, 12, 0);
    // The input comes from Preferences through this lambda, so a choice made in the window applies
    // to the next wheel turn without wiring the knob again.
    knob.SetServices({&routing, nullptr, [] { return Preferences::ControlInput(); }});
    // Qt's wheel delta is positive for a turn up, away from the user.
    constexpr int Up = 120, Down = -120;
    const struct {
        const char* choice;
        int afterUp, afterDown;
    } cases[] = {{"Scroll Up to Increase values", 65, 64}, {"Scroll Down to Increase values", 63, 64}};
    for (const auto& c : cases) {
        window.ECcom[0]->setCurrentText(c.choice);
        ASSERT_EQ(window.ECcom[0]->currentText(), c.choice);
        // Each case starts from 64 so that both choices are measured from the same value.
        knob.setValue(64, false);
        knob.MouseWheel(Up);
        EXPECT_EQ(knob.xValue, c.afterUp) << c.choice;
        knob.MouseWheel(Down);
        EXPECT_EQ(knob.xValue, c.afterDown) << c.choice;
    }
}

TEST_F(Dialogs, PreferencesShowTheFileAndKeepWhatTheyCannotShow) {
    // The file holds 27 lines: six text lines (one of them empty), then wheel step 0, knob motion
    // 7 and 1, then the numbers 9 to 26, one per line.
    std::string file = "red\ngreen\n\nblue\nx\ny\n0\n7\n1\n";
    for (int i = 9; i < 27; ++i) file += std::to_string(i) + "\n";
    folder.Write("zuzprf.ini", ToBytes(file));
    // Reads the file into Preferences::Values before the window is made, so the window shows what
    // was read.
    Preferences::ReadWritePref("R");
    PreferencesWindow window;
    window.show();
    // A wheel step of 0 shows as "Scroll Up", which makes it 1.
    EXPECT_EQ(window.ECcom[0]->currentText(), "Scroll Up to Increase values");
    EXPECT_EQ(Preferences::Values[0], 1);
    // Knob motion 7 is no item: nothing chosen, nothing changed.
    EXPECT_EQ(window.ECcom[1]->currentIndex(), -1);
    // With no item chosen, the combo box shows its placeholder text.
    EXPECT_EQ(window.ECcom[1]->placeholderText(), "*/*");
    EXPECT_EQ(Preferences::Values[1], 7);
    EXPECT_EQ(window.ECcom[2]->currentText(), "Use SYSEX commands");
    // PushButton1 hides the window and writes the file, as closing does.
    QTest::mouseClick(window.PushButton1, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    const auto lines = Lines(folder.Text("zuzprf.ini"));
    ASSERT_EQ(lines.size(), 27u);
    // The text lines and motion 7 are kept as read, and the wheel step is written as 1 where it
    // was 0.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 9),
              (std::vector<std::string>{"red", "green", "", "blue", "x", "y", "1", "7", "1"}));
    EXPECT_EQ(lines[26], "26");

    // A file that cannot be written is reported.
    fs::remove(folder.File("zuzprf.ini"));
    // A non-empty folder now stands where the file goes, so the write on the next close fails.
    fs::create_directories(folder.Path() / "zuzprf.ini" / "inside");
    window.show();
    window.close();
    // The failure is reported exactly once through the notices outlet, with the full path and the
    // reason.
    EXPECT_EQ(notices.notices, std::vector<std::string>{"Couldn't save the preferences: " + folder.File("zuzprf.ini") +
                                                        " (it is a folder)"});
}

TEST_F(Dialogs, TheTransparencyPopUpRemembersEachWindowsPercentage) {
    QWidget banks, piano, manager;
    // One pop-up serves every window. It is removed with Destroy at the end.
    TransparencyPopup& pop = TransparencyPopup::Get();
    // The first showing for number 5 puts the slider at 100 and leaves the window opaque.
    pop.ShowMe(&banks, 5);
    EXPECT_EQ(pop.Slider1->value(), 100);
    EXPECT_EQ(pop.StaticT->text(), "100 %");
    EXPECT_EQ(banks.windowOpacity(), 1.0);
    // Moving the slider applies the percentage to the window shown with it at once and stores it
    // under that window's number: 40 gives 0.4 opacity.
    pop.Slider1->setValue(40);
    EXPECT_NEAR(banks.windowOpacity(), 0.4, 0.005);
    EXPECT_EQ(pop.StaticT->text(), "40 %");
    EXPECT_EQ(SharedState::WindowTransparency[5], 40);

    // A number never set keeps the slider where it was and changes nothing yet.
    pop.ShowMe(&piano, 9);
    EXPECT_EQ(pop.StaticT->text(), "40 %");
    EXPECT_EQ(piano.windowOpacity(), 1.0);
    // The slider holds the value at 10, so the window gets 0.1 opacity and 10 is stored for number
    // 9.
    pop.Slider1->setValue(0);  // below the slider's least
    EXPECT_NEAR(piano.windowOpacity(), 0.1, 0.005);
    EXPECT_EQ(SharedState::WindowTransparency[9], 10);

    // Back to the first window: its own percentage comes back and is applied.
    banks.setWindowOpacity(1.0);
    // banks was set back to full opacity just above, so the 0.4 seen here is the stored 40 applied
    // again on showing.
    pop.ShowMe(&banks, 5);
    EXPECT_EQ(pop.StaticT->text(), "40 %");
    EXPECT_NEAR(banks.windowOpacity(), 0.4, 0.005);
    // Number 51 has no entry, and the window shown before keeps its opacity.
    pop.ShowMe(&manager, 51);  // no such number
    EXPECT_NEAR(banks.windowOpacity(), 0.4, 0.005);
    TransparencyPopup::Destroy();
}

TEST_F(Dialogs, TheFloatingStatusWindowShowsOneLineUntilClosed) {
    FloatingStatusLink status;
    // The first Show makes the window. Later calls replace its single line in the same window.
    status.Show("Transmitting...");
    FloatingStatusWindow* window = FloatingStatusWindow::Find();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "-");
    status.Show("Transmitting... 12");
    EXPECT_EQ(FloatingStatusWindow::Find(), window);
    EXPECT_EQ(window->Stat->text(), "Transmitting... 12");
    // The window goes away only after events run, so the test waits up to a second for Find to
    // return null.
    status.Close();
    EXPECT_TRUE(QTest::qWaitFor([] { return FloatingStatusWindow::Find() == nullptr; }, 1000));
    // After that, Show makes a new window.
    status.Show("Again");
    ASSERT_NE(FloatingStatusWindow::Find(), nullptr);
    EXPECT_EQ(FloatingStatusWindow::Find()->Stat->text(), "Again");
    FloatingStatusWindow::Destroy();
}

using Trace = EditorTest;

TEST_P(Trace, TheTraceWindowListsMessagesOnlyWhileTheTraceIsOn) {
    // Controller 99 with value 0 on the first channel, as the instrument would send it.
    const Bytes controller = {0xB0, 99, 0};
    // With the trace off, neither a formatted dump nor a received message opens a trace window.
    SentDumps::Format_Zuziv_Program_Edit(SharedState::EditBuffer);
    bus.Emit(simPorts->Source(), controller);
    Settle();
    EXPECT_EQ(TraceWindow::Find(), nullptr);

    Session::TraceOn = true;
    // Once the trace is on, formatting a dump opens the window, and its text is the sent line for
    // that dump.
    const Bytes dump = SentDumps::Format_Zuziv_Program_Edit(SharedState::EditBuffer);
    TraceWindow* trace = TraceWindow::Find();
    ASSERT_NE(trace, nullptr);
    EXPECT_TRUE(trace->isVisible());
    EXPECT_EQ(trace->DebStr(), TraceLines::SentLine(dump));
    bus.Emit(simPorts->Source(), controller);
    // The received controller is appended as its own line with the bytes in hex, so 99 appears as
    // 63. The wait allows for the posted delivery.
    EXPECT_TRUE(QTest::qWaitFor([&] { return trace->DebStr().ends_with("TRN (3) B0 63 0 \r\n"); }, 1000));
    // The text box holds one newline per line: one for the sent dump and one for the received
    // controller.
    EXPECT_EQ(trace->Text1->toPlainText().count('\n'), 2);

    // The first button copies the whole trace to the clipboard. The second empties both the stored
    // text and the box.
    QTest::mouseClick(trace->BevelButton1, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), trace->DebStr());
    QTest::mouseClick(trace->BevelButton2, Qt::LeftButton);
    EXPECT_TRUE(trace->DebStr().empty());
    EXPECT_TRUE(trace->Text1->toPlainText().isEmpty());

    // Closed, the trace is gone; the next line opens a new, empty window.
    trace->SentLine(controller);
    trace->close();
    EXPECT_TRUE(QTest::qWaitFor([] { return TraceWindow::Find() == nullptr; }, 1000));
    bus.Emit(simPorts->Source(), controller);
    EXPECT_TRUE(QTest::qWaitFor([] { return TraceWindow::Find() != nullptr; }, 1000));
    EXPECT_EQ(TraceWindow::Find()->DebStr(), "TRN (3) B0 63 0 \r\n");
}

// The trace runs for the Desktop model only.
INSTANTIATE_TEST_SUITE_P(Desktop, Trace, ::testing::Values(InstrumentModel::ModelDesktop));
}
