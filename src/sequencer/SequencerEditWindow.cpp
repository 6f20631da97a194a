/*
 * Edits the Steps values of one sequencer track through sliders, step buttons, value labels, a
 * piano keyboard, octave bars, transpose arrows and a key offset. ShowMe loads the track's values
 * with GO_NOT_ set, so they are shown but not sent back. After that, every change goes through
 * ChangeStepVal, which limits the value to StepMax, moves the key shown on the keyboard, repaints,
 * updates the slider without its signal and sends ChangeStep. Cur_Pos_ is the selected step; typed
 * notes fill it and then advance it. Closing resets the window through Clear.
 */
#include "sequencer/SequencerEditWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <algorithm>
#include <functional>

#include "editor/ValueCaptions.h"
#include "keyboards/KeyNotes.h"
#include "keyboards/PianoKeyboard.h"
#include "keyboards/TypedKeys.h"
#include "sequencer/SequencerTrackGeometry.h"
#include "sequencer/StepFunctions.h"

namespace {
SequencerEditWindow* instance = nullptr;
const QColor Background(46, 51, 53);
const QColor Grey(128, 128, 128);

// Steps are 45 pixels apart, with 7 more after each group of four; step 5 sits at 67 + 225 + 7 =
// 299.
int Left(int i) { return 67 + 45 * i + 7 * (i / 4); }

QFont Arial(int points) {
    QFont font("Arial");
    font.setPixelSize(points);
    return font;
}

// A canvas drawn and pressed through the window's functions.
class Canvas : public QWidget {
public:
    using Paint = std::function<void(QPainter&, const Canvas&)>;
    using Press = std::function<void(bool down)>;
    Canvas(QWidget* parent, QRect bounds, Paint paint, Press press = {})
        : QWidget(parent), paint_(std::move(paint)), press_(std::move(press)) {
        setGeometry(bounds);
    }
    // True between a press and the release; the octave buttons paint from it.
    bool down = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paint_(painter, *this);
    }
    // A canvas made without a press handler ignores clicks, and its down flag stays false.
    void mousePressEvent(QMouseEvent*) override {
        if (!press_) return;
        down = true;
        press_(true);
        update();
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        if (!press_) return;
        down = false;
        press_(false);
        update();
    }

private:
    Paint paint_;
    Press press_;
};

void Line(QPainter& painter, const QColor& color, int x1, int y1, int x2, int y2) {
    painter.setPen(color);
    painter.drawLine(x1, y1, x2, y2);
}

// Raised or pressed step button, labelled with the step's note.
void PaintStepButton(QPainter& painter, int w, int h, bool pressed, int value) {
    const QColor light(61, 145, 237), dark(14, 77, 145);
    const QColor first = pressed ? dark : light, second = pressed ? light : dark;
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, w - 1, h - 1);
    Line(painter, first, 1, 1, w - 2, 1);
    Line(painter, first, 1, 1, 1, h - 3);
    Line(painter, second, w - 3, 1, w - 3, h - 3);
    Line(painter, second, 1, h - 3, w - 3, h - 3);
    painter.fillRect(2, 2, w - 5, h - 5, pressed ? QColor(4, 26, 49) : QColor(7, 39, 75));
    painter.setPen(pressed ? QColor(Qt::white) : QColor(4, 200, 166));
    painter.setFont(Arial(11));
    painter.drawText(pressed ? 10 : 9, pressed ? 14 : 13,
                     QString::fromStdString(SequencerTrack::LabelText(value, true)));
}
}

