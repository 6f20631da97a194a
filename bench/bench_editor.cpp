// The editor's live figures on the real main window, for both models: a knob
// drag to the bytes handed to the port, a received program shown, the whole
// panel painted, a long controller stream through the receive road, and the
// start-up to the first paint. Offscreen by default; QT_QPA_PLATFORM=xcb runs
// them on an X server.
//
// The stream and the start-up with ports need a JACK server (jackd --no-realtime
// -d dummy); without one they are skipped. ZUZIV_BENCH_STREAM_SECONDS sets the
// stream's length (default 5) and ZUZIV_BENCH_STREAM_RATE its controller
// messages per second (default 30000). A JACK MIDI port carries about 250
// messages per 1024 frames: at 48 kHz that is some 12,000 a second and the rest
// of a faster stream is dropped on the way (the stream's lost_on_the_way says
// how many); run the server at -r 192000 for 30,000 a second.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>
#include <unistd.h>

#include "app/Application.h"
#include "controls/ControlMath.h"
#include "controls/StatusLabel.h"
#include "core/Asker.h"
#include "core/Random.h"
#include "core/SharedState.h"
#include "core/Sysex.h"
#include "editor/MenuModel.h"
#include "editor/SoundEditorPanel.h"
#include "files/FileLinks.h"
#include "midi/MidiInput.h"
#include "midi/MidiMessages.h"
#include "midi/PortSetup.h"
#include "midi/QtPoster.h"
#include "midi/RtMidiPortService.h"
#include "model/ControlKind.h"
#include "model/InstrumentModel.h"
#include "shell/MainWindow.h"
#include "shell/SplashSchedule.h"
#include "shell/SplashWindow.h"
#include "support/QuietPorts.h"
#include "support/SharedState.h"

// RtMidi's JACK output keeps its ring buffer when it finds no server.
extern "C" const char* __lsan_default_suppressions() { return "leak:jack_ringbuffer_create\n"; }

namespace {
using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;


double Percentile(std::vector<double> values, double p);

// Per-iteration times, for the median and p90 of single events beside the mean.
class Samples {
public:
    void Add(double seconds) { values_.push_back(seconds * 1e6); }
    void Report(benchmark::State& state) const {
        state.counters["p50_us"] = Percentile(values_, 0.5);
        state.counters["p90_us"] = Percentile(values_, 0.9);
    }

private:
    std::vector<double> values_;
};

// A port service that takes everything and notes when the last packet left.
class TimedPorts : public QuietPorts {
public:
    // Controller messages only: the edit-buffer request after activation is no NRPN.
    void Send(const Bytes& packet) override {
        if (packet.size() != 3 || (packet[0] & 0xF0) != 0xB0) return;
        ++sent;
        lastSent = Clock::now();
    }
    int sent = 0;
    Clock::time_point lastSent;
};

class SilentAsker : public Asker {
public:
    bool Confirm(const std::string&) override { return true; }
};

// The splash's tick, given at once: the editor's own work without the splash's waits.
class AtOnceTicker : public SplashSchedule::Ticker {
public:
    void Start(int, std::function<void()> tick) override {
        tick_ = std::move(tick);
        running_ = true;
    }
    void Stop() override { running_ = false; }
    // The ticks before the one that shows the main window.
    void RunUpToShowing() {
        SplashSchedule::Schedule schedule;
        while (running_ && schedule.Tick() != SplashSchedule::Step::ShowMainWindow) tick_();
    }
    // Ticks until the main window is shown.
    void RunOut() {
        for (int k = 0; k < 20 && running_; ++k) tick_();
    }

private:
    std::function<void()> tick_;
    bool running_ = false;
};
class Model : public Lifecycle::ModelAsker {
public:
    explicit Model(int model) : model_(model) {}
    int SelectModel() override { return model_; }

private:
    int model_;
};

// One editor on one data folder, its main window shown at a zoom.
class Editor {
public:
    Editor(int model, MidiPorts::PortService& ports, const QString& folder)
        : model_(model), application_(PlatformServices{ports, asker_, model_, dialogs_, menus_,
                                                       folder.toStdString() + "/", &ticks_}) {}
    ~Editor() { application_.Close(); }

