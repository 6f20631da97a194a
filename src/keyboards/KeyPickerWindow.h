#pragma once
// The key picker "Split Point": a plain box holding the 128-key strip that sets
// a note-valued setting with a click. Each press sets the target at once (see
// KeyPicker); releasing the same key twice in a row closes it, and so does the
// main window's activation. While it exists SharedState::KeyPickerOpen is
// 1. A closed picker is gone: the accessor makes a new one.
#include <QWidget>

#include "keyboards/KeyPicker.h"

class KeyStrip;

class KeyPickerWindow : public QWidget {
    Q_OBJECT
public:
    // The open picker, made hidden when there is none.
    static KeyPickerWindow& Get();
    // The open picker, else null.
    static KeyPickerWindow* Find();
    // Closes the open picker, if there is one.
    static void CloseIfOpen();
    // Destroys the open picker at once (the end of the run, tests).
    static void Destroy();

    ~KeyPickerWindow() override;

    // Takes the target (a parameter index below 120, or 120 + a sequencer step),
    // the width for it, and shows the window where it was placed.
    void ShowMe(int target);

    KeyStrip& Strip() const { return *KeyStrip1; }
    int Target() const { return picker_.Target(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    KeyPickerWindow();
    void KeyStrip1_KeyON(int key);
    void KeyStrip1_KeyOFF(int key);
    void KeyStrip1_ShowKey(int key);
    void Event_Close();

    KeyStrip* KeyStrip1;
    KeyPicker::Picker picker_;
};
