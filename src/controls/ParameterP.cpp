/*
 * A small Qt widget that holds an integer Value between Min and Max. The dragged types draw a
 * slider track and thumb and turn vertical drags into values; the other types draw nothing and
 * step their value with the wheel or the arrow keys. mValue is the value last shown, SetValue
 * repaints only when it changes, and every proposed change leaves through the ValueChanged signal.
 */
#include "controls/ParameterP.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "controls/ControlFaces.h"
#include "controls/ControlMath.h"

using namespace ControlFaces;

ParameterP::ParameterP(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

// Only the types in 1 to 4, 10 to 12 and 20 to 23, bounds included, answer arrow keys and repaint
// on each step.
bool ParameterP::Stepped() const {
    return (CntType >= 1 && CntType <= 4) || (CntType >= 10 && CntType <= 13) || (CntType >= 20 && CntType <= 23);
}

void ParameterP::Open() {
    // -99 is never a shown value, so the first non-negative SetValue always repaints.
    mValue = -99;
    Value = Min;
    if (Dragged()) resize(TrackWidth, TrackHeight);
    SetMinMax(Min, Max);
}

void ParameterP::SetMinMax(int min, int max) {
    Min = min;
    Max = max;
    if (!Dragged()) return;
    Range = ControlMath::WheelRange(Min, Max, height(), ThumbHeight);
    if (CntType == WheelType) SetValue(64);
}

void ParameterP::SetValue(int v) {
    Value = v;
    // A negative value is stored but never shown.
    if (v >= 0 && v != mValue && Drawn()) {
        mValue = v;
        update();
    }
}

void ParameterP::Increment(int delta) {
    const int n = Value + delta;
    // A step out of range, or onto the value already shown, changes nothing and emits nothing.
    if (n < Min || n > Max || n == mValue) return;
    Value = n;
    emit ValueChanged();
    if (Stepped()) SetValue(Value);
}

int ParameterP::ThumbTop() const { return ControlMath::WheelThumbTop(Value, Max, Range); }

void ParameterP::paintEvent(QPaintEvent*) {
    if (!Dragged()) return;  // the other types show a blank face
    QPainter painter(this);
    DrawSliderTrack(painter, QRectF(0, 0, TrackWidth, TrackHeight));
    DrawSliderThumb(painter, QRectF(ThumbLeft, ThumbTop(), ThumbWidth, ThumbHeight));
}

void ParameterP::mousePressEvent(QMouseEvent* event) {
    // Only a left press on a dragged type is claimed; any other press is ignored and so goes on to
    // the parent widget.
    claimed_ = Dragged() && event->button() == Qt::LeftButton;
    if (!claimed_) event->ignore();
}

void ParameterP::mouseMoveEvent(QMouseEvent* event) {
    if (!claimed_) return;
    const int v = ControlMath::WheelDragValue(event->position().toPoint().y(), Min, Max, Range);
    if (v == mValue) return;
    SetValue(v);
    emit ValueChanged();
}

void ParameterP::mouseReleaseEvent(QMouseEvent*) {
    if (!claimed_) return;
    claimed_ = false;
    emit MouseUp();
}

void ParameterP::wheelEvent(QWheelEvent* event) {
    // Left ignored, the wheel event also goes on to the parent widget.
    event->ignore();
    if (Dragged()) return;
    const int step = prefs_ ? prefs_().wheelStep : InputPrefs{}.wheelStep;
    const int delta = event->angleDelta().y();
    if (delta < 0) Increment(-step);
    else if (delta > 0) Increment(step);
}

void ParameterP::keyPressEvent(QKeyEvent* event) {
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
