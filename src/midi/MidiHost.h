#pragma once
// What the MIDI layer needs of windows and modules that live elsewhere: the
// virtual piano, the status texts, the drain timer and
// the notices. The application wires a real one at start-up; every default
// here does nothing, so the layer runs alone in tests.
#include <string>

class MidiHost {
public:
    virtual ~MidiHost() = default;

    // True once the virtual piano window has been opened.
    virtual bool PianoOpened() const { return false; }
    virtual void PianoNoteOn(int /*note*/) {}
    virtual void PianoNoteOff(int /*note*/) {}
    // The main window's status line.
    virtual void ShowEditorStatus(const std::string& /*text*/) {}
    // The MIDI Setup window's status text; reaching it creates the window hidden.
    virtual void ShowSetupStatus(const std::string& /*text*/) {}
    virtual void ShowSetupWindow() {}
    // Starts the 10 ms one-shot timer that drains the received parameters.
    virtual void StartDrainTimer() {}
    // A message for the user ("Couldn't create a MIDI Client...").
    virtual void Notice(const std::string& /*text*/) {}
};
