#include "app/Application.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QWindow>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <future>

#include "app/StartStyle.h"
#include "banks/PatchView.h"
#include "banks/PRX.h"
#include "banks/ProgramDialogsLink.h"
#include "banks/SNAP.h"
#include "banks/renwin.h"
#include "banks/writesnd.h"
#include "controls/QelLabel.h"
#include "core/Asker.h"
#include "core/DataFolderFiles.h"
#include "core/Declarations.h"
#include "core/Random.h"
#include "core/StatusView.h"
#include "core/Trace.h"
#include "editor/EditACon.h"
#include "editor/FlashEA.h"
#include "editor/MenuModel.h"
#include "files/FileLinks.h"
#include "generators/Morpher.h"
#include "generators/SndMut.h"
#include "globals/GlobalSettings.h"
#include "keyboards/SplitW.h"
#include "keyboards/StatWin.h"
#include "keyboards/VPiano.h"
#include "library/MBANK.h"
#include "midi/ADOSUP.h"
#include "midi/M_REC.h"
#include "midi/M_TRN.h"
#include "midi/MIDI_IO.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiOutlets.h"
#include "midi/PortService.h"
#include "midi/QtPoster.h"
#include "params/ModuleNew.h"
#include "phantom/PhanSnd.h"
#include "sequencer/FlashSQ.h"
#include "sequencer/SeqAE.h"
#include "sequencer/SeqEdit.h"
#include "sequencer/SeqFun.h"
#include "sequencer/SeqlibWin.h"
#include "sequencer/SeqPanelLayout.h"
#include "sequencer/Seq_Module.h"
#include "shell/About.h"
#include "shell/EditX.h"
#include "shell/Menus.h"
#include "shell/PanelCommands.h"
#include "shell/PrefWin.h"
#include "shell/ShellOutlets.h"
#include "shell/SplashPicture.h"
#include "shell/TransWin.h"

// The routing's NRPNs go out through the MIDI layer, on the editor's channel.
class Application::Wire : public ModuleNew::NrpnSink {
public:
    void Send_NRPN(int parameter, int value) override { MIDI_Module::Send_NRPN(parameter, value); }
};

// The main window's status line. What start-up says before the window exists
// (a settings file that could not be read) waits, and is shown when the window
// is first shown.
class Application::StatusLine : public QObject, public StatusView {
public:
    void Show(const std::string& text) override {
        if (EditX* window = EditX::Find()) {
            window->StatLab().Caption(text);
            return;
        }
        if (pending_.empty()) QCoreApplication::instance()->installEventFilter(this);
        pending_ = text;
    }
    ~StatusLine() override {
        if (!pending_.empty()) QCoreApplication::instance()->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        EditX* window = EditX::Find();
        if (event->type() == QEvent::Show && window && watched == window) {
            QCoreApplication::instance()->removeEventFilter(this);
            window->StatLab().Caption(pending_);
            pending_.clear();
        }
        return false;
    }

private:
    std::string pending_;
};

// The main window as the shell's commands reach it, once it exists.
class Application::MainWindowLink : public ModuleNew::MainWindowView {
public:
    void ShowPage(int code) override {
        if (EditX* window = EditX::Find()) window->ShowPage(code);
    }
    void SwitchPanels() override {
        if (EditX* window = EditX::Find()) window->SwitchPanels();
    }
    void ShowLink(int code, int state) override {
        if (EditX* window = EditX::Find()) window->ShowLink(code, state);
    }
    ScreenPoint DrawModeCorner() const override {
        const EditX* window = EditX::Find();
        if (!window) return {};
        const QPoint corner = window->DrawModeCorner();
        return {corner.x(), corner.y()};
    }
    void setSize(int width, int height) override {
        if (EditX* window = EditX::Find()) window->setSize(width, height);
    }
    void Close() override {
        if (EditX* window = EditX::Find()) window->close();
    }
};

class Application::ShutDownLink : public ModuleNew::ShutDown {
public:
    explicit ShutDownLink(Application& application) : application_(application) {}
    void Quit() override { application_.Quit(); }

private:
    Application& application_;
};

// A key picked for a sound parameter goes to the main window's panel, which
// stores, shows and sends it.
class Application::PickerSound : public KeyPicker::SoundPanel {
public:
    void Par_SetValue(int index, int value) override {
        if (EditX* window = EditX::Find()) window->EA().Par_SetValue(index, value, true);
    }
};

