#pragma once
// The virtual piano "V-Piano": a keyboard played with the mouse, a pitch wheel
// (back to the centre when let go) and a modulation wheel, and three boxes for
// the editor's MIDI channel, the note velocity and this keyboard's octave, each
// set with one pop-up slider. Notes played on the editor's channel by the
// instrument, the controller keyboard and the computer keyboard light its keys,
// from its first opening on, also while it is hidden. Closing it hides it.
#include <QWidget>

#include "midi/MidiOutlets.h"

class PianoKeyboard;
class SliderWheel;
class QLabel;
class QSlider;

class VirtualPianoWindow : public QWidget {
    Q_OBJECT
public:
    // Opens the window hidden: the keyboard starts at note 36.
    VirtualPianoWindow();
    ~VirtualPianoWindow() override;

    // The window once it was made, else null.
    static VirtualPianoWindow* Find();
    // What the MIDI input and the computer keyboard light: the window once made.
    static PianoLights& Lights();

    // Shows a note as a key pressed or released; keys outside the keyboard change nothing.
    void NoteON(int note);
    void NoteOFF(int note);
    void ResizeMe();

    // Which box the slider sets: 0 none, 1 channel, 2 velocity, 3 octave.
    enum Box { NoBox = 0, ChannelBox = 1, VelocityBox = 2, OctaveBox = 3 };
    // The box's mouse-up: the slider takes its range and value and shows.
    void Box_MouseUp(Box box);

    int Transp = 0;
    int Adj = NoBox;
    PianoKeyboard* GrandP;
    SliderWheel* ModC11;
    SliderWheel* WheelC11;
    QLabel* MIDIbox;
    QLabel* LabVol;
    QWidget* CTrans;
    QLabel* LabOct;
    QSlider* Slid;

signals:
    // The transparency button: the shared transparency pop-up for this window, slot 9.
    void TransparencyRequested(int slot);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Event_Activate();
    void GrandP_Key_ON(int key);
    void GrandP_Key_OFF(int key);
    void Slid_ValueChanged(int value);
    void Slid_MouseExit();
};
