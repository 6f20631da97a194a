/*
 * Registers the Qt services with the logic's link points at Start and removes them in the
 * destructor, so the logic reaches windows, dialogs, menus and MIDI ports only while this object
 * exists. Close runs App's shut-down, both from aboutToQuit and from the destructor. notify turns
 * exceptions from event handlers into App's unhandled-exception event.
 */
#include "core/QtApplication.h"

#include <QMessageBox>
#include <QPushButton>
#include <exception>

#include "core/CoreLinks.h"
#include "core/ReceiveDrain.h"
#include "editor/CaptionMenus.h"
#include "files/FileLinks.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "params/ModuleNew.h"

namespace {
constexpr int DrainDelayMs = 10;
}

ReceiveDrainTimer::ReceiveDrainTimer(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setInterval(DrainDelayMs);
    // Single shot: each timeout runs the drain once.
    connect(&timer_, &QTimer::timeout, this, [] { ReceiveDrain::PArMIDITimer_Action(); });
}

void ReceiveDrainTimer::Start() {
    // A pending timer is not restarted, so a steady stream of arrivals cannot keep delaying the
    // drain.
    if (!timer_.isActive()) timer_.start();
}

int QtModelQuestion::SelectModel() {
    QMessageBox box;
    box.setWindowTitle("Select Zuziv Model");
    box.setText("Select Zuziv Model");
    const QPushButton* desktop = box.addButton("Desktop", QMessageBox::AcceptRole);
    box.addButton("Keyboard", QMessageBox::AcceptRole);
    box.exec();
    // Any outcome other than clicking Desktop, closing the box included, chooses the Keyboard
    // model.
    return box.clickedButton() == desktop ? ModuleNew::ModelDesktop : ModuleNew::ModelKeyboard;
}

QtApplication::QtApplication(int& argc, char** argv) : QApplication(argc, argv) {
    connect(this, &QCoreApplication::aboutToQuit, this, [this] { Close(); });
}

QtApplication::~QtApplication() {
    Close();
    // Nothing of the logic may call back into this object once it is gone.
    MIDI_OSX_Module::SetService(nullptr);
    MIDI_Module::SetHost(nullptr);
    Program_Module::SetLinks({});
    CaptionModule::SetMenuPresenter(nullptr);
    Files_Module::links = {};
}

void QtApplication::Start() {
    DrainOutputWithQtTimers(this);
    Files_Module::links.dialogs = &dialogs_;
    Files_Module::links.notices = &notices_;
    // Only the menus are set here. The other program links stay null, so they fall back to the
    // do-nothing defaults.
    Program_Module::SetLinks({.menus = &menus_});
    CaptionModule::SetMenuPresenter(&menus_);
    MIDI_Module::SetHost(this);
    MIDI_OSX_Module::SetService(&ports_);
    app_.Event_Open(QtDataFolder());
}

void QtApplication::Close() { app_.Event_Close(); }

bool QtApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        return app_.Event_UnhandledException(error.what());
    } catch (...) {
        return app_.Event_UnhandledException("");
    }
}

void QtApplication::ShowEditorStatus(const std::string& text) {
    if (statusLine_) statusLine_(text);
}

void QtApplication::Notice(const std::string& text) {
    QMessageBox box(QMessageBox::Information, QString(), QString::fromStdString(text));
    // Plain text, so each message is shown exactly as written.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
