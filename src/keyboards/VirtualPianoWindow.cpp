/*
 * Builds the V-Piano window from a PianoKeyboard, two SliderWheel controls, three value boxes, a
 * transparency button and one shared hidden QSlider. Keyboard presses go through VirtualPiano,
 * which sends the MIDI and returns the status text. Notes played elsewhere arrive through Lights
 * and are shown shifted by Transp. Clicking a box points the shared slider at that box's value,
 * and Slid_ValueChanged writes the value back according to Adj.
 */
#include "keyboards/VirtualPianoWindow.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadialGradient>
#include <QSlider>
#include <functional>

#include "controls/ControlFaces.h"
#include "controls/SliderWheel.h"
#include "keyboards/NoteVelocity.h"
#include "keyboards/PianoKeyboard.h"
#include "keyboards/VirtualPiano.h"
#include "midi/Channel.h"

namespace {
// The window, set at the end of its constructor and cleared in its destructor; WindowLights reads
// it.
VirtualPianoWindow* madePiano = nullptr;

// Passed with TransparencyRequested when the round button is pressed.
constexpr int TransparencySlot = 9;
constexpr int StartWidth = 900;
constexpr int FixedHeight = 120;
constexpr int NarrowestWidth = 200;
constexpr int WidestWidth = 1480;
// The keyboard leaves this much of the window's width to the wheels and the boxes.
constexpr int BesideKeyboard = 146;
const QColor Ground(41, 41, 41);
const QColor BoxText(166, 166, 255);
constexpr int BoxTextSize = 12;

// The lights follow the window from its first opening on, shown or hidden.
class WindowLights : public PianoLights {
public:
    // True from the end of the constructor until the window is destroyed, whether it is shown or
    // not.
    bool PianoOpened() const override { return madePiano != nullptr; }
    void PianoNoteOn(int note) override {
        // Hands on the raw note; NoteON subtracts Transp to find the key.
        if (madePiano) madePiano->NoteON(note);
    }
    void PianoNoteOff(int note) override {
        if (madePiano) madePiano->NoteOFF(note);
    }
};

// The round transparency button.
class RoundButton : public QWidget {
public:
    RoundButton(QWidget* parent, std::function<void()> pressed) : QWidget(parent), pressed_(std::move(pressed)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Inset so that the 1-pixel ring stays inside the widget.
        const QRectF ring = QRectF(rect()).adjusted(1.5, 2, -1.5, -1);
        QRadialGradient shade(ring.center() - QPointF(2, 3), ring.width());
        shade.setColorAt(0, QColor(0x7c, 0x84, 0x8e));
        shade.setColorAt(1, QColor(0x2a, 0x2e, 0x34));
        painter.setPen(QPen(QColor(0x10, 0x12, 0x14), 1));
        painter.setBrush(shade);
        painter.drawEllipse(ring);
        // Half of the inner disc clear, half filled: see-through.
        const QRectF inner = ring.adjusted(4, 4, -4, -4);
        painter.setPen(QPen(QColor(0xd8, 0xe4, 0xee), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(inner);
        painter.setBrush(QColor(0xd8, 0xe4, 0xee));
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock, so 90 to
        // 270 degrees fills the left half.
        painter.drawPie(inner, 90 * 16, 180 * 16);
    }
    void mousePressEvent(QMouseEvent*) override { pressed_(); }

private:
    std::function<void()> pressed_;
};

// Builds one clickable value box; the window's event filter, installed on each box later, handles
// its click.
QLabel* MakeBox(QWidget* parent, const QRect& place, const char* tip) {
    auto* box = new QLabel(parent);
    box->setGeometry(place);
    box->setToolTip(QString::fromLatin1(tip));
    QPalette colours = box->palette();
    colours.setColor(QPalette::WindowText, BoxText);
    box->setPalette(colours);
    box->setFont(ControlFaces::TextFont(BoxTextSize));
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    box->setCursor(Qt::PointingHandCursor);
    return box;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }
}

PianoLights& VirtualPianoWindow::Lights() {
    static WindowLights lights;
    return lights;
}

VirtualPianoWindow* VirtualPianoWindow::Find() { return madePiano; }

VirtualPianoWindow::VirtualPianoWindow()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint) {
    setWindowTitle("V-Piano");
    setMinimumSize(NarrowestWidth, FixedHeight);
    setMaximumSize(WidestWidth, FixedHeight);
    resize(StartWidth, FixedHeight);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, Ground);
    setPalette(ground);
    setAutoFillBackground(true);

