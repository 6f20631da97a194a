// The whole editor on RtMidi's JACK ports against the zuziv-sim program: the
// settings window's request is answered, the window shows the instrument's
// values, and its changes reach the instrument's global settings. Without a
// reachable JACK server (the test command starts one) the test is skipped.
#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "globals/GlobalSettingsWindow.h"
#include "midi/Channel.h"
#include "midi/RtMidiPortService.h"
#include "shell/EditorFixture.h"

extern char** environ;

// RtMidi's JACK output creates its ring buffer before it looks for the server and
// keeps it when none is found: not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:jack_ringbuffer_create\n"; }

namespace {
using namespace std::chrono_literals;

bool jackServerRuns() {
    QueuedPoster poster;
    RtMidiPortService probe(poster, RtMidi::UNIX_JACK, "zuziv-probe-" + std::to_string(::getpid()));
    return probe.CreateClient();
}

// zuziv-sim in a process of its own, stopped by its id when the test ends.
class SimProcess {
public:
    SimProcess(const std::string& name, const std::string& model) {
        std::vector<std::string> args{ZUZIV_SIM_PATH, "--api", "jack", "--model", model, "--name", name};
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, ZUZIV_SIM_PATH, nullptr, nullptr, argv.data(), environ) != 0) pid_ = 0;
    }
    ~SimProcess() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        for (int waited = 0; waited < 30; ++waited) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
            usleep(100000);
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    bool Started() const { return pid_ > 0; }

private:
    pid_t pid_ = 0;
};

std::string startingWith(const std::vector<std::string>& names, const std::string& prefix) {
    for (const std::string& name : names)
        if (name.rfind(prefix, 0) == 0) return name;
    return {};
}

class GlobalsOverJack : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ResetSharedState();
        setenv("JACK_NO_START_SERVER", "1", 1);
    }
    void TearDown() override {
        application.reset();
        ResetSharedState();
    }

    QObject context;
    QTemporaryDir folder;
    QtPoster poster{&context};
    AnsweredModel model;
    RecordedMessages messages;
    UserFiles::FileDialogProvider dialogs;
    ScriptedMenuPresenter menus;
    std::unique_ptr<RtMidiPortService> ports;
    std::unique_ptr<Application> application;
};

TEST_P(GlobalsOverJack, TheInstrumentAnswersTheWindowAndTakesItsChanges) {
    if (!jackServerRuns()) GTEST_SKIP() << "no JACK server reachable";
    const bool keyboard = GetParam() == InstrumentModel::ModelKeyboard;
    const std::string simName = "zuziv-sim-globals-" + std::to_string(::getpid()) + (keyboard ? "-kb" : "-dk");
    SimProcess sim(simName, keyboard ? "keyboard" : "desktop");
    ASSERT_TRUE(sim.Started());

    // The simulated instrument's ports, by the names the editor will look for.
    std::string simOut, simIn;
    {
        QueuedPoster probePoster;
        RtMidiPortService probe(probePoster, RtMidi::UNIX_JACK, "zuziv-names-" + std::to_string(::getpid()));
        ASSERT_TRUE(probe.CreateClient());
        for (auto waited = 0ms; waited < 10s && (simOut.empty() || simIn.empty()); waited += 100ms) {
            simOut = startingWith(probe.Sources(), simName + " out:");
            simIn = startingWith(probe.Destinations(), simName + " in:");
            if (simOut.empty() || simIn.empty()) std::this_thread::sleep_for(100ms);
        }
        probe.Close();
    }
    ASSERT_FALSE(simOut.empty());
    ASSERT_FALSE(simIn.empty());

    const std::string dataFolder = folder.path().toStdString() + "/";
    std::ofstream(dataFolder + "qelzuzmid.ini") << "0\n0\n-1\n" << simOut << "\n\n" << simIn << "\n";
    model.model = GetParam();
    // JACK client names, with the port layer's suffixes, stay within 33 characters.
    ports = std::make_unique<RtMidiPortService>(poster, RtMidi::UNIX_JACK, "zglb-" + std::to_string(::getpid()));
    application = std::make_unique<Application>(PlatformServices{*ports, messages, model, dialogs, menus, dataFolder});
    application->Start();
    // The client opens on a thread of its own; the stored ports follow once it is open.
    ASSERT_TRUE(QTest::qWaitFor([] { return MidiMessages::MIDI_IN_NUMBER >= 0 && MidiMessages::MIDI_OUT_NUMBER >= 0; }, 5000));
    ASSERT_TRUE(messages.notices.empty()) << messages.notices.front();

    // Opening asks; the instrument's start values (global k at k) come back.
    application->Windows().Show(ToolWindows::Window::Globals);
    GlobalSettingsWindow* shown = GlobalSettingsWindow::Open();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return shown->VS(1)->value() == 1 && shown->qSc(2)->currentIndex() == 2 && shown->qSc(3)->currentIndex() == 3; },
        5000));
    EXPECT_EQ(PlayedNotes::MidiChannel, 1);

    // Changes go out; the window is put back to show otherwise, and the next
    // answer proves the instrument kept them.
    shown->VS(1)->setValue(40);
    shown->qSc(3)->setCurrentIndex(1);
    shown->qSc(2)->setCurrentIndex(5);
    QTest::qWait(200);
    {
        const Session::SuppressSending guard;
        shown->ShowSlider(1, 0, "-50");
        shown->ShowItem(2, 0);
        shown->ShowItem(3, 0);
    }
    shown->Event_Activate();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return shown->VS(1)->value() == 40 && shown->qSc(2)->currentIndex() == 5 && shown->qSc(3)->currentIndex() == 1; },
        5000));
    EXPECT_EQ(GlobalSettings::Values[2], 5);
    EXPECT_EQ(PlayedNotes::MidiChannel, 4);
}

INSTANTIATE_TEST_SUITE_P(BothModels, GlobalsOverJack,
                         ::testing::Values(InstrumentModel::ModelDesktop, InstrumentModel::ModelKeyboard));
}
