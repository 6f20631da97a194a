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
#include "banks/PatchViewWindow.h"
#include "banks/ProgramBanksWindow.h"
#include "banks/ProgramDialogsLink.h"
#include "banks/RenameDialog.h"
#include "banks/SnapshotsWindow.h"
#include "banks/WriteProgramDialog.h"
#include "controls/StatusLabel.h"
#include "core/Asker.h"
#include "core/DataFolderFiles.h"
#include "core/Random.h"
#include "core/Session.h"
#include "core/StatusView.h"
#include "core/Trace.h"
#include "editor/MenuModel.h"
#include "editor/SectionPopup.h"
#include "editor/SoundEditorPanel.h"
#include "files/FileLinks.h"
#include "generators/GeneticsWindow.h"
#include "generators/MorpherWindow.h"
#include "globals/GlobalSettingsWindow.h"
#include "keyboards/KeyPickerWindow.h"
#include "keyboards/NotePopup.h"
#include "keyboards/VirtualPianoWindow.h"
#include "library/BankManagerWindow.h"
#include "midi/BankReceiveWindow.h"
#include "midi/BankTransmitWindow.h"
#include "midi/MidiMessages.h"
#include "midi/MidiOutlets.h"
#include "midi/MidiSetupWindow.h"
#include "midi/OsUpdateWindow.h"
#include "midi/PortService.h"
#include "midi/QtPoster.h"
#include "params/ParameterRouting.h"
#include "phantom/OfflineBanksWindow.h"
#include "sequencer/SequencerEditWindow.h"
#include "sequencer/SequencerFunctionsWindow.h"
#include "sequencer/SequencerPanel.h"
#include "sequencer/SequencerPanelLayout.h"
#include "sequencer/SequencerPopup.h"
#include "sequencer/SequencerTemplatesWindow.h"
#include "sequencer/StepFunctions.h"
#include "shell/AboutWindow.h"
#include "shell/MainWindow.h"
#include "shell/PanelCommands.h"
#include "shell/PreferencesWindow.h"
#include "shell/SharedMenus.h"
#include "shell/ShellOutlets.h"
#include "shell/SplashPicture.h"
#include "shell/TransparencyPopup.h"

// The routing's NRPNs go out through the MIDI layer, on the editor's channel.
class Application::Wire : public ParameterRouting::NrpnSink {
public:
    void Send_NRPN(int parameter, int value) override { MidiMessages::Send_NRPN(parameter, value); }
};