// The sequencer's commands and the key picker's steps act on the main
// window's sequencer panel, which shows, stores and sends every step.
class Application::SequencerLink : public ModuleNew::SequencerCommands, public KeyPicker::StepPanel {
public:
    bool Available(int code) const override {
        const ModuleNew::CommandRow* row = nullptr;
        for (const ModuleNew::CommandRow& r : ModuleNew::CommandTable())
            if (code >= r.first && code <= r.last) {
                row = &r;
                break;
            }
        if (!row) return false;
        using C = ModuleNew::PanelCommand;
        using W = Program_Module::Window;
        switch (row->command) {
        case C::PenMode:
        case C::ResetTrack: return true;
        case C::Functions: return Outlets::Windows->CanShow(W::SequencerFunctions);
        case C::StepEditor: return Outlets::Windows->CanShow(W::SequencerEdit);
        case C::Templates: return Outlets::Windows->CanShow(W::SequencerTemplates);
        default: return false;
        }
    }
    void ShowFunctions(int track) override {
        if (track < 0 || track >= SeqPanel::Tracks) return;
        Seq_Module::SeqFunSeq = track;
        Outlets::Windows->Show(Program_Module::Window::SequencerFunctions);
    }
    void ShowStepEditor(int track) override {
        if (track < 0 || track >= SeqPanel::Tracks) return;
        Outlets::Windows->Show(Program_Module::Window::SequencerEdit);
        if (SeqEdit* window = SeqEdit::Find()) window->ShowMe(0, track);
    }
    void ShowTemplates() override { Outlets::Windows->Show(Program_Module::Window::SequencerTemplates); }
    void HideFunctions() override {
        if (SeqFun* window = SeqFun::Find()) window->hide();
    }
    void SelectPenMode(int x, int y) override {
        if (EditX* window = EditX::Find()) window->SQ().SelectPenMode(x, y);
    }
    void ResetTrack(int track) override {
        EditX* window = EditX::Find();
        if (!window || track < 0 || track >= SeqPanel::Tracks) return;
        std::array<int, SeqTrack::Steps> current{};
        for (int step = 0; step < SeqTrack::Steps; ++step)
            current[static_cast<std::size_t>(step)] = Seq_Module::StepValue(SeqTrack::Steps * track + step);
        const std::array<int, SeqTrack::Steps> values = SeqPanel::ResetValues(track, current);
        for (int step = 0; step < SeqTrack::Steps; ++step)
            window->SQ().Seq_SetValue(SeqTrack::Steps * track + step, values[static_cast<std::size_t>(step)], true);
    }
    void Seq_SetValue(int step, int value) override {
        if (EditX* window = EditX::Find()) window->SQ().Seq_SetValue(step, value, true);
    }
};

namespace {
// Typing plays notes in the main window, the section pop-up and the virtual piano.
bool PlaysNotes(const QWidget& window) {
    return qobject_cast<const EditX*>(&window) || qobject_cast<const FlashEA*>(&window) ||
           qobject_cast<const FlashSQ*>(&window) || qobject_cast<const VPiano*>(&window) ||
           qobject_cast<const SeqFun*>(&window);
}

SeqAE* MainPanel() {
    EditX* window = EditX::Find();
    return window ? &window->SQ() : nullptr;
}

std::unique_ptr<QWidget> MakePiano() {
    auto piano = std::make_unique<VPiano>();
    QObject::connect(piano.get(), &VPiano::TransparencyRequested, piano.get(),
                     [window = piano.get()](int slot) { TransWin::Get().ShowMe(window, slot); });
    return piano;
}
}

