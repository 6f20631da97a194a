#pragma once
// The key picker "Split Point": a plain box holding the 128-key strip that sets
// a note-valued setting with a click. Each press sets the target at once (see
// KeyPicker); releasing the same key twice in a row closes it, and so does the
// main window's activation. While it exists Declaration_Module::Win_split is
// 1. A closed picker is gone: the accessor makes a new one.
#include <QWidget>

#include "keyboards/KeyPicker.h"

class GrandPiano_Cl;

class SplitW : public QWidget {
    Q_OBJECT
public:
    // The open picker, made hidden when there is none.
    static SplitW& Get();
    // The open picker, else null.
    static SplitW* Find();
    // Closes the open picker, if there is one.
    static void CloseIfOpen();
    // Destroys the open picker at once (the end of the run, tests).
    static void Destroy();

    ~SplitW() override;

    // Takes the target (a parameter index below 120, or 120 + a sequencer step),
    // the width for it, and shows the window where it was placed.
    void ShowMe(int target);

    GrandPiano_Cl& Strip() const { return *GrandPiano_Cl1; }
    int Target() const { return picker_.Target(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    SplitW();
    void GrandPiano_Cl1_KeyON(int key);
    void GrandPiano_Cl1_KeyOFF(int key);
    void GrandPiano_Cl1_ShowKey(int key);
    void Event_Close();

    GrandPiano_Cl* GrandPiano_Cl1;
    KeyPicker::Picker picker_;
};