    void Start(float zoom) {
        application_.Start();
        ticks_.RunOut();
        MainWindow& window = *application_.ShownMainWindow();
        window.show();
        window.resize(static_cast<int>(MainWindow::ContentWidth * zoom), static_cast<int>(MainWindow::ContentHeight * zoom));
        // The edit-buffer request 100 ms after activation, and the pause after it
        // that holds back every message behind it. A window manager may activate
        // the window again at any time: later requests are put off past the run.
        const auto wait = [](std::chrono::milliseconds span) {
            const auto until = Clock::now() + span;
            while (Clock::now() < until) QApplication::processEvents(QEventLoop::AllEvents, 5);
        };
        wait(std::chrono::milliseconds(MainWindow::RequestDelayMs + 50));
        window.Timer1().stop();
        window.Timer1().setInterval(24 * 3600 * 1000);
        wait(MidiMessages::SysexPause + std::chrono::milliseconds(20));
        Settle();
    }
    MainWindow& Window() { return *application_.ShownMainWindow(); }
    Application& App() { return application_; }
    AtOnceTicker& Ticks() { return ticks_; }

    // Runs what is due, paints included.
    static void Settle() {
        for (int k = 0; k < 3; ++k) QApplication::processEvents();
    }

private:
    SilentAsker asker_;
    AtOnceTicker ticks_;
    Model model_;
    UserFiles::FileDialogProvider dialogs_;
    MenuPresenter menus_;
    Application application_;
};

const char* ModelName(int model) { return model == InstrumentModel::ModelDesktop ? "Desktop" : "Keyboard"; }

int ModelOf(const benchmark::State& state) {
    return state.range(0) == 0 ? InstrumentModel::ModelDesktop : InstrumentModel::ModelKeyboard;
}
float ZoomOf(const benchmark::State& state) { return static_cast<float>(state.range(1)) / 100.0f; }

// The knob under the filter's "Frequency", found by kind: the first knob of the panel.
const PaintedControl* FirstKnob(SoundEditorPanel& panel) {
    for (int i = 0; i < panel.ControlCount(); ++i)
        if (const PaintedControl* c = panel.Control(i); c && c->CntType == ControlKind::Knob && c->Width > 0) return c;
    return nullptr;
}

// Where a circular drag of the knob would give a value other than the shown one.
QPoint NewValueAt(const PaintedControl& knob) {
    const int radius = knob.Width / 2;
    for (const QPoint offset : {QPoint(-radius / 3, -radius / 2), QPoint(radius / 3, -radius / 2)}) {
        const QPoint inKnob = QPoint(radius, radius) + offset;
        const auto turn = ControlMath::KnobTurn(inKnob.x(), inKnob.y(), radius, knob.Min, knob.Max);
        if (turn && ControlMath::Clamp(knob.Min + *turn, knob.Min, knob.Max) != knob.xValue)
            return QPoint(knob.Left, knob.Top) + inKnob;
    }
    return {};
}

void Mouse(QWidget& widget, QEvent::Type type, QPoint at) {
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// A circular drag between two pointer positions left and right of the knob's
// top: every move is a new value, an NRPN of four controllers to the port.
// Without the paint, the time is from the mouse event to the last byte handed
// to the port; with it, the paint the loop does after each move is counted in.
template <bool WithPaint>
void KnobDrag(benchmark::State& state) {
    ResetSharedState();
    QTemporaryDir folder;
    TimedPorts ports;
    Editor editor(ModelOf(state), ports, folder.path());
    editor.Start(ZoomOf(state));
    SoundEditorPanel& panel = editor.Window().EA();
    const PaintedControl* knob = FirstKnob(panel);
    if (!knob) return state.SkipWithError("no knob");
    const QPoint press(knob->Left + knob->Width / 2, knob->Top + knob->Width / 2 - knob->Width / 4);
    Samples samples;
    for (auto _ : state) {
        // Each move is a drag of its own: the event loop may end a held press.
        const QPoint to = NewValueAt(*knob);
        Mouse(panel, QEvent::MouseButtonPress, press);
        const int before = ports.sent;
        const auto start = Clock::now();
        Mouse(panel, QEvent::MouseMove, to);
        if constexpr (WithPaint) Editor::Settle();
        const auto end = WithPaint ? Clock::now() : ports.lastSent;
        const bool sent = ports.sent == before + 4;
        const double took = std::chrono::duration<double>(end - start).count();
        samples.Add(took);
        state.SetIterationTime(took);
        Mouse(panel, QEvent::MouseButtonRelease, to);
        if (!sent) {
            state.SkipWithError("a move sent no NRPN");
            break;
        }
        // The paint the event loop does between two mouse moves, outside the figure.
        if constexpr (!WithPaint) Editor::Settle();
    }
    samples.Report(state);
    state.SetLabel(ModelName(ModelOf(state)));
}

// An edit-buffer dump from the instrument, parsed, stored and shown, then the
// paint the event loop does for it. The dumps come from 64 programs of seeded
// random bytes taken in turn, so each one differs from the last few in nearly
// every control, as programs a musician steps through do.
void ReceivedProgramShown(benchmark::State& state) {
    ResetSharedState();
    QTemporaryDir folder;
    TimedPorts ports;
    const int model = ModelOf(state);
    Editor editor(model, ports, folder.path());
    editor.Start(ZoomOf(state));
    Random::SeededGenerator draws(2026);
    std::vector<Bytes> dumps(64);
    for (Bytes& dump : dumps) {
        Bytes program(256);
        for (std::uint8_t& byte : program) byte = static_cast<std::uint8_t>(draws.InRange(0, 127));
        dump = Sysex::BuildEditBufferDump(model, program);
    }
    std::size_t next = 0;
    Samples samples;
    for (auto _ : state) {
        const auto start = Clock::now();
        MidiMessages::SysexFilter(dumps[next]);
        next = (next + 1) % dumps.size();
        Editor::Settle();
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        samples.Add(took);
        state.SetIterationTime(took);
    }
    if (ports.sent != 0) state.SkipWithError("a received program was sent back");
    samples.Report(state);
    state.SetLabel(ModelName(model));
}

// The sound editor panel painted whole, as when it is uncovered.
void WholePanelRepaint(benchmark::State& state) {
    ResetSharedState();
    QTemporaryDir folder;
    TimedPorts ports;
    Editor editor(ModelOf(state), ports, folder.path());
    editor.Start(ZoomOf(state));
    SoundEditorPanel& panel = editor.Window().EA();
    Samples samples;
    for (auto _ : state) {
        const auto start = Clock::now();
        panel.repaint();
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        samples.Add(took);
        state.SetIterationTime(took);
    }
    samples.Report(state);
    state.SetLabel(ModelName(ModelOf(state)));
}

bool JackRuns() {
    static const bool runs = [] {
        setenv("JACK_NO_START_SERVER", "1", 1);
        QueuedPoster poster;
        RtMidiPortService probe(poster, RtMidi::UNIX_JACK, "zuziv-bench-probe");
        return probe.CreateClient();
    }();
    return runs;
}

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

double EnvNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    return text ? std::atof(text) : fallback;
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())))];
}