Application::Application(const PlatformServices& platform)
    : platform_(platform),
      folderLock_(QString::fromStdString(platform.dataFolder + LockFileName)),
      app_(platform.modelQuestion),
      wire_(std::make_unique<Wire>()),
      statusLine_(std::make_unique<StatusLine>()),
      mainWindowLink_(std::make_unique<MainWindowLink>()),
      shutDown_(std::make_unique<ShutDownLink>(*this)),
      pickerSound_(std::make_unique<PickerSound>()),
      sequencer_(std::make_unique<SequencerLink>()),
      keyboard_(PlaysNotes),
      drainTimer_(std::make_unique<ReceiveDrainTimer>(&context_)) {
    wire();
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        gui->installEventFilter(&keyboard_);
        // The main window's activation closes the key picker.
        QObject::connect(gui, &QGuiApplication::focusWindowChanged, &context_, [](QWindow* focus) {
            const EditX* window = EditX::Find();
            if (focus && window && focus == window->windowHandle()) SplitW::CloseIfOpen();
        });
    }
    windows_.Register(Program_Module::Window::Piano, MakePiano);
    windows_.Register(Program_Module::Window::Preferences, [] { return std::make_unique<PrefWin>(); });
    windows_.Register(Program_Module::Window::About, [] { return std::make_unique<About>(); });
    windows_.Register(Program_Module::Window::Genetics, [] { return std::make_unique<SndMut>(); });
    windows_.Register(Program_Module::Window::Morpher, [] { return std::make_unique<Morpher>(); });
    windows_.Register(Program_Module::Window::ProgramBanks, [] { return std::make_unique<PRX>(); });
    windows_.Register(Program_Module::Window::WriteProgram, [] { return std::make_unique<writesnd>(); });
    windows_.Register(Program_Module::Window::Rename, [] { return std::make_unique<renwin>(); });
    windows_.Register(Program_Module::Window::PatchView, [] { return std::make_unique<PatchView>(); });
    windows_.Register(Program_Module::Window::Snapshots, [] { return std::make_unique<SNAP>(); });
    windows_.Register(Program_Module::Window::BankManager, [] { return std::make_unique<MBANK>(); });
    windows_.Register(Program_Module::Window::SequencerFunctions, [] { return std::make_unique<SeqFun>(MainPanel); });
    windows_.Register(Program_Module::Window::SequencerEdit, [] { return std::make_unique<SeqEdit>(); });
    windows_.Register(Program_Module::Window::SequencerTemplates, [] { return std::make_unique<SeqlibWin>(); });
}

void Application::wire() {
    Outlets::Ports.Set(&platform_.ports);
    Outlets::Messages.Set(&platform_.messages);
    Outlets::FileDialogs.Set(&platform_.dialogs);
    Outlets::Menus.Set(&platform_.menus);
    DrainOutputWithQtTimers(&context_);

    Outlets::Status.Set(statusLine_.get());
    Outlets::ReceiveDrain.Set(drainTimer_.get());
    Outlets::ProgramDumps.Set(&programDumps_);
    Outlets::ProgramChanges.Set(&programChanges_);
    Outlets::GlobalDump.Set(&globalDump_);
    Outlets::GlobalParameters.Set(&globalParameters_);
    Outlets::Templates.Set(&templates_);
    Outlets::Library.Set(&library_);
    Outlets::LibraryWindow.Set(&MBANK::Outlet());
    Outlets::ManagerWindow.Set(&MBANK::Outlet());
    Outlets::ManagerList.Set(&MBANK::Outlet());
    Outlets::RenamedLibraryRow.Set(&MBANK::Outlet());
    Outlets::OfflineBanks.Set(&offlineBanks_);
    Outlets::OfflineBankFiles.Set(&offlineBankFiles_);
    Outlets::Snapshots.Set(&snapshots_);
    Outlets::SnapshotsWindow.Set(&SNAP::Link());
    Outlets::BankLists.Set(&PRX::Link());
    Outlets::ProgramDialogs.Set(&ProgramDialogsLink::Get());
    Outlets::FilePrograms.Set(&filePrograms_);
    Outlets::Wire.Set(wire_.get());
    Outlets::ValueMenus.Set(&valueMenus_);
    Outlets::Windows.Set(&windows_);
    Outlets::GlobalsWindow.Set(&GlobalSettings::Link());
    windows_.Register(Program_Module::Window::Globals, [] { return GlobalSettings::ForModel(ModuleNew::ZUZIV_MODEL); });
    Outlets::MainWindow.Set(mainWindowLink_.get());
    Outlets::ShutDown.Set(shutDown_.get());
    Outlets::Trace.Set(&trace_);
    Outlets::Browser.Set(&browser_);
    Outlets::FloatingStatus.Set(&floatingStatus_);
    Outlets::Piano.Set(&VPiano::Lights());
    Outlets::NotePopup.Set(&StatWin::Link());
    Outlets::PickerSound.Set(pickerSound_.get());
    Outlets::PickerSteps.Set(sequencer_.get());
    Outlets::Sequencer.Set(sequencer_.get());

    Outlets::MidiSetup.Set(&MIDI_IO::Link());
    Outlets::ReceiveWindow.Set(&M_REC::Link());
    Outlets::PhantomWindow.Set(&PhanSnd::Link());
    Outlets::OfflineList.Set(&PhanSnd::ListLink());

    using Program_Module::Window;
    windows_.Register(Window::MidiSetup, [] { return std::make_unique<MIDI_IO>(); });
    windows_.Register(Window::BankReceive, [] { return std::make_unique<M_REC>(); });
    windows_.Register(Window::BankTransmit, [] { return std::make_unique<M_TRN>(); });
    windows_.Register(Window::OsUpdate, [] { return std::make_unique<ADOSUP>(); });
    windows_.Register(Window::OfflineBanks, [] { return std::make_unique<PhanSnd>(); });
    Random::Seed(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

// Opens the ports the platform put off once the splash has been painted,
// or a second after start-up should it never be.
class Application::AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(MidiPorts::PortService& ports, QWidget& window) : ports_(ports) {
        window.installEventFilter(this);
        QTimer::singleShot(LatestMs, this, [this] { open(); });
    }

private:
    static constexpr int LatestMs = 1000;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The next turn of the loop: the painted window reaches the screen first.
        if (event->type() == QEvent::Paint && !done_) QTimer::singleShot(0, this, [this] { open(); });
        return QObject::eventFilter(watched, event);
    }
    void open() {
        if (done_) return;
        done_ = true;
        ports_.OpenDeferred();
    }

    MidiPorts::PortService& ports_;
    bool done_ = false;
};