SequencerEditWindow::SequencerEditWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint) {
    instance = this;
    setWindowTitle("Sequencer Edit");
    setFixedSize(870, 396);
    for (int i = 0; i < Steps; ++i) {
        const auto at = static_cast<std::size_t>(i);
        auto* slider = new QSlider(Qt::Vertical, this);
        slider->setGeometry(Left(i), 21, 32, 153);
        slider->setRange(0, 127);
        slider->setValue(0);
        slider->setSingleStep(1);
        slider->setPageStep(24);
        slider->setTracking(true);
        // The top of the slider is the highest value.
        connect(slider, &QSlider::valueChanged, this, [this, i](int value) {
            ChangeStepNo(i);
            ChangeStepVal(i, value);
        });
        Slid_[at] = slider;
        ButS_[at] = new Canvas(
            this, {Left(i), 186, 40, 19},
            [this, i](QPainter& painter, const Canvas& canvas) {
                // A step button paints pressed while its step is the selected one.
                PaintStepButton(painter, canvas.width(), canvas.height(), i == Cur_Pos_,
                                StepVal_[static_cast<std::size_t>(i)]);
            },
            [this, i](bool down) {
                if (down) ChangeStepNo(i);
            });
        ButN_[at] = new Canvas(this, {Left(i), 206, 40, 19}, [this, at](QPainter& painter, const Canvas&) {
            painter.setPen(Qt::white);
            painter.setFont(Arial(10));
            painter.drawText(10, 14, QString::number(StepVal_[at]));
        });
    }
    // Makes the painters for both bars; each draws seven octave labels starting at 12 * transp_.
    // With transp_ at 1 the numbers are 12, 24 up to 84, at x = 20 + 125 * o.
    const auto octaveLabels = [this](bool names) {
        return [this, names](QPainter& painter, const Canvas&) {
            painter.setPen(Qt::white);
            painter.setFont(Arial(12));
            for (int o = 0; o <= 6; ++o) {
                const int note = 12 * transp_ + 12 * o;
                painter.drawText(20 + 125 * o, 10,
                                 names ? QString::fromStdString(ValueCaptions::KeyListCol(note)) : QString::number(note));
            }
        };
    };
    KBar_ = new Canvas(this, {33, 234, 802, 16}, octaveLabels(true));
    NBar_ = new Canvas(this, {33, 343, 802, 16}, octaveLabels(false));
    GrandP_ = new PianoKeyboard(this);
    GrandP_->setGeometry(57, 250, 754, 92);
    GrandP_->Backcolor = QColor(41, 41, 41);
    GrandP_->DragMe = false;
    connect(GrandP_, &PianoKeyboard::Key_ON, this, &SequencerEditWindow::GrandP_Key_ON);
    for (int b = 0; b < 2; ++b) {
        // The left button (b 0) lowers the octave shift and the right one raises it.
        ButO_[static_cast<std::size_t>(b)] = new Canvas(
            this, {b == 0 ? 33 : 815, 252, 20, 90},
            [](QPainter& painter, const Canvas& canvas) {
                const int w = canvas.width(), h = canvas.height();
                const QColor topLeft = canvas.down ? QColor(Qt::black) : Grey;
                const QColor bottomRight = canvas.down ? Grey : QColor(Qt::black);
                Line(painter, topLeft, 0, 0, w, 0);
                Line(painter, topLeft, 0, 0, 0, h);
                Line(painter, bottomRight, w - 1, 0, w - 1, h - 1);
                Line(painter, bottomRight, 0, h - 1, w, h - 1);
            },
            [this, b](bool down) {
                if (down) ChangeTrans(b == 0 ? -1 : 1);
            });
    }
    // This order matches TransposeButton: +1, -1, +12, -12.
    const std::array<int, 4> amounts = {1, -1, 12, -12};
    for (std::size_t k = 0; k < trans_.size(); ++k) {
        auto* arrow = new QToolButton(this);
        arrow->setArrowType(amounts[k] > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setGeometry(k < 2 ? 814 : 833, amounts[k] > 0 ? 115 : 127, 13, 11);
        connect(arrow, &QToolButton::clicked, this, [this, amount = amounts[k]] { Transpose(amount); });
        trans_[k] = arrow;
    }
    auto* offsetLabel = new QLabel("Key offset:", this);
    offsetLabel->setGeometry(33, 369, 66, 20);
    offsetLabel->setFont(Arial(11));
    offsetLabel->setStyleSheet("color: rgb(192,192,192);");
    OfsKey_ = new QComboBox(this);
    // Typed letters are notes here, never a search in the list.
    OfsKey_->setFocusPolicy(Qt::NoFocus);
    OfsKey_->setGeometry(99, 368, 72, 20);
    OfsKey_->addItems({"-4 Oct", "-3 Oct", "-2 Oct", "-1 Oct", "NONE", "+1 Oct", "+2 Oct", "+3 Oct", "+4 Oct"});
    OfsKey_->setCurrentIndex(4);
    // Index 4 ("NONE") gives an offset of 0 and index 0 gives -4.
    connect(OfsKey_, &QComboBox::currentIndexChanged, this, [this](int index) { KeyOffset_ = index - 4; });
    ok_ = new QPushButton("OK", this);
    ok_->setGeometry(755, 368, 80, 20);
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);
}

SequencerEditWindow::~SequencerEditWindow() {
    if (instance == this) instance = nullptr;
}

SequencerEditWindow* SequencerEditWindow::Find() { return instance; }

int SequencerEditWindow::Position(int step) const { return 127 - Slid_[static_cast<std::size_t>(step)]->value(); }

QToolButton& SequencerEditWindow::TransposeButton(int amount) {
    // Any amount other than 1, -1 or 12 answers the -12 button.
    switch (amount) {
    case 1: return *trans_[0];
    case -1: return *trans_[1];
    case 12: return *trans_[2];
    default: return *trans_[3];
    }
}

void SequencerEditWindow::ShowMe(int id, int track) {
    // A track outside 0 to TrackCount - 1 leaves the window as it is.
    if (track < 0 || track >= StepFunctions::TrackCount) return;
    GO_NOT_ = true;
    SeqN_ = track;
    L_ID_ = id;
    ChangeStepNo(0);
    // Step s of the track is step StepsPerTrack * track + s of the whole sequence.
    for (int s = 0; s < Steps; ++s) ChangeStepVal(s, StepFunctions::StepValue(StepFunctions::StepsPerTrack * track + s));
    GO_NOT_ = false;
    show();
    raise();
    activateWindow();
}