// A controller stream from another JACK client into the editor's instrument
// input, through RtMidi's thread, the hop to the event thread, the parser, the
// queue and the drain to the panel and the status line. Each NRPN is four
// controller messages; its number and value encode its place in the stream,
// so the status line tells which one the window shows. Every 2 ms the lag
// between that one's sending and now is taken; the memory is the process's
// resident size over the run.
void ControllerStream(benchmark::State& state) {
    if (!JackRuns()) return state.SkipWithError("no JACK server");
    const double seconds = EnvNumber("ZUZIV_BENCH_STREAM_SECONDS", 5);
    const double rate = EnvNumber("ZUZIV_BENCH_STREAM_RATE", 30000);
    const int model = ModelOf(state);
    for (auto _ : state) {
        ResetSharedState();
        QTemporaryDir folder;
        QtPoster poster(qApp);
        RtMidiPortService ports(poster, RtMidi::UNIX_JACK, "ZuzivBench");
        Editor editor(model, ports, folder.path());
        editor.Start(ZoomOf(state));

        RtMidiOut producer(RtMidi::UNIX_JACK, "ZuzivProducer");
        producer.openVirtualPort("stream");
        // A second listener on the producer's port: what JACK delivered at all,
        // so a message lost on the way is told from one the editor lost.
        struct Tap {
            std::atomic<long> received{0};
            std::atomic<long> lastPair{-1};
            std::array<unsigned char, 4> halves{};
        } tap;
        RtMidiIn tapIn(RtMidi::UNIX_JACK, "ZuzivTap");
        tapIn.setCallback(
            [](double, std::vector<unsigned char>* message, void* data) {
                auto& t = *static_cast<Tap*>(data);
                if (message->size() != 3) return;
                t.received.fetch_add(1);
                const int slot = (*message)[1] == 99 ? 0 : (*message)[1] == 98 ? 1 : (*message)[1] == 6 ? 2 : 3;
                t.halves[static_cast<std::size_t>(slot)] = (*message)[2];
                if (slot == 3) {
                    const int number = t.halves[0] * 128 + t.halves[1];
                    const int value = t.halves[2] * 128 + t.halves[3];
                    t.lastPair.store(static_cast<long>(number - 10) * 16384 + value);
                }
            },
            &tap);
        for (unsigned k = 0; k < tapIn.getPortCount(); ++k)
            if (tapIn.getPortName(k).find("ZuzivProducer") != std::string::npos) tapIn.openPort(k, "tap");
        PortSetup::ListPorts();
        int row = -1;
        for (std::size_t k = 0; k < MidiMessages::MIDIPORT_IN_NAME.size(); ++k)
            if (MidiMessages::MIDIPORT_IN_NAME[k].find("ZuzivProducer") != std::string::npos) row = static_cast<int>(k);
        if (row < 0) return state.SkipWithError("the producer's port is not listed");
        MidiMessages::MIDI_IN_NUMBER = row;
        PortSetup::ConnectInput();
        Editor::Settle();

        // Sound parameters 10..17 take turns every 16384 pairs; the value counts.
        const long pairs = static_cast<long>(seconds * rate / 4);
        std::vector<std::atomic<std::int64_t>> sentAt(static_cast<std::size_t>(pairs));
        std::atomic<bool> done{false};
        const auto t0 = Clock::now();
        const auto since = [t0] { return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t0).count(); };
        std::thread feed([&] {
            const double perPair = 4.0 / rate;
            for (long n = 0; n < pairs; ++n) {
                std::this_thread::sleep_until(t0 + std::chrono::duration_cast<Clock::duration>(
                                                       std::chrono::duration<double>(perPair * static_cast<double>(n))));
                const int number = 10 + static_cast<int>((n >> 14) & 7);
                const int value = static_cast<int>(n & 16383);
                sentAt[static_cast<std::size_t>(n)].store(since());
                const unsigned char messages[4][3] = {{0xB0, 99, static_cast<unsigned char>(number >> 7)},
                                                      {0xB0, 98, static_cast<unsigned char>(number & 127)},
                                                      {0xB0, 6, static_cast<unsigned char>(value >> 7)},
                                                      {0xB0, 38, static_cast<unsigned char>(value & 127)}};
                for (const auto& m : messages) producer.sendMessage(m, 3);
            }
            done = true;
        });

        // One lag every 2 ms, room made now so that the memory taken counts the editor's alone.
        std::vector<double> lags;
        lags.reserve(static_cast<std::size_t>((seconds + 30) * 500));
        std::fill_n(std::back_inserter(lags), lags.capacity(), 0.0);
        lags.clear();
        const long residentBefore = ResidentKilobytes();
        long residentPeak = residentBefore;
        int queuePeak = 0;
        long shown = -1;
        double caughtUpAt = -1;
        const auto shownPair = [&]() -> long {
            int number = -1, value = -1;
            if (std::sscanf(editor.Window().StatLab().xCaption.c_str(), "Rec. NRPN Index: %d Val: %d", &number, &value) !=
                2)
                return -1;
            const long turn = number - 10;
            if (turn < 0 || turn > 7) return -1;
            // The turn repeats every 8 x 16384 pairs: take the last one not after what was sent.
            long n = turn * 16384 + value;
            while (n + 8 * 16384 < pairs && sentAt[static_cast<std::size_t>(n + 8 * 16384)].load() > 0) n += 8 * 16384;
            return n < pairs ? n : -1;
        };
        const auto deadline = t0 + std::chrono::duration<double>(seconds + 30);
        while (Clock::now() < deadline) {
            const auto tick = Clock::now();
            while (Clock::now() - tick < std::chrono::milliseconds(2))
                QApplication::processEvents(QEventLoop::AllEvents, 1);
            queuePeak = std::max(queuePeak, MidiMessages::ReceivedQueue.Count());
            residentPeak = std::max(residentPeak, ResidentKilobytes());
            if (const long n = shownPair(); n >= 0) {
                shown = std::max(shown, n);
                if (!done) lags.push_back(static_cast<double>(since() - sentAt[static_cast<std::size_t>(shown)].load()) / 1000.0);
            }
            if (done && shown == pairs - 1) {
                caughtUpAt = static_cast<double>(since()) / 1e6 - seconds;
                break;
            }
        }
        feed.join();
        state.counters["lag_ms_median"] = Percentile(lags, 0.5);
        state.counters["lag_ms_p90"] = Percentile(lags, 0.9);
        state.counters["lag_ms_max"] = Percentile(lags, 1.0);
        state.counters["catch_up_s"] = caughtUpAt;
        state.counters["rss_growth_MB"] = static_cast<double>(residentPeak - residentBefore) / 1024.0;
        state.counters["queue_peak"] = queuePeak;
        state.counters["messages_per_s"] = rate;
        // Controller messages JACK never delivered, and whether the last pair reached a listener at all.
        state.counters["lost_on_the_way"] = static_cast<double>(pairs * 4 - tap.received.load());
        state.counters["last_pair_delivered"] = tap.lastPair.load() % (8 * 16384) == (pairs - 1) % (8 * 16384);
        state.counters["last_pair_shown"] = shown == pairs - 1;
        state.SetIterationTime(seconds);
    }
    state.SetLabel(ModelName(model));
}

