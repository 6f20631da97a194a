/*
 * Paints a windowless control into ImageX, which the host then draws. ImageResized rebuilds ImageX
 * at Width by Height and fills it with the background. Paint clears the picture and draws the body
 * in PaintCnt, then draws the label on top in PaintCap, so PaintCap alone does not erase an old
 * label. Every size is in design pixels, scaled by ScaleWN through Scaled.
 */
#include "controls/QelVirCont.h"

#include <QPainter>
#include <algorithm>

#include "controls/ControlFaces.h"
#include "controls/ControlMath.h"

using namespace ControlMath;
using namespace ControlFaces;

namespace {
constexpr unsigned Background = 0x363A3F;
}

void QelVirCont::ImageResized() {
    // A zero or negative size leaves ImageX null, and both paint methods then return at once.
    if (Width <= 0 || Height <= 0) {
        ImageX = QImage();
        return;
    }
    ImageX = QImage(Width, Height, QImage::Format_ARGB32_Premultiplied);
    ImageX.fill(Rgb(Background));
}

void QelVirCont::Paint() {
    PaintCnt();
    PaintCap();
}

void QelVirCont::PaintCnt() {
    if (ImageX.isNull()) return;
    const float s = ScaleWN;
    QPainter painter(&ImageX);
    // Clears the whole picture first, so nothing of the previous body remains.
    painter.fillRect(0, 0, Width, Height, Rgb(Background));
    switch (CntType) {
    case ControlKind::ValueBox: {
        const QRectF body(0, 0, std::min(Scaled(200, s), Width), Scaled(18, s));
        // The end box sits in the last 14 design pixels of mWidth; for example, mWidth 100 puts it
        // at x 86, before scaling.
        const QRectF end(Scaled(mWidth - 14.0, s), 0, Scaled(14, s), Scaled(18, s));
        DrawValueBox(painter, body, end);
        painter.setFont(TextFont(Scaled(10, s)));
        DrawText(painter, Scaled(8, s), Scaled(13, s), xCaption, Rgb(0xFDC7BD));
        break;
    }
    case ControlKind::LedLeft:
    case ControlKind::LedCentred: {
        // Only LED type 1 with a value of 0 to 2 is drawn; any other value leaves the background
        // blank.
        if (LedType != 1 || xValue < 0 || xValue > 2) break;
        const int left = CntType == ControlKind::LedLeft ? 0 : CentredLedLeft(mWidth, s);
        const LedLook look = xValue == 0 ? LedLook::Off : xValue == 1 ? LedLook::On : LedLook::Pressed;
        DrawLed(painter, QRectF(left, Scaled(3, s), Scaled(20, s), Scaled(11, s)), LedColour::Red, look);
        break;
    }
    case ControlKind::Knob: {
        // The knob is 51 design pixels square and starts 25 to the left of the middle of mWidth.
        DrawKnob(painter, QRectF(Scaled(mWidth / 2.0 - 25, s), 0, Scaled(51, s), Scaled(51, s)),
                 KnobFrameAngle(KnobIndex));
        painter.setFont(TextFont(Scaled(10, s)));
        DrawText(painter, CentredTextLeft(mWidth, xCaption.size(), 5.4, s), Scaled(46, s), xCaption,
                 Rgb(0xFFFFFF));
        break;
    }
    default: break;
    }
}

void QelVirCont::PaintCap() {
    if (ImageX.isNull()) return;
    const float s = ScaleWN;
    int left = 0;
    int baseline = 0;
    switch (CntType) {
    // Labels use font 11 with a 5.6 pixel per character estimate, a little wider than the 5.4 used
    // for body text.
    case ControlKind::ValueBox: left = CentredTextLeft(mWidth, Caption.size(), 5.6, s), baseline = Scaled(29, s); break;
    case ControlKind::LedLeft: left = Scaled(30, s), baseline = Scaled(12, s); break;
    case ControlKind::LedCentred: left = CentredTextLeft(mWidth, Caption.size(), 5.6, s), baseline = Scaled(28, s); break;
    case ControlKind::Knob: left = CentredTextLeft(mWidth, Caption.size(), 5.6, s), baseline = Scaled(58, s); break;
    // Other kinds have no label, and no painter is opened for them.
    default: return;
    }
    QPainter painter(&ImageX);
    painter.setFont(TextFont(Scaled(11, s)));
    DrawText(painter, left, baseline, Caption, Rgb(0xFFFFFF));
}
