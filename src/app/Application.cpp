#include "app/Application.h"

#include <QCoreApplication>
#include <QThread>
#include <chrono>

#include "controls/QelLabel.h"
#include "core/Asker.h"
#include "core/Random.h"
#include "core/StatusView.h"
#include "core/Trace.h"
#include "editor/MenuModel.h"
#include "files/FileLinks.h"
#include "globals/GlobalSettings.h"
#include "library/MBANK.h"
#include "midi/ADOSUP.h"
#include "midi/M_REC.h"
#include "midi/M_TRN.h"
#include "midi/MIDI_IO.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiOutlets.h"
#include "midi/QtPoster.h"
#include "params/ModuleNew.h"
#include "shell/About.h"
#include "shell/EditX.h"
#include "shell/Menus.h"
#include "shell/PrefWin.h"
#include "shell/ShellOutlets.h"
#include "shell/TransWin.h"

// The routing's NRPNs go out through the MIDI layer, on the editor's channel.
class Application::Wire : public ModuleNew::NrpnSink {
public:
    void Send_NRPN(int parameter, int value) override { MIDI_Module::Send_NRPN(parameter, value); }
};

// The main window's status line, once the window exists.
class Application::StatusLine : public StatusView {
public:
    void Show(const std::string& text) override {
        if (EditX* window = EditX::Find()) window->StatLab().Caption(text);
    }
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

Application::Application(const PlatformServices& platform)
    : platform_(platform),
      app_(platform.modelQuestion),
      wire_(std::make_unique<Wire>()),
      statusLine_(std::make_unique<StatusLine>()),
      mainWindowLink_(std::make_unique<MainWindowLink>()),
      shutDown_(std::make_unique<ShutDownLink>(*this)),
      drainTimer_(std::make_unique<ReceiveDrainTimer>(&context_)) {
    wire();
    windows_.Register(Program_Module::Window::Preferences, [] { return std::make_unique<PrefWin>(); });
    windows_.Register(Program_Module::Window::About, [] { return std::make_unique<About>(); });
    windows_.Register(Program_Module::Window::BankManager, [] { return std::make_unique<MBANK>(); });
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
    Outlets::MidiSetup.Set(&MIDI_IO::Link());
    Outlets::ReceiveWindow.Set(&M_REC::Link());

    using Program_Module::Window;
    windows_.Register(Window::MidiSetup, [] { return std::make_unique<MIDI_IO>(); });
    windows_.Register(Window::BankReceive, [] { return std::make_unique<M_REC>(); });
    windows_.Register(Window::BankTransmit, [] { return std::make_unique<M_TRN>(); });
    windows_.Register(Window::OsUpdate, [] { return std::make_unique<ADOSUP>(); });
    Random::Seed(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

Application::~Application() {
    Close();
    splash_.reset();
    EditX::Destroy();
    Menus::Destroy();
    TransWin::Destroy();
    MsgTr::Destroy();
    Debug::Destroy();
    // Nothing of the logic may reach into this object once it is gone.
    Outlets::ClearAll();
    MIDI_Module::Output().SetTimer({});
}

void Application::Start() {
    if (splash_) return;
    app_.Event_Open(platform_.dataFolder);
    SplashSchedule::Ticker& ticks = platform_.splashTicks ? *platform_.splashTicks : splashTimer_;
    splash_ = std::make_unique<Intr>(ticks);
    splash_->show();
}

EditX* Application::MainWindow() const { return EditX::Find(); }

void Application::Close() { app_.Event_Close(); }

void Application::Quit() {
    Close();
    // Only a running event loop is left; one that never ran would refuse every
    // modal window after the request.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}
