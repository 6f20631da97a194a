/*
 * Paints a pressed face and caption while mValue is latched or the mouse is held on the button,
 * and emits Click on a release inside it, edges included.
 */
#include "controls/PictureButton.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/ControlFaces.h"
#include "controls/ControlMath.h"

using namespace ControlFaces;

PictureButton::PictureButton(QWidget* parent) : QWidget(parent) {}

void PictureButton::SetCaption(const std::string& caption) {
    mCaption = caption;
    update();
}

void PictureButton::SetValue(bool value) {
    mValue = value;
    update();
}

int PictureButton::CaptionLeft(bool pressed) const {
    return ControlMath::CentredTextLeft(static_cast<float>(width()), mCaption.size(), pressed ? 5.5 : 6.0, 1.0f);
}

void PictureButton::paintEvent(QPaintEvent*) {
    const bool pressed = mValue || pressed_;
    QPainter painter(this);
    DrawPictureButton(painter, QRectF(rect()), pressed);
    painter.setFont(TextFont(10));
    DrawText(painter, CaptionLeft(pressed), pressed ? 12 : 13, mCaption, Rgb(pressed ? 0xE9E9E9 : 0xF5F5F5));
}

void PictureButton::mousePressEvent(QMouseEvent*) {
    pressed_ = true;
    update();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    pressed_ = false;
    update();
    const QPoint p = event->position().toPoint();
    // The held look ends on any release, but Click needs the release to land within the button,
    // its edges counted as inside.
    if (ControlMath::InsideInclusive(p.x(), p.y(), width(), height())) emit Click();
}