// The main window's status line. What start-up says before the window exists
// (a settings file that could not be read) waits, and is shown when the window
// is first shown.
class Application::StatusLine : public QObject, public StatusView {
public:
    void Show(const std::string& text) override {
        if (MainWindow* window = MainWindow::Find()) {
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
        MainWindow* window = MainWindow::Find();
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
class Application::MainWindowLink : public PanelCommands::MainWindowView {
public:
    void ShowPage(int code) override {
        if (MainWindow* window = MainWindow::Find()) window->ShowPage(code);
    }
    void SwitchPanels() override {
        if (MainWindow* window = MainWindow::Find()) window->SwitchPanels();
    }
    void ShowLink(int code, int state) override {
        if (MainWindow* window = MainWindow::Find()) window->ShowLink(code, state);
    }
    ScreenPoint DrawModeCorner() const override {
        const MainWindow* window = MainWindow::Find();
        if (!window) return {};
        const QPoint corner = window->DrawModeCorner();
        return {corner.x(), corner.y()};
    }
    void setSize(int width, int height) override {
        if (MainWindow* window = MainWindow::Find()) window->setSize(width, height);
    }
    void Close() override {
        if (MainWindow* window = MainWindow::Find()) window->close();
    }
};

class Application::ShutDownLink : public PanelCommands::ShutDown {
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
        if (MainWindow* window = MainWindow::Find()) window->EA().Par_SetValue(index, value, true);
    }
};

// The sequencer's commands and the key picker's steps act on the main
// window's sequencer panel, which shows, stores and sends every step.
class Application::SequencerLink : public PanelCommands::SequencerCommands, public KeyPicker::StepPanel {
public:
    bool Available(int code) const override {
        const PanelCommands::CommandRow* row = nullptr;
        for (const PanelCommands::CommandRow& r : PanelCommands::CommandTable())
            if (code >= r.first && code <= r.last) {
                row = &r;
                break;
            }
        if (!row) return false;
        using C = PanelCommands::PanelCommand;
        using W = ToolWindows::Window;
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
        if (track < 0 || track >= SequencerPanelLayout::Tracks) return;
        StepFunctions::FunctionTrack = track;
        Outlets::Windows->Show(ToolWindows::Window::SequencerFunctions);
    }
    void ShowStepEditor(int track) override {
        if (track < 0 || track >= SequencerPanelLayout::Tracks) return;
        Outlets::Windows->Show(ToolWindows::Window::SequencerEdit);
        if (SequencerEditWindow* window = SequencerEditWindow::Find()) window->ShowMe(0, track);
    }
    void ShowTemplates() override { Outlets::Windows->Show(ToolWindows::Window::SequencerTemplates); }
    void HideFunctions() override {
        if (SequencerFunctionsWindow* window = SequencerFunctionsWindow::Find()) window->hide();
    }
    void SelectPenMode(int x, int y) override {
        if (MainWindow* window = MainWindow::Find()) window->SQ().SelectPenMode(x, y);
    }
    void ResetTrack(int track) override {
        MainWindow* window = MainWindow::Find();
        if (!window || track < 0 || track >= SequencerPanelLayout::Tracks) return;
        std::array<int, SequencerTrack::Steps> current{};
        for (int step = 0; step < SequencerTrack::Steps; ++step)
            current[static_cast<std::size_t>(step)] = StepFunctions::StepValue(SequencerTrack::Steps * track + step);
        const std::array<int, SequencerTrack::Steps> values = SequencerPanelLayout::ResetValues(track, current);
        for (int step = 0; step < SequencerTrack::Steps; ++step)
            window->SQ().Seq_SetValue(SequencerTrack::Steps * track + step, values[static_cast<std::size_t>(step)], true);
    }
    void Seq_SetValue(int step, int value) override {
        if (MainWindow* window = MainWindow::Find()) window->SQ().Seq_SetValue(step, value, true);
    }
};

namespace {
// Typing plays notes in the main window, the section pop-up and the virtual piano.
bool PlaysNotes(const QWidget& window) {
    return qobject_cast<const MainWindow*>(&window) || qobject_cast<const SectionPopup*>(&window) ||
           qobject_cast<const SequencerPopup*>(&window) || qobject_cast<const VirtualPianoWindow*>(&window) ||
           qobject_cast<const SequencerFunctionsWindow*>(&window);
}

SequencerPanel* MainPanel() {
    MainWindow* window = MainWindow::Find();
    return window ? &window->SQ() : nullptr;
}

std::unique_ptr<QWidget> MakePiano() {
    auto piano = std::make_unique<VirtualPianoWindow>();
    QObject::connect(piano.get(), &VirtualPianoWindow::TransparencyRequested, piano.get(),
                     [window = piano.get()](int slot) { TransparencyPopup::Get().ShowMe(window, slot); });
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
            const MainWindow* window = MainWindow::Find();
            if (focus && window && focus == window->windowHandle()) KeyPickerWindow::CloseIfOpen();
        });
    }
    windows_.Register(ToolWindows::Window::Piano, MakePiano);
    windows_.Register(ToolWindows::Window::Preferences, [] { return std::make_unique<PreferencesWindow>(); });
    windows_.Register(ToolWindows::Window::About, [] { return std::make_unique<AboutWindow>(); });
    windows_.Register(ToolWindows::Window::Genetics, [] { return std::make_unique<GeneticsWindow>(); });
    windows_.Register(ToolWindows::Window::Morpher, [] { return std::make_unique<MorpherWindow>(); });
    windows_.Register(ToolWindows::Window::ProgramBanks, [] { return std::make_unique<ProgramBanksWindow>(); });
    windows_.Register(ToolWindows::Window::WriteProgram, [] { return std::make_unique<WriteProgramDialog>(); });
    windows_.Register(ToolWindows::Window::Rename, [] { return std::make_unique<RenameDialog>(); });
    windows_.Register(ToolWindows::Window::PatchView, [] { return std::make_unique<PatchViewWindow>(); });
    windows_.Register(ToolWindows::Window::Snapshots, [] { return std::make_unique<SnapshotsWindow>(); });
    windows_.Register(ToolWindows::Window::BankManager, [] { return std::make_unique<BankManagerWindow>(); });
    windows_.Register(ToolWindows::Window::SequencerFunctions, [] { return std::make_unique<SequencerFunctionsWindow>(MainPanel); });
    windows_.Register(ToolWindows::Window::SequencerEdit, [] { return std::make_unique<SequencerEditWindow>(); });
    windows_.Register(ToolWindows::Window::SequencerTemplates, [] { return std::make_unique<SequencerTemplatesWindow>(); });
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
    Outlets::LibraryWindow.Set(&BankManagerWindow::Outlet());
    Outlets::ManagerWindow.Set(&BankManagerWindow::Outlet());
    Outlets::ManagerList.Set(&BankManagerWindow::Outlet());
    Outlets::RenamedLibraryRow.Set(&BankManagerWindow::Outlet());
    Outlets::OfflineBanks.Set(&offlineBanks_);
    Outlets::OfflineBankFiles.Set(&offlineBankFiles_);
    Outlets::Snapshots.Set(&snapshots_);
    Outlets::SnapshotsWindow.Set(&SnapshotsWindow::Link());
    Outlets::BankLists.Set(&ProgramBanksWindow::Link());
    Outlets::ProgramDialogs.Set(&ProgramDialogsLink::Get());
    Outlets::FilePrograms.Set(&filePrograms_);
    Outlets::Wire.Set(wire_.get());
    Outlets::ValueMenus.Set(&valueMenus_);
    Outlets::Windows.Set(&windows_);
    Outlets::GlobalsWindow.Set(&GlobalSettingsWindow::Link());
    windows_.Register(ToolWindows::Window::Globals, [] { return GlobalSettingsWindow::ForModel(InstrumentModel::Current); });
    Outlets::MainWindow.Set(mainWindowLink_.get());
    Outlets::ShutDown.Set(shutDown_.get());
    Outlets::Trace.Set(&trace_);
    Outlets::Browser.Set(&browser_);
    Outlets::FloatingStatus.Set(&floatingStatus_);
    Outlets::Piano.Set(&VirtualPianoWindow::Lights());
    Outlets::NotePopup.Set(&NotePopup::Link());
    Outlets::PickerSound.Set(pickerSound_.get());
    Outlets::PickerSteps.Set(sequencer_.get());
    Outlets::Sequencer.Set(sequencer_.get());

