#pragma once
// The editor built through its composition point, for one model, in-process:
// loopback MIDI ports with the simulated instrument as the stored ports, a
// model question answered by the test, scripted questions, dialogs and menus,
// a splash tick driven by the test, and a data folder of its own. The main
// window is made hidden, as the splash would make it.
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/Application.h"
#include "controls/StatusLabel.h"
#include "core/Asker.h"
#include "core/Session.h"
#include "core/SharedState.h"
#include "editor/ProgramDisplay.h"
#include "editor/ScriptedMenuPresenter.h"
#include "files/FileLinks.h"
#include "midi/LoopbackBus.h"
#include "midi/MidiMessages.h"
#include "midi/QtPoster.h"
#include "params/ParameterRouting.h"
#include "shell/MainWindow.h"
#include "shell/SplashSchedule.h"
#include "support/SharedState.h"
#include "zuziv_sim/SimPorts.h"

using Bytes = std::vector<std::uint8_t>;

class AnsweredModel : public Lifecycle::ModelAsker {
public:
    int SelectModel() override { return model; }
    int model = 0;
};

// Notices and questions as they were shown; questions are answered from a
// script (cancel when it runs out), the exit question with exitAnswer.
class RecordedMessages : public Asker {
public:
    void Notice(const std::string& text) override { notices.push_back(text); }
    int Ask(const std::string& text) override {
        questions.push_back(text);
        if (answers.empty()) return 0;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    bool Confirm(const std::string& text) override {
        confirmations.push_back(text);
        return exitAnswer;
    }
    std::vector<std::string> notices;
    std::vector<std::string> questions;
    std::vector<std::string> confirmations;
    std::deque<int> answers;
    bool exitAnswer = true;
};

// The splash's tick, given by hand.
class ManualTicker : public SplashSchedule::Ticker {
public:
    void Start(int periodMs, std::function<void()> tick) override {
        period = periodMs;
        tick_ = std::move(tick);
        running = true;
    }
    void Stop() override { running = false; }
    void Tick() {
        if (running) tick_();
    }
    int period = 0;
    bool running = false;

private:
    std::function<void()> tick_;
};

class EditorTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ResetSharedState();
        const std::string dataFolder = folder.path().toStdString() + "/";
        // The simulated instrument's ports are the stored ones, found again by name at start-up.
        std::ofstream(dataFolder + "qelzuzmid.ini") << "0\n0\n0\nZuziv:MIDI Out\n\nZuziv:MIDI In\n";
        model.model = GetParam();
        instrument = std::make_unique<ZuzivSim::Instrument>(GetParam());
        simPorts = std::make_unique<ZuzivSim::LoopbackPorts>(*instrument, bus, "Zuziv");
        bus.Listen(simPorts->Source(), [this](const Bytes& packet) { fromInstrument.push_back(packet); });

        application = std::make_unique<Application>(
            PlatformServices{service, *platformMessages, model, dialogs, menus, dataFolder, &splashTicks});
        application->Start();
        window = &MainWindow::Get();
        bus.Listen(service.VirtualSource(), [this](const Bytes& packet) { echoed.push_back(packet); });
    }
    void TearDown() override {
        window = nullptr;
        application.reset();
        simPorts.reset();
        ResetSharedState();
    }

    // Lets posted deliveries and the output queue's timers run.
    static void Settle() { QTest::qWait(30); }

    // The NRPNs the editor sent, read back from the copy on its virtual source.
    std::vector<std::pair<int, int>> SentNrpns() const {
        std::vector<int> controllers;
        for (const Bytes& packet : echoed)
            if (packet.size() == 3 && (packet[0] & 0xF0) == 0xB0) controllers.push_back(packet[2]);
        std::vector<std::pair<int, int>> pairs;
        for (std::size_t i = 0; i + 3 < controllers.size(); i += 4)
            pairs.emplace_back(controllers[i] * 128 + controllers[i + 1], controllers[i + 2] * 128 + controllers[i + 3]);
        return pairs;
    }

    // The edit-buffer dumps the instrument has sent so far.
    std::size_t EditBufferDumpsSent() const {
        std::size_t dumps = 0;
        for (const Bytes& packet : fromInstrument)
            if (packet.size() == 298 && packet[3] == 0x03) ++dumps;
        return dumps;
    }

    // What the instrument sends, as if its own panel had been used.
    void InstrumentSendsNrpn(int number, int value) {
        bus.Emit(simPorts->Source(), {0xB0, 99, static_cast<std::uint8_t>(number >> 7), 0xB0, 98,
                                      static_cast<std::uint8_t>(number & 0x7F), 0xB0, 6,
                                      static_cast<std::uint8_t>(value >> 7), 0xB0, 38,
                                      static_cast<std::uint8_t>(value & 0x7F)});
    }

    QObject context;
    QTemporaryDir folder;
    QtPoster poster{&context};
    LoopbackBus bus{poster};
    LoopbackPortService service{bus};
    AnsweredModel model;
    RecordedMessages messages;
    // What the editor is given as its messages: the recorded ones unless a test sets another before SetUp.
    Asker* platformMessages = &messages;
    UserFiles::FileDialogProvider dialogs;  // every dialog cancelled
    ScriptedMenuPresenter menus;
    ManualTicker splashTicks;
    std::unique_ptr<ZuzivSim::Instrument> instrument;
    std::unique_ptr<ZuzivSim::LoopbackPorts> simPorts;
    std::vector<Bytes> echoed;
    std::vector<Bytes> fromInstrument;
    std::unique_ptr<Application> application;
    MainWindow* window = nullptr;
};
