#pragma once
// The application object: builds the real services (the event-thread poster,
// RtMidi ports, the output queue's timers, the received-parameter drain timer,
// file dialogs, message boxes, menus, the data folder) and runs the start-up
// and shut-down of App. It is the MIDI layer's host for what has no window yet.
#include <QApplication>
#include <QTimer>
#include <functional>
#include <string>

#include "core/App.h"
#include "editor/QtMenuPresenter.h"
#include "files/QtFileDialogs.h"
#include "midi/MidiHost.h"
#include "midi/QtPoster.h"
#include "midi/RtMidiPortService.h"

// The drain of received parameters and program changes, 10 ms after the first
// arrival; an arrival while it is pending leaves it pending, so a steady stream
// still drains. It belongs to the application, not to a window.
class ReceiveDrainTimer : public QObject {
public:
    explicit ReceiveDrainTimer(QObject* parent = nullptr);
    void Start();
    bool Pending() const { return timer_.isActive(); }

private:
    QTimer timer_;
};

// "Select Zuziv Model" as a message box until the shell brings its own dialog.
class QtModelQuestion : public App::ModelAsker {
public:
    int SelectModel() override;
};

class QtApplication : public QApplication, public MidiHost {
public:
    QtApplication(int& argc, char** argv);
    ~QtApplication() override;

    // Runs the start-up; the main window is built after it.
    void Start();
    // The shut-down; also run when the event loop ends, whichever comes first.
    void Close();
    // Where the main window's status line is, once it exists.
    void SetStatusLine(std::function<void(const std::string&)> show) { statusLine_ = std::move(show); }

    // An exception escaping an event handler ends that event, not the application.
    bool notify(QObject* receiver, QEvent* event) override;

    void ShowEditorStatus(const std::string& text) override;
    void StartDrainTimer() override { drainTimer_.Start(); }
    void Notice(const std::string& text) override;

private:
    QtPoster poster_{this};
    RtMidiPortService ports_{poster_};
    ReceiveDrainTimer drainTimer_{this};
    QtFileDialogs dialogs_;
    QtFileNotices notices_;
    QtMenuPresenter menus_;
    QtModelQuestion modelQuestion_;
    App app_{modelQuestion_};
    std::function<void(const std::string&)> statusLine_;
};
