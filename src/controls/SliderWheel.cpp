/*
 * Implements the value control. Open resets the value and size and applies the range. Dragged
 * types, slider and wheel, map a mouse drag through Range to a value. Stepped types move by one
 * per arrow key, or by the preference's step per wheel turn, through Increment. mValue holds the
 * last drawn value, so a repaint happens only when the shown value changes.
 */
#include "controls/SliderWheel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "controls/ControlFaces.h"
#include "controls/ControlMath.h"

using namespace ControlFaces;

// Strong focus lets the arrow keys reach the control.
SliderWheel::SliderWheel(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

bool SliderWheel::Stepped() const {
    return (CntType >= 1 && CntType <= 4) || (CntType >= 10 && CntType <= 13) || (CntType >= 20 && CntType <= 23);
}

void SliderWheel::Open() {
    // -99 is never a drawn value, so the next SetValue always repaints.
    mValue = -99;
    Value = Min;
    if (Dragged()) resize(TrackWidth, TrackHeight);
    SetMinMax(Min, Max);
}

void SliderWheel::SetMinMax(int min, int max) {
    Min = min;
    Max = max;
    if (!Dragged()) return;
    Range = ControlMath::WheelRange(Min, Max, height(), ThumbHeight);
    // The wheel starts at its centre value 64 once its range is known.
    if (CntType == WheelType) SetValue(64);
}

void SliderWheel::SetValue(int v) {
    Value = v;
    // Negative values are stored but never drawn, and only types 4, 30 and 31 repaint.
    if (v >= 0 && v != mValue && Drawn()) {
        mValue = v;
        update();
    }
}

void SliderWheel::Increment(int delta) {
    const int n = Value + delta;
    // A step that leaves Min..Max, or lands on the last drawn value, is ignored.
    if (n < Min || n > Max || n == mValue) return;
    Value = n;
    emit ValueChanged();
    // Non-stepped types keep the new Value without a redraw.
    if (Stepped()) SetValue(Value);
}

int SliderWheel::ThumbTop() const { return ControlMath::WheelThumbTop(Value, Max, Range); }

void SliderWheel::paintEvent(QPaintEvent*) {
    if (!Dragged()) return;  // the other types show a blank face
    QPainter painter(this);
    DrawSliderTrack(painter, QRectF(0, 0, TrackWidth, TrackHeight));
    DrawSliderThumb(painter, QRectF(ThumbLeft, ThumbTop(), ThumbWidth, ThumbHeight));
}

void SliderWheel::mousePressEvent(QMouseEvent* event) {
    // Only a left press on a dragged type is taken; any other press is ignored and passes to the
    // parent.
    claimed_ = Dragged() && event->button() == Qt::LeftButton;
    if (!claimed_) event->ignore();
}

void SliderWheel::mouseMoveEvent(QMouseEvent* event) {
    if (!claimed_) return;
    const int v = ControlMath::WheelDragValue(event->position().toPoint().y(), Min, Max, Range);
    // An unchanged value emits no signal, so a drag across one value step reports once.
    if (v == mValue) return;
    SetValue(v);
    emit ValueChanged();
}

void SliderWheel::mouseReleaseEvent(QMouseEvent*) {
    if (!claimed_) return;
    claimed_ = false;
    emit MouseUp();
}

void SliderWheel::wheelEvent(QWheelEvent* event) {
    // The event is always ignored, so it also reaches the parent; dragged types do not step.
    event->ignore();
    if (Dragged()) return;
    const int step = prefs_ ? prefs_().wheelStep : InputPrefs{}.wheelStep;
    const int delta = event->angleDelta().y();
    // Only the sign of the vertical delta counts: each event moves one step, however far the wheel
    // turned.
    if (delta < 0) Increment(-step);
    else if (delta > 0) Increment(step);
}

void SliderWheel::keyPressEvent(QKeyEvent* event) {
    event->ignore();
    if (!Stepped()) return;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: Increment(-1); break;
    case Qt::Key_Right:
    case Qt::Key_Down: Increment(1); break;
    default: break;
    }
}