    GrandP = new PianoKeyboard(this);
    // A width of 744 holds 72 keys; ResizeMe later sets the width from the window's.
    GrandP->setGeometry(70, 11, 744, 108);
    GrandP->Backcolor = Ground;
    GrandP->DragMe = true;
    // With NoFocus the keyboard control never takes typed keys away from the window.
    GrandP->setFocusPolicy(Qt::NoFocus);
    connect(GrandP, &PianoKeyboard::Key_ON, this, &VirtualPianoWindow::GrandP_Key_ON);
    connect(GrandP, &PianoKeyboard::Key_OFF, this, &VirtualPianoWindow::GrandP_Key_OFF);

    ModC11 = new SliderWheel(this);
    // The slider drives modulation (controller 1) over 0-127.
    ModC11->CntType = SliderWheel::SliderType;
    ModC11->Min = 0;
    ModC11->Max = 127;
    ModC11->move(39, 13);
    ModC11->Open();
    connect(ModC11, &SliderWheel::ValueChanged, this,
            [this] { GrandP->SetParamerStat(Text(VirtualPiano::Modulation(ModC11->Value))); });

    WheelC11 = new SliderWheel(this);
    WheelC11->CntType = SliderWheel::WheelType;
    WheelC11->Min = 0;
    WheelC11->Max = 127;
    WheelC11->move(11, 13);
    WheelC11->Open();
    connect(WheelC11, &SliderWheel::ValueChanged, this,
            [this] { GrandP->SetParamerStat(Text(VirtualPiano::Pitch(WheelC11->Value))); });
    // The pitch wheel springs back to its centre.
    connect(WheelC11, &SliderWheel::MouseUp, this, [this] {
        // Sets the wheel to 64 and then sends the centre bend explicitly.
        WheelC11->SetValue(VirtualPiano::PitchCentre);
        VirtualPiano::PitchReleased();
    });

    MIDIbox = MakeBox(this, {822, 40, 51, 13}, "MIDI Channel");
    LabVol = MakeBox(this, {822, 64, 53, 13}, "Piano Note Velocity");
    CTrans = new RoundButton(this, [this] { emit TransparencyRequested(TransparencySlot); });
    CTrans->setGeometry(856, 10, 17, 18);
    CTrans->setToolTip("Window Transparency");
    LabOct = MakeBox(this, {822, 85, 53, 13}, "Keyboard Octave");
    // Clicks on these three boxes reach eventFilter, which maps each box to its Box value.
    for (QLabel* box : {MIDIbox, LabVol, LabOct}) box->installEventFilter(this);

    Slid = new QSlider(Qt::Vertical, this);
    Slid->setGeometry(870, 30, 30, 82);
    Slid->setRange(0, 100);
    Slid->setValue(0);
    Slid->setSingleStep(1);
    Slid->setPageStep(20);
    Slid->setTracking(true);
    // Hidden until a box is clicked, and hidden again when the pointer leaves it.
    Slid->hide();
    // Lets eventFilter see the pointer leaving the slider.
    Slid->installEventFilter(this);
    connect(Slid, &QSlider::valueChanged, this, &VirtualPianoWindow::Slid_ValueChanged);

    // The opening, once per run.
    Transp = VirtualPiano::StartTransp;
    LabOct->setText(Text(VirtualPiano::OctaveText(Transp)));
    MIDIbox->setText(Text(VirtualPiano::ChannelText()));
    LabVol->setText(Text(VirtualPiano::VelocityText()));
    // Set last, so Lights reaches the window only once it is fully built.
    madePiano = this;
}

VirtualPianoWindow::~VirtualPianoWindow() {
    if (madePiano == this) madePiano = nullptr;
}

// Example: note 60 with Transp 36 lights key 24. A note below Transp gives a negative key, which
// PaintKeyDN ignores.
void VirtualPianoWindow::NoteON(int note) { GrandP->PaintKeyDN(note - Transp); }

void VirtualPianoWindow::NoteOFF(int note) { GrandP->PaintKeyUP(note - Transp); }

