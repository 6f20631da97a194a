#pragma once
// The note pop-up: one line in a small floating window at the centre of the
// screen, confirming an octave or velocity change of the computer keyboard. It
// closes one second after the last text it was given; the next text makes a new
// one. It never takes the keyboard focus, so the window being typed into keeps
// its keys.
#include <QTimer>
#include <QWidget>

#include "keyboards/KeyNotes.h"

class QLabel;

class NotePopup : public QWidget {
    Q_OBJECT
public:
    static constexpr int ShownMs = 1000;

    // The pop-up on show, made when there is none.
    static NotePopup& Get();
    // The pop-up on show, else null.
    static NotePopup* Find();
    static void Destroy();
    // What the computer keyboard shows its changes with.
    static PlayedNotes::NotePopupView& Link();

    ~NotePopup() override;

    // Shows the text in front and counts its second again.
    void ShowText(const QString& text);

    QLabel* Stat;
    QTimer Timer1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    NotePopup();
};