Application::~Application() {
    // The font thread is done before fonts go.
    if (fontThread_.valid()) fontThread_.wait();
    Close();
    afterFirstPaint_.reset();
    splash_.reset();
    SplitW::Destroy();
    StatWin::Destroy();
    EditX::Destroy();
    Menus::Destroy();
    TransWin::Destroy();
    MsgTr::Destroy();
    Debug::Destroy();
    // Nothing of the logic may reach into this object once it is gone.
    Outlets::ClearAll();
    MIDI_Module::Output().SetTimer({});
}

bool Application::takeDataFolder() {
    // A live editor's lock never goes stale; one whose process is gone is taken over.
    folderLock_.setStaleLockTime(0);
    // A folder where no lock can be made (not writable) takes no file either.
    if (folderLock_.tryLock(0) || folderLock_.error() != QLockFile::LockFailedError) return true;
    qint64 process = 0;
    QString host;
    QString program;
    folderLock_.getLockInfo(&process, &host, &program);
    const std::string holder = process > 0 ? " (process " + std::to_string(process) +
                                                 (host.isEmpty() ? "" : " on " + host.toStdString()) + ")"
                                           : "";
    const std::string& nl = Declarations::NL;
    if (platform_.messages.Confirm("Another Zuziv Editor" + holder + " uses the data folder " + platform_.dataFolder +
                                   "." + nl + nl + "Quit this one?" + nl + nl +
                                   "If it goes on, it saves nothing in that folder: its settings, banks and "
                                   "offline bank list stay those of the other editor, and what is changed here "
                                   "is kept only in files saved elsewhere."))
        return false;
    DataFolderFiles::SetShared(true);
    return true;
}

bool Application::Start() {
    if (splash_) return true;
    if (!takeDataFolder()) return false;
    StartStyle::Install();
    // A process's first use of fonts reads the system's whole font list, and the
    // main window's first layout measures thousands of knob texts. Another thread
    // does both, drawing the splash picture between (its large letters take a
    // while), while this one reads the files, brings the splash up (which waits
    // on the session bus and the X server) and builds the main window. Qt's font
    // database is shared by all threads and guards itself.
    std::promise<PanelMeasures::Awaited> knobs;
    std::promise<QImage> splashPicture;
    std::future<QImage> splashDrawn = splashPicture.get_future();
    fontThread_ = std::async(std::launch::async,
                             [job = knobs.get_future(), splash = std::move(splashPicture),
                              ground = QGuiApplication::palette().window(), ratio = qApp->devicePixelRatio()]() mutable {
                                 QFontDatabase::families();
                                 splash.set_value(SplashPicture::Picture(ground, ratio));
                                 job.get().Measure();
                             });
    app_.OpenBeforeMidi(platform_.dataFolder);
    // The model is known now.
    knobs.set_value(PanelMeasures::Awaited(EditX::PanelMeasuresAtOpening()));
    SplashSchedule::Ticker& ticks = platform_.splashTicks ? *platform_.splashTicks : splashTimer_;
    splash_ = std::make_unique<Intr>(ticks, std::move(splashDrawn));
    // The MIDI client opens on a thread of its own while the splash shows and
    // the main window is built; the stored ports connect once it is open. Not
    // earlier: building the splash connects the platform's accessibility to the
    // session bus (or tries to launch one), and the two slow each other.
    platform_.ports.OpenAhead();
    // A client given at once is taken before the splash is seen.
    app_.OpenMidi();
    afterFirstPaint_ = std::make_unique<AfterFirstPaint>(platform_.ports, *splash_);
    splash_->show();
    return true;
}

EditX* Application::MainWindow() const { return EditX::Find(); }

void Application::Close() { app_.Event_Close(); }

void Application::Quit() {
    Close();
    // Only a running event loop is left; one that never ran would refuse every
    // modal window after the request.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}
