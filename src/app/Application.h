#pragma once
// The one composition point: builds the editor's own services and wires every
// outlet, one at a time. main() hands it the real platform services (RtMidi
// ports, message windows, the model dialog, file dialogs, Qt menus, the data
// folder); tests hand it loopback ports, scripted askers and a tick of their
// own, and build the same editor in-process.
#include <QLockFile>
#include <QObject>
#include <future>
#include <memory>
#include <string>

#include "app/ComputerKeyboard.h"
#include "app/Lifecycle.h"
#include "app/ReceiveDrainTimer.h"
#include "app/WindowRegistry.h"
#include "banks/Snapshots.h"
#include "commands/DumpIntake.h"
#include "commands/ProgramSend.h"
#include "globals/GlobalSettings.h"
#include "keyboards/KeyPickerMenus.h"
#include "library/ProgramLibrary.h"
#include "phantom/OfflineBanks.h"
#include "sequencer/SequenceTemplates.h"
#include "shell/FloatingStatusWindow.h"
#include "shell/QtBrowser.h"
#include "shell/SplashWindow.h"
#include "shell/TraceWindow.h"

class Asker;
class MainWindow;
class MenuPresenter;
namespace MidiPorts {
class PortService;
}
namespace UserFiles {
class FileDialogProvider;
}

// What the platform gives the editor.
struct PlatformServices {
    MidiPorts::PortService& ports;
    Asker& messages;
    Lifecycle::ModelAsker& modelQuestion;
    UserFiles::FileDialogProvider& dialogs;
    MenuPresenter& menus;
    // Where the settings and banks live, ending with its separator.
    std::string dataFolder;
    // The splash window's tick; null for a 400 ms timer.
    SplashSchedule::Ticker* splashTicks = nullptr;
};

class Application {
public:
    // Wires every outlet; nothing runs yet.
    explicit Application(const PlatformServices& platform);
    // Shuts down if that has not happened, closes the windows and unwires every outlet.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The data folder's lock file: held by the editor that uses the folder.
    static constexpr const char* LockFileName = "zuziv-editor.lock";

    // The start-up (with the model question on a first start), then the
    // splash, whose schedule makes the category menu and shows the main window.
    // When another editor holds the data folder the user is asked first: false
    // when the answer was to quit (nothing was started or written); going on
    // makes a run that writes nothing in the folder.
    bool Start();
    // The shut-down, once however it is asked for.
    void Close();
    // The shut-down, then the event loop is left: the yes to the exit
    // question, SIGTERM and SIGINT.
    void Quit();
    // An exception that escaped an event handler ends that event only.
    bool Event_UnhandledException(const char* what) { return app_.Event_UnhandledException(what); }

    // Null until the splash showed it (or MainWindow::Get made it).
    MainWindow* ShownMainWindow() const;
    // Null before Start.
    SplashWindow* Splash() const { return splash_.get(); }
    WindowRegistry& Windows() { return windows_; }

private:
    class Wire;
    class StatusLine;
    class MainWindowLink;
    class ShutDownLink;
    class PickerSound;
    class SequencerLink;
    class AfterFirstPaint;

    void wire();
    // False when another editor holds the data folder and the user chose to quit.
    bool takeDataFolder();

    const PlatformServices platform_;
    QLockFile folderLock_;
    QObject context_;  // the event-thread home of the timers
    Lifecycle app_;
    WindowRegistry windows_;
    KeyPickerMenus valueMenus_;
    ProgramDumpIntake programDumps_;
    ProgramChangeIntake programChanges_;
    FileProgramCommands filePrograms_;
    GlobalDumpIntake globalDump_;
    GlobalParameterIntake globalParameters_;
    SequenceTemplates::TemplateList templates_;
    ProgramLibrary::LibraryFiles library_;
    OfflineBanks::OfflineSource offlineBanks_;
    OfflineBanks::OfflineFiles offlineBankFiles_;
    Snapshots::SnapshotFiles snapshots_;
    TraceWindowLink trace_;
    QtBrowser browser_;
    FloatingStatusLink floatingStatus_;
    QtTicker splashTimer_;
    std::unique_ptr<Wire> wire_;
    std::unique_ptr<StatusLine> statusLine_;
    std::unique_ptr<MainWindowLink> mainWindowLink_;
    std::unique_ptr<ShutDownLink> shutDown_;
    std::unique_ptr<PickerSound> pickerSound_;
    std::unique_ptr<SequencerLink> sequencer_;
    ComputerKeyboard keyboard_;
    std::unique_ptr<ReceiveDrainTimer> drainTimer_;
    std::unique_ptr<SplashWindow> splash_;
    std::unique_ptr<AfterFirstPaint> afterFirstPaint_;
    // The start's font thread (see Start).
    std::future<void> fontThread_;
};