void VirtualPianoWindow::GrandP_Key_ON(int key) {
    // Nothing is written when the note lies outside 0-127.
    if (const auto status = VirtualPiano::KeyOn(key, Transp)) GrandP->SetParamerStat(Text(*status));
}

void VirtualPianoWindow::GrandP_Key_OFF(int key) { VirtualPiano::KeyOff(key, Transp); }

void VirtualPianoWindow::Box_MouseUp(Box box) {
    struct Range {
        int min, max, value;
    };
    // The ranges are channel 0-15 (shown as 1-16), velocity 0-127, and octave 0-6 taken from
    // Transp in whole octaves.
    const Range range = box == ChannelBox    ? Range{0, 15, PlayedNotes::MidiChannel}
                        : box == VelocityBox ? Range{0, 127, PlayedNotes::Velocity}
                                             : Range{0, 6, Transp / 12};
    // With no box chosen, the changes the set-up makes change nothing.
    Adj = NoBox;
    // Example: after a velocity edit at 100, choosing the channel box clamps the slider to 15 and
    // fires valueChanged. With Adj at NoBox, that 15 is not written into the velocity.
    Slid->setRange(range.min, range.max);
    Slid->setValue(range.value);
    // Set only once the slider holds this box's value, so the next change goes to this box.
    Adj = box;
    Slid->show();
    Slid->raise();
}

void VirtualPianoWindow::Slid_ValueChanged(int value) {
    switch (Adj) {
    case ChannelBox:
        PlayedNotes::MidiChannel = value;
        MIDIbox->setText(Text(VirtualPiano::ChannelText()));
        break;
    case VelocityBox:
        PlayedNotes::Velocity = value;
        LabVol->setText(Text(VirtualPiano::VelocityText()));
        break;
    case OctaveBox:
        // Example: 4 gives Transp 48 and " Oct + 4", and key 12 then plays note 60.
        Transp = value * 12;
        LabOct->setText(Text(VirtualPiano::OctaveText(Transp)));
        break;
    default: break;
    }
}

void VirtualPianoWindow::Slid_MouseExit() {
    Slid->hide();
    // Gives the keyboard focus back to the window once the slider is gone.
    setFocus();
}

void VirtualPianoWindow::ResizeMe() {
    // Example: at width 900 the keyboard gets 754 and ends at 824. The boxes move to 830, the
    // button to 874 and the slider to 878.
    GrandP->resize(width() - BesideKeyboard, GrandP->height());
    const int right = GrandP->x() + GrandP->width();
    CTrans->move(right + 50, CTrans->y());
    for (QLabel* box : {MIDIbox, LabOct, LabVol}) box->move(right + 6, box->y());
    Slid->move(right + 54, Slid->y());
}

void VirtualPianoWindow::Event_Activate() {
    // Channel and velocity are globals in PlayedNotes, so both are read again on each activation.
    LabVol->setText(Text(VirtualPiano::VelocityText()));
    MIDIbox->setText(Text(VirtualPiano::ChannelText()));
    setFocus();
}

bool VirtualPianoWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Slid && event->type() == QEvent::Leave) {
        Slid_MouseExit();
        // Returning false lets the slider still receive its own leave event.
        return false;
    }
    // Any watched object other than the three boxes falls through to the base filter.
    const Box box = watched == MIDIbox ? ChannelBox : watched == LabVol ? VelocityBox : watched == LabOct ? OctaveBox : NoBox;
    if (box == NoBox) return QWidget::eventFilter(watched, event);
    // The press is taken so that the release follows.
    if (event->type() == QEvent::MouseButtonPress) return true;
    if (event->type() == QEvent::MouseButtonRelease) {
        Box_MouseUp(box);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void VirtualPianoWindow::changeEvent(QEvent* event) {
    // Only gaining activation refreshes the boxes, not losing it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
    QWidget::changeEvent(event);
}

// The typed key has played its note already (the application's key filter).
void VirtualPianoWindow::keyPressEvent(QKeyEvent* event) { event->accept(); }

void VirtualPianoWindow::resizeEvent(QResizeEvent* event) {
    // Base handling runs first, then the children follow the new width.
    QWidget::resizeEvent(event);
    ResizeMe();
}