// The splash's ticks left run at once: the main window shown and its panel painted.
void ShowMainWindowUntilPainted(Editor& editor) {
    struct PaintSeen : QObject {
        bool painted = false;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) painted = true;
            return false;
        }
    } seen;
    editor.Ticks().RunOut();
    MainWindow& window = *editor.App().ShownMainWindow();
    window.EA().installEventFilter(&seen);
    window.show();
    while (!seen.painted) QApplication::processEvents();
    window.EA().removeEventFilter(&seen);
}

// The start-up, then the splash's steps at once.
void StartUntilPainted(Editor& editor) {
    editor.App().Start();
    QApplication::processEvents();
    ShowMainWindowUntilPainted(editor);
}

// The start as the editor runs it: the splash comes up and is painted; its ticks
// before the last come while it shows (the menus, the main window built hidden
// and its first painting readied), then a tick's pause in which what the start
// began on other threads (the MIDI client, the fonts) ends. The time counted
// is what the editor makes the user wait: from start (the Qt application
// existing) to the splash painted, and from the last tick to the panel painted.
double PacedStartUntilPainted(Editor& editor, Clock::time_point start) {
    struct SplashPaintSeen : QObject {
        bool painted = false;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint && qobject_cast<SplashWindow*>(watched)) painted = true;
            return false;
        }
    } splash;
    qApp->installEventFilter(&splash);
    editor.App().Start();
    while (!splash.painted) QApplication::processEvents();
    const auto splashPainted = Clock::now();
    qApp->removeEventFilter(&splash);
    editor.Ticks().RunUpToShowing();
    const auto pauseEnds = Clock::now() + std::chrono::milliseconds(SplashSchedule::PeriodMs);
    while (Clock::now() < pauseEnds) QApplication::processEvents(QEventLoop::AllEvents, 5);
    const auto lastTick = Clock::now();
    ShowMainWindowUntilPainted(editor);
    return std::chrono::duration<double>(splashPainted - start + (Clock::now() - lastTick)).count();
}

