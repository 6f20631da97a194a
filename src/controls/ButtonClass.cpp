/*
 * A painted button that shows a shaded face with its caption centred on it. It draws as pressed
 * while its value is set or while the mouse is held down on it. Releasing the mouse always clears
 * the held state, but Click is emitted only when the release point lies inside the widget.
 */
#include "controls/ButtonClass.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/ControlFaces.h"
#include "controls/ControlMath.h"

using namespace ControlFaces;

ButtonClass::ButtonClass(QWidget* parent) : QWidget(parent) {}

void ButtonClass::SetCaption(const std::string& caption) {
    mCaption = caption;
    update();
}

void ButtonClass::SetValue(bool value) {
    mValue = value;
    update();
}

int ButtonClass::CaptionLeft(bool pressed) const {
    // A pressed caption is centred with 5.5 instead of 6.0 as the per-character measure, so the
    // text shifts slightly as the face sinks.
    return ControlMath::CentredTextLeft(static_cast<float>(width()), mCaption.size(), pressed ? 5.5 : 6.0, 1.0f);
}

void ButtonClass::paintEvent(QPaintEvent*) {
    const bool pressed = mValue || pressed_;
    QPainter painter(this);
    DrawPictureButton(painter, QRectF(rect()), pressed);
    painter.setFont(TextFont(10));
    // Pressed, the caption sits on baseline 12 instead of 13 and in a darker grey.
    DrawText(painter, CaptionLeft(pressed), pressed ? 12 : 13, mCaption, Rgb(pressed ? 0xE9E9E9 : 0xF5F5F5));
}

void ButtonClass::mousePressEvent(QMouseEvent*) {
    pressed_ = true;
    update();
}

void ButtonClass::mouseReleaseEvent(QMouseEvent* event) {
    pressed_ = false;
    update();
    const QPoint p = event->position().toPoint();
    // A press dragged off the button and released outside ends without Click.
    if (ControlMath::InsideInclusive(p.x(), p.y(), width(), height())) emit Click();
}
