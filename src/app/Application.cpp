#include "app/Application.h"

#include <QEvent>
#include <QTimer>
#include <chrono>

#include "controls/QelLabel.h"
#include "core/Asker.h"
#include "core/Random.h"
#include "core/StatusView.h"
#include "editor/EditACon.h"
#include "editor/MenuModel.h"
#include "files/FileLinks.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiOutlets.h"
#include "midi/PortService.h"
#include "midi/QtPoster.h"
#include "params/ModuleNew.h"
#include "shell/EditX.h"

// The routing's NRPNs go out through the MIDI layer, on the editor's channel.
class Application::Wire : public ModuleNew::NrpnSink {
public:
    void Send_NRPN(int parameter, int value) override { MIDI_Module::Send_NRPN(parameter, value); }
};

// The main window's status line, once the window exists.
class Application::StatusLine : public StatusView {
public:
    explicit StatusLine(const Application& application) : application_(application) {}
    void Show(const std::string& text) override {
        if (EditX* window = application_.MainWindow()) window->StatLab().Caption(text);
    }

private:
    const Application& application_;
};

Application::Application(const PlatformServices& platform)
    : platform_(platform),
      app_(platform.modelQuestion),
      wire_(std::make_unique<Wire>()),
      statusLine_(std::make_unique<StatusLine>(*this)),
      drainTimer_(std::make_unique<ReceiveDrainTimer>(&context_)) {
    wire();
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
    Outlets::OfflineBanks.Set(&offlineBanks_);
    Outlets::OfflineBankFiles.Set(&offlineBankFiles_);
    Outlets::FilePrograms.Set(&filePrograms_);
    Outlets::Wire.Set(wire_.get());
    Outlets::ValueMenus.Set(&valueMenus_);
    Outlets::Windows.Set(&windows_);
    Random::Seed(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

Application::~Application() {
    Close();
    afterFirstPaint_.reset();
    mainWindow_.reset();
    // Nothing of the logic may reach into this object once it is gone.
    Outlets::ClearAll();
    MIDI_Module::Output().SetTimer({});
}

// Opens the ports the platform put off once the main window has been painted,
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

void Application::Start() {
    app_.Event_Open(platform_.dataFolder);
    mainWindow_ = std::make_unique<EditX>();
    afterFirstPaint_ = std::make_unique<AfterFirstPaint>(platform_.ports, mainWindow_->EA());
}

void Application::Close() { app_.Event_Close(); }