// A first start on a data folder, so that the ones timed find it used.
void StartOnce(int model, const QString& folder) {
    ResetSharedState();
    TimedPorts ports;
    Editor first(model, ports, folder);
    first.Start(1.0f);
}

// From an existing Qt application to the main window painted: the start-up
// (settings, banks, tables, MIDI), the splash, its steps given at once (the
// menus, the main window built and shown), the main window's first paint.
// The data folder is one the editor has already used, as on every start but the
// first. With ports, the editor opens its JACK clients as it does in use.
template <bool WithJack>
void StartToFirstPaint(benchmark::State& state) {
    if (WithJack && !JackRuns()) return state.SkipWithError("no JACK server");
    const int model = ModelOf(state);
    QTemporaryDir folder;
    StartOnce(model, folder.path());
    Samples samples;
    for (auto _ : state) {
        ResetSharedState();
        QtPoster poster(qApp);
        TimedPorts timed;
        std::unique_ptr<RtMidiPortService> jack;
        if (WithJack) jack = std::make_unique<RtMidiPortService>(poster, RtMidi::UNIX_JACK, "ZuzivStart");
        MidiPorts::PortService& ports = WithJack ? static_cast<MidiPorts::PortService&>(*jack) : timed;

        const auto start = Clock::now();
        {
            Editor editor(model, ports, folder.path());
            StartUntilPainted(editor);
            const double took = std::chrono::duration<double>(Clock::now() - start).count();
            samples.Add(took);
            state.SetIterationTime(took);
        }
        jack.reset();
    }
    samples.Report(state);
    state.SetLabel(ModelName(model));
}