void SequencerEditWindow::ChangeStepVal(int step, int value) {
    // Values outside 0 to 127 are dropped, not clamped; values in range are then limited to the
    // step's StepMax.
    if (step < 0 || step >= Steps || value < 0 || value > 127) return;
    const auto at = static_cast<std::size_t>(step);
    const int stepIndex = StepFunctions::StepsPerTrack * SeqN_ + step;
    value = std::min(value, StepFunctions::StepMax(stepIndex));
    // The keyboard shows half the value as a key; a value of 120 lights key 60 after the old key
    // is released.
    GrandP_->PaintKeyUP(StepVal_[at] / 2);
    GrandP_->PaintKeyDN(value / 2);
    StepVal_[at] = value;
    ButS_[at]->update();
    ButN_[at]->update();
    {
        // Blocking the slider keeps setValue from calling back into its handler and running this
        // again.
        const QSignalBlocker quiet(Slid_[at]);
        Slid_[at]->setValue(value);
    }
    // GO_NOT_ keeps values being loaded or cleared from going back out to the sequencer.
    if (!GO_NOT_) StepFunctions::ChangeStep(stepIndex, value);
}

void SequencerEditWindow::ChangeStepNo(int step) {
    // Choosing the step already selected repaints nothing.
    if (step < 0 || step >= Steps || step == Cur_Pos_) return;
    const int old = Cur_Pos_;
    Cur_Pos_ = step;
    ButS_[static_cast<std::size_t>(old)]->update();
    ButS_[static_cast<std::size_t>(step)]->update();
}

void SequencerEditWindow::ChangeTrans(int delta) {
    // The shift is kept between 0 and Octaves.
    transp_ = std::clamp(transp_ + delta, 0, Octaves);
    KBar_->update();
    NBar_->update();
}

void SequencerEditWindow::Transpose(int amount) {
    // The whole track moves only when its highest or lowest value allows it. With a highest value
    // of 120, +12 gives 132, which is not below 125, so nothing moves. Steps still go through
    // ChangeStepVal, so StepMax can hold single steps back.
    const auto [low, high] = std::minmax_element(StepVal_.begin(), StepVal_.end());
    bool go = false;
    // The arrows stop short of the reset and rest values at the top.
    switch (amount) {
    case 1: go = *high < 125; break;
    case -1: go = *low > 0; break;
    case 12: go = *high + 12 < 125; break;
    case -12: go = *low > 12; break;
    default: return;
    }
    if (!go) return;
    for (int s = 0; s < Steps; ++s) ChangeStepVal(s, StepVal_[static_cast<std::size_t>(s)] + amount);
}

void SequencerEditWindow::GrandP_Key_ON(int key) {
    // Key 5 with transp_ at 2 is note 29, stored as 58; a note above 127 is ignored.
    const int note = key + 12 * transp_;
    if (note <= 127) ChangeStepVal(Cur_Pos_, 2 * note);
}

void SequencerEditWindow::ChangeByKey(int key) {
    // Key 60 with an offset of -1 stores 96; a result out of range is dropped, but the selection
    // still advances, from the last step back to step 0.
    ChangeStepVal(Cur_Pos_, (key + 12 * KeyOffset_) * 2);
    ChangeStepNo((Cur_Pos_ + 1) % Steps);
}

void SequencerEditWindow::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Keys that are not notes go to TypedKeys; a held note key's repeats are ignored.
    const int semitone = text.isEmpty() ? -1 : PlayedNotes::SemitoneOf(text.at(0).unicode());
    if (semitone < 0) {
        TypedKeys::Pressed(*event);
        return;
    }
    if (!event->isAutoRepeat()) ChangeByKey(semitone + PlayedNotes::octave);
}

void SequencerEditWindow::keyReleaseEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Releases go to TypedKeys only for keys that are not notes, as presses do.
    if (text.isEmpty() || PlayedNotes::SemitoneOf(text.at(0).unicode()) < 0) TypedKeys::Released(*event);
}

void SequencerEditWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Background);
    painter.setFont(Arial(12));
    painter.setPen(QColor(204, 148, 30));
    painter.drawText(210, 380, "To change Sequencer Step values select a step and press keys on your keyboard.");
    painter.setPen(Qt::white);
    // One-digit numbers are shifted further right than two-digit ones so that the labels line up.
    for (int i = 0; i < Steps; ++i) painter.drawText(Left(i) + (i < 9 ? 7 : 4), 20, QString("%1.").arg(i + 1));
    painter.setFont(Arial(10));
    painter.drawText(813, 105, "Xpose:");
}

// The registry keeps the window; what a new window would start with is set here.
void SequencerEditWindow::closeEvent(QCloseEvent* event) {
    Clear();
    QWidget::closeEvent(event);
}

void SequencerEditWindow::Clear() {
    // GO_NOT_ keeps the zeros from being sent, and all 128 keyboard keys are released.
    GO_NOT_ = true;
    for (int s = 0; s < Steps; ++s) ChangeStepVal(s, 0);
    for (int key = 0; key < 128; ++key) GrandP_->PaintKeyUP(key);
    GO_NOT_ = false;
    transp_ = 0;
    ChangeStepNo(0);
    // Setting index 4 also brings KeyOffset_ back to 0 through the combo's signal.
    OfsKey_->setCurrentIndex(4);
    KBar_->update();
    NBar_->update();
}
