/*
 * A QWidget switch: SetMe keeps the unscaled geometry, ScaleMe applies a zoom to it, and
 * paintEvent draws the LED and then the caption at the places LedRect and CaptionOrigin give. A
 * press only shows the pressed look; the release decides whether the state flips and is sent.
 */
#include "controls/LedSwitch.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/ControlListener.h"
#include "controls/ControlMath.h"

using namespace ControlFaces;
using ControlMath::Scaled;

LedSwitch::LedSwitch(QWidget* parent) : QWidget(parent) {}

void LedSwitch::SetMe(const std::string& caption, int commandFlag, int left, int top, int width, int height,
                   int cntType, int ledType) {
    // Only LED types 0 and 1 have an LED drawn; other types show the caption alone.
    hasPictures_ = ledType == 0 || ledType == 1;
    xValue = 0;
    setGeometry(left, top - 16, width, height);  // the layout gives the top of the LED row; the switch starts 16 above
    Caption = caption;
    CntType = cntType;
    LEDType = ledType;
    mLeft = left;
    // The unscaled top keeps the same 16-pixel shift, so ScaleMe scales the shifted position.
    mTop = top - 16;
    mWidth = width;
    mHeight = height;
    CommandFlag = commandFlag;
}

void LedSwitch::ScaleMe(float factor) {
    ScaleWN = factor;
    setGeometry(Scaled(mLeft, factor), Scaled(mTop, factor), Scaled(mWidth, factor), Scaled(mHeight, factor));
}

QRect LedSwitch::LedRect() const {
    // Type 1 centres the LED across the width; any other type puts it at the left edge.
    const int left = CntType == 1 ? ControlMath::CentredLedLeft(static_cast<float>(mWidth), ScaleWN) : 0;
    return {left, Scaled(3, ScaleWN), Scaled(20, ScaleWN), Scaled(11, ScaleWN)};
}

QPoint LedSwitch::CaptionOrigin() const {
    if (CntType == 1)
        return {ControlMath::CentredTextLeft(static_cast<float>(mWidth), Caption.size(), 5.6, ScaleWN),
                Scaled(28, ScaleWN)};
    return {Scaled(30, ScaleWN), Scaled(12, ScaleWN)};
}

void LedSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintCnt(painter);
    PaintCap(painter);
}

void LedSwitch::PaintCnt(QPainter& painter) {
    if (!hasPictures_ || (CntType != 0 && CntType != 1)) return;
    LedLook look = LedLook::Pressed;
    // While held, the pressed look shows whatever the state; a state other than 0 or 1 draws no
    // LED.
    if (!Down) {
        if (xValue == 0) look = LedLook::Off;
        else if (xValue == 1) look = LedLook::On;
        else return;
    }
    DrawLed(painter, LedRect(), LEDType == 0 ? LedColour::Red : LedColour::Yellow, look);
}

void LedSwitch::PaintCap(QPainter& painter) {
    if (CntType != 0 && CntType != 1) return;
    painter.setFont(TextFont(Scaled(11, ScaleWN)));
    const QPoint origin = CaptionOrigin();
    DrawText(painter, origin.x(), origin.y(), Caption, Rgb(0xFFFFFF));
}

void LedSwitch::mousePressEvent(QMouseEvent*) {
    Down = true;
    update();
}

void LedSwitch::mouseReleaseEvent(QMouseEvent* event) {
    Down = false;
    const QPoint p = event->position().toPoint();
    // A release outside the widget only clears the pressed look, so dragging off cancels the
    // click.
    if (ControlMath::InsideStrict(p.x(), p.y(), width(), height())) {
        xValue = xValue == 0 ? 1 : 0;
        if (listener_) listener_->SendCommandMessage(Index, CommandFlag, 0, xValue);
    }
    update();
}