// The same start in a fresh process, as the user meets it: nothing of Qt's
// fonts, pictures or X connection warmed by an earlier start. The process runs
// this program again with --cold-start; the time is from its Qt application
// existing to the main window's first paint, with the editor's JACK clients.
// Paced (--cold-start-paced), the splash's ticks before the last and its pause
// are not counted.
int ColdStartChild(int model, const QString& folder, bool paced) {
    QtPoster poster(qApp);
    const auto start = Clock::now();
    RtMidiPortService jack(poster, RtMidi::UNIX_JACK, "ZuzivStart");
    Editor editor(model, jack, folder);
    double took = 0;
    if (paced) {
        took = PacedStartUntilPainted(editor, start);
    } else {
        StartUntilPainted(editor);
        took = std::chrono::duration<double>(Clock::now() - start).count();
    }
    std::printf("%f\n", took);
    return 0;
}

void ColdStartToFirstPaint(benchmark::State& state) {
    if (!JackRuns()) return state.SkipWithError("no JACK server");
    const int model = ModelOf(state);
    QTemporaryDir folder;
    StartOnce(model, folder.path());
    Samples samples;
    for (auto _ : state) {
        QProcess child;
        const QString mode = state.range(1) ? QStringLiteral("--cold-start-paced") : QStringLiteral("--cold-start");
        child.start(QCoreApplication::applicationFilePath(), {mode, QString::number(model), folder.path()});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) return state.SkipWithError("the start failed");
        const double took = QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble();
        samples.Add(took);
        state.SetIterationTime(took);
    }
    samples.Report(state);
    state.SetLabel(ModelName(model));
}

// Each repetition's figure is its mean over many iterations; p90 is taken over the repetitions.
double P90(const std::vector<double>& values) { return Percentile(values, 0.9); }

void Models(benchmark::internal::Benchmark* b) {
    b->ArgNames({"model", "zoom"});
    for (int model : {0, 1})
        for (int zoom : {100, 150}) b->Args({model, zoom});
    b->UseManualTime()->Unit(benchmark::kMicrosecond)->ComputeStatistics("p90", P90);
}
void ModelsAt150(benchmark::internal::Benchmark* b) {
    b->ArgNames({"model", "zoom"});
    for (int model : {0, 1}) b->Args({model, 150});
    b->UseManualTime()->Unit(benchmark::kMicrosecond)->ComputeStatistics("p90", P90);
}

// A start opens the window at the size it was left at; the first start of a
// data folder leaves it at 100 %.
void ModelsAtStart(benchmark::internal::Benchmark* b) {
    b->ArgNames({"model"});
    for (int model : {0, 1}) b->Args({model});
    b->UseManualTime()->Unit(benchmark::kMicrosecond)->ComputeStatistics("p90", P90);
}
void ModelsAtStartPaced(benchmark::internal::Benchmark* b) {
    b->ArgNames({"model", "paced"});
    for (int model : {0, 1})
        for (int paced : {0, 1}) b->Args({model, paced});
    b->UseManualTime()->Unit(benchmark::kMicrosecond)->ComputeStatistics("p90", P90);
}

BENCHMARK(KnobDrag<false>)->Name("KnobDragToPort")->Apply(Models);
BENCHMARK(KnobDrag<true>)->Name("KnobDragWithPaint")->Apply(Models);
BENCHMARK(ReceivedProgramShown)->Apply(ModelsAt150);
BENCHMARK(WholePanelRepaint)->Apply(ModelsAt150);
BENCHMARK(ControllerStream)->Apply(ModelsAt150)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(StartToFirstPaint<false>)->Name("StartToFirstPaint")->Apply(ModelsAtStart)->Iterations(20);
BENCHMARK(StartToFirstPaint<true>)->Name("StartToFirstPaintWithJack")->Apply(ModelsAtStart)->Iterations(20);
BENCHMARK(ColdStartToFirstPaint)->Apply(ModelsAtStartPaced)->Iterations(10);
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the editor's own main does: the panels are laid out for Arial's widths.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    const std::string mode = argc == 4 ? argv[1] : "";
    if (mode == "--cold-start" || mode == "--cold-start-paced")
        return ColdStartChild(std::atoi(argv[2]), argv[3], mode == "--cold-start-paced");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
