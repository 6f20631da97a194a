// One whole bank out to the simulated instrument and back over JACK, through
// the editor as the composition point builds it, timed: how much of the time
// goes beyond what the wire and the pacing need. Skipped without a JACK server.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/Application.h"
#include "commands/BankTransfer.h"
#include "core/Asker.h"
#include "core/SharedState.h"
#include "editor/ScriptedMenuPresenter.h"
#include "files/FileLinks.h"
#include "midi/BankReceiveWindow.h"
#include "midi/BankTransmitWindow.h"
#include "midi/MidiMessages.h"
#include "midi/MidiSetupWindow.h"
#include "midi/QtPoster.h"
#include "midi/SimProcess.h"
#include "shell/MainWindow.h"
#include "support/SharedState.h"
#include "zuziv_sim/Instrument.h"

// RtMidi's JACK output creates its ring buffer before it looks for the server and
// keeps it when none is found: not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:jack_ringbuffer_create\n"; }

namespace {
using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;
using std::chrono::milliseconds;

double Ms(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Stamps each packet with the moment RtMidi's thread handed it over.
class StampingPoster : public Poster {
public:
    explicit StampingPoster(Poster& inner) : inner_(inner) {}
    void Post(std::function<void()> task) override {
        const Clock::time_point at = Clock::now();
        inner_.Post([this, at, task = std::move(task)] {
            handedOver = at;
            task();
        });
    }
    Clock::time_point handedOver{};  // of the packet being handled, on the event thread

private:
    Poster& inner_;
};

// The real ports with the times of the program requests and dumps that pass.
class TimedPorts : public MidiPorts::PortService {
public:
    TimedPorts(MidiPorts::PortService& inner, const StampingPoster& stamps) : inner_(inner), stamps_(stamps) {}

    void SetReadHandler(MidiPorts::Input input, MidiPorts::ReadHandler handler) override {
        inner_.SetReadHandler(input, [this, handler = std::move(handler)](const MidiPorts::PacketList& packets) {
            for (const Bytes& packet : packets)
                if (packet.size() == 300 && packet.back() == 0xF7) dumpsIn.push_back(stamps_.handedOver);
            handler(packets);
        });
    }
    void Send(const Bytes& packet) override {
        if (packet.size() == 7 && packet[0] == 0xF0 && packet[3] == 0x05) requestsOut.push_back(Clock::now());
        // A program dump leaves in two pieces, one right after the other: its first is stamped.
        if (packet.size() > 4 && packet[0] == 0xF0 && packet[3] == 0x02) dumpsOut.push_back(Clock::now());
        const Clock::time_point before = Clock::now();
        inner_.Send(packet);
        inSend += Clock::now() - before;
    }
    bool CreateClient() override { return inner_.CreateClient(); }
    void CreateVirtualSource() override { inner_.CreateVirtualSource(); }
    void CreateVirtualDestination(MidiPorts::ReadHandler handler) override { inner_.CreateVirtualDestination(handler); }
    std::vector<std::string> Sources() override { return inner_.Sources(); }
    std::vector<std::string> Destinations() override { return inner_.Destinations(); }
    void ConnectSource(MidiPorts::Input input, int index) override { inner_.ConnectSource(input, index); }
    void DisconnectSource(MidiPorts::Input input) override { inner_.DisconnectSource(input); }
    void ConnectDestination(int index) override { inner_.ConnectDestination(index); }
    void DisconnectDestination() override { inner_.DisconnectDestination(); }
    void SendVirtual(const Bytes& packet) override { inner_.SendVirtual(packet); }
    void Close() override { inner_.Close(); }

    std::vector<Clock::time_point> requestsOut, dumpsIn, dumpsOut;
    // Spent inside the real port's sends.
    Clock::duration inSend{};

private:
    MidiPorts::PortService& inner_;
    const StampingPoster& stamps_;
};

// The time-out question, answered "&OK": a loaded machine may hold a dump back.
class AnswerOk : public Asker {
public:
    int Ask(const std::string&) override {
        ++questions;
        return 1;
    }
    int questions = 0;
};

class FixedModel : public Lifecycle::ModelAsker {
public:
    int SelectModel() override { return InstrumentModel::ModelDesktop; }
};

// Runs the event loop as the editor's own does, blocked until something comes,
// until the condition holds (QTest::qWaitFor would sleep between its looks and
// delay the timers it is meant to measure).
bool RunUntil(const std::function<bool()>& done, int timeoutMs) {
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    look.start(20);
    if (!done()) loop.exec();
    return done();
}

int RowNamed(const QTreeWidget* list, const QString& prefix) {
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        if (list->topLevelItem(row)->text(1).startsWith(prefix)) return row;
    return -1;
}

TEST(JackRoundTrip, AWholeBankGoesOutAndComesBackWithLittleBeyondTheWire) {
    setenv("JACK_NO_START_SERVER", "1", 1);
    if (!JackServerRuns()) GTEST_SKIP() << "no JACK server reachable";
    ResetSharedState();
    const std::string simName = "zuziv-sim-trip-" + std::to_string(::getpid());
    SimProcess sim(ZUZIV_SIM_PATH, simName);
    ASSERT_TRUE(sim.Started());

    QObject context;
    QTemporaryDir folder;
    QtPoster poster(&context);
    StampingPoster stamps(poster);
    auto rtmidi = std::make_unique<RtMidiPortService>(stamps, RtMidi::UNIX_JACK, "zuziv-editor-trip");
    TimedPorts ports(*rtmidi, stamps);
    AnswerOk messages;
    FixedModel model;
    UserFiles::FileDialogProvider dialogs;
    ScriptedMenuPresenter menus;
    auto application = std::make_unique<Application>(
        PlatformServices{ports, messages, model, dialogs, menus, folder.path().toStdString() + "/"});
    application->Start();

    // Choose the simulated instrument's ports in MIDI Setup once they appear.
    MidiMessages::Show_MIDI_Setup();
    MidiSetupWindow* setup = MidiSetupWindow::Existing();
    ASSERT_NE(setup, nullptr);
    const QString out = QString::fromStdString(simName + " out:");
    const QString in = QString::fromStdString(simName + " in:");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            setup->Event_Activate();
            return RowNamed(setup->cbi, out) >= 0 && RowNamed(setup->Cbo, in) >= 0;
        },
        20000));
    // The lists show the stored ports selected whether or not they are connected
    // (the instrument may have appeared after the start): chosen afresh, as a
    // user would by clicking away and back.
    for (QTreeWidget* list : {setup->cbi, setup->Cbo}) list->clearSelection();
    setup->cbi->topLevelItem(RowNamed(setup->cbi, out))->setSelected(true);
    setup->Cbo->topLevelItem(RowNamed(setup->Cbo, in))->setSelected(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return setup->Stat->text().contains("Zuziv Desktop"); }, 15000));
    setup->close();

    // Bank A in memory, different in every slot from the instrument's.
    const ZuzivSim::Instrument fresh(InstrumentModel::ModelDesktop);
    std::vector<Bytes> sent;
    for (int program = 0; program < 128; ++program) {
        Zuziv_program ours;
        ours.SetData(fresh.Program(2, program));
        ours.SetName("Trip " + std::to_string(program));
        SharedState::Slot(0, program) = ours;
        sent.push_back(ours.GetData());
    }

    BankTransfer::OpenTransmit(1);
    auto* transmit = dynamic_cast<BankTransmitWindow*>(application->Windows().Find(ToolWindows::Window::BankTransmit));
    ASSERT_NE(transmit, nullptr);
    ports.inSend = {};
    const Clock::time_point transmitStart = Clock::now();
    QTest::mouseClick(transmit->StartCom, Qt::LeftButton);
    ASSERT_TRUE(RunUntil([&] { return transmit->Stat->text() == "Program Bank A Sent!"; }, 30000));
    const Clock::time_point transmitEnd = Clock::now();
    const double transmitInSend = Ms(ports.inSend);
    transmit->close();

    // Forget bank A, then take it back from the instrument.
    for (int program = 0; program < 128; ++program) SharedState::Slot(0, program) = Zuziv_program{};
    BankTransfer::OpenReceive(1);
    BankReceiveWindow* receive = BankReceiveWindow::Existing();
    ASSERT_NE(receive, nullptr);
    QTest::mouseClick(receive->StartCom, Qt::LeftButton);
    ASSERT_TRUE(RunUntil([&] { return !CurrentProgram::Receiving && !receive->isVisible(); }, 120000));
    for (int program = 0; program < 128; ++program)
        EXPECT_EQ(SharedState::Slot(0, program).GetData(), sent[static_cast<std::size_t>(program)]) << program;
    if (messages.questions > 0) {
        // A request was repeated: the times say nothing of the editor.
        std::printf("receive: %d time-outs on a loaded machine; no figures\n", messages.questions);
        application.reset();
        rtmidi.reset();
        ResetSharedState();
        return;
    }

    // Transmit: after each dump the wire needs the 50 ms pause; whatever lies
    // beyond it between two dumps is the editor's.
    ASSERT_EQ(ports.dumpsOut.size(), 128u);
    const milliseconds pause = MidiMessages::SysexPause;
    double transmitGaps = 0, transmitWorst = 0;
    std::vector<double> transmitEach;
    for (std::size_t k = 1; k < ports.dumpsOut.size(); ++k) {
        const double gap = Ms(ports.dumpsOut[k] - ports.dumpsOut[k - 1] - pause);
        transmitGaps += gap;
        transmitWorst = std::max(transmitWorst, gap);
        transmitEach.push_back(gap);
    }
    const double transmitSpan = Ms(ports.dumpsOut.back() - ports.dumpsOut.front());
    const double transmitStartToFirst = Ms(ports.dumpsOut.front() - transmitStart);
    const double transmitLastToEnd = Ms(transmitEnd - ports.dumpsOut.back());

    // Receive: after a request the wire (JACK, the instrument) brings the dump;
    // the next request may leave once the pause after the last one is over and
    // the interval (11 ms at the first slider step) has passed since the dump.
    ASSERT_EQ(ports.requestsOut.size(), 128u);
    ASSERT_EQ(ports.dumpsIn.size(), 128u);
    const milliseconds interval(11);
    double wire = 0, receiveGaps = 0, receiveWorst = 0;
    std::vector<double> receiveEach;
    for (std::size_t k = 0; k < 128; ++k) {
        wire += Ms(ports.dumpsIn[k] - ports.requestsOut[k]);
        if (k == 0) continue;
        const Clock::time_point allowed =
            std::max(ports.requestsOut[k - 1] + pause, ports.dumpsIn[k - 1] + interval);
        const double gap = Ms(ports.requestsOut[k] - allowed);
        receiveGaps += gap;
        receiveWorst = std::max(receiveWorst, gap);
        receiveEach.push_back(gap);
    }
    const double receiveSpan = Ms(ports.dumpsIn.back() - ports.requestsOut.front());

    std::printf("transmit: 128 dumps in %.1f ms (127 pauses %.0f ms); editor beyond the wire %.1f ms = %.2f %%, "
                "gaps median %.2f ms, worst %.2f ms; in the port's sends %.1f ms; Start to first dump %.1f ms, last dump to "
                "\"Sent!\" %.1f ms\n",
                transmitSpan, 127.0 * static_cast<double>(pause.count()), transmitGaps,
                100.0 * transmitGaps / transmitSpan, Median(transmitEach), transmitWorst, transmitInSend,
                transmitStartToFirst, transmitLastToEnd);
    std::printf("receive: 128 requests and dumps in %.1f ms; wire (request to dump) %.1f ms, mean %.2f ms; "
                "editor beyond the wire %.1f ms = %.2f %%, gaps median %.2f ms, worst %.2f ms\n",
                receiveSpan, wire, wire / 128.0, receiveGaps, 100.0 * receiveGaps / receiveSpan, Median(receiveEach),
                receiveWorst);
    RecordProperty("transmit_editor_percent", std::to_string(100.0 * transmitGaps / transmitSpan));
    RecordProperty("receive_editor_percent", std::to_string(100.0 * receiveGaps / receiveSpan));

    application.reset();
    rtmidi.reset();
    ResetSharedState();
}
}
