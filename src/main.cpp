/*
 * Runs the editor: starts the application, opens the main window over one MIDI wire, sends status
 * text to its status label, then closes the application and unhooks the status line.
 */
#include "controls/QelLabel.h"
#include "core/QtApplication.h"
#include "shell/EditX.h"
#include "shell/MidiWire.h"

int main(int argc, char* argv[]) {
    QtApplication app(argc, argv);
    app.Start();
    MidiWire wire;
    EditX window(&wire);
    app.SetStatusLine([&window](const std::string& text) { window.StatLab().Caption(text); });
    window.show();
    const int result = app.exec();
    app.Close();
    app.SetStatusLine({});
    return result;
}