    Outlets::MidiSetup.Set(&MidiSetupWindow::Link());
    Outlets::ReceiveWindow.Set(&BankReceiveWindow::Link());
    Outlets::PhantomWindow.Set(&OfflineBanksWindow::Link());
    Outlets::OfflineList.Set(&OfflineBanksWindow::ListLink());

    using ToolWindows::Window;
    windows_.Register(Window::MidiSetup, [] { return std::make_unique<MidiSetupWindow>(); });
    windows_.Register(Window::BankReceive, [] { return std::make_unique<BankReceiveWindow>(); });
    windows_.Register(Window::BankTransmit, [] { return std::make_unique<BankTransmitWindow>(); });
    windows_.Register(Window::OsUpdate, [] { return std::make_unique<OsUpdateWindow>(); });
    windows_.Register(Window::OfflineBanks, [] { return std::make_unique<OfflineBanksWindow>(); });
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
    KeyPickerWindow::Destroy();
    NotePopup::Destroy();
    MainWindow::Destroy();
    SharedMenus::Destroy();
    TransparencyPopup::Destroy();
    FloatingStatusWindow::Destroy();
    TraceWindow::Destroy();
    // Nothing of the logic may reach into this object once it is gone.
    Outlets::ClearAll();
    MidiMessages::Output().SetTimer({});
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
    const std::string& nl = Session::LineBreak;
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
    knobs.set_value(PanelMeasures::Awaited(MainWindow::PanelMeasuresAtOpening()));
    SplashSchedule::Ticker& ticks = platform_.splashTicks ? *platform_.splashTicks : splashTimer_;
    splash_ = std::make_unique<SplashWindow>(ticks, std::move(splashDrawn));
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

MainWindow* Application::ShownMainWindow() const { return MainWindow::Find(); }

void Application::Close() { app_.Event_Close(); }

void Application::Quit() {
    Close();
    // Only a running event loop is left; one that never ran would refuse every
    // modal window after the request.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}
