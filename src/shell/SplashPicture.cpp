/*
 * Paints the splash picture with QPainter: a rounded card clipped to its outline, with a gradient
 * ground, a title band, text lines, a rule, a row of eight knobs, and finally a stroked outline
 * drawn with clipping off. Draw paints at natural size. Picture renders Draw into an image for a
 * pixel ratio over a given ground. Outline turns the same rounded path into a region for a window
 * mask, so the picture and the mask share one shape.
 */
#include "shell/SplashPicture.h"

#include <QLinearGradient>
#include <cmath>
#include <QPainter>
#include <QPainterPath>

#include "controls/ControlFaces.h"

namespace SplashPicture {
namespace {
using ControlFaces::Rgb;
using ControlFaces::TextFont;

// Corner radius of the rounded outline, used for both x and y.
constexpr int Corner = 18;
// Height of the top band; the dark 3-pixel rule is drawn just below it, at y 70.
constexpr int BandHeight = 70;
constexpr unsigned Orange = 0xD27B08;
constexpr unsigned Navy = 0x000040;

// The one rounded rectangle behind the clip, the ground fill, the final stroke and the window
// mask.
QPainterPath shape() {
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, Size.width(), Size.height()), Corner, Corner);
    return path;
}

void knob(QPainter& painter, QPointF centre, double radius, double turn) {
    painter.setPen(QPen(Rgb(0x15171A), 1.5));
    QRadialGradient cap(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    cap.setColorAt(0, Rgb(0x555B63));
    cap.setColorAt(1, Rgb(0x1E2124));
    painter.setBrush(cap);
    painter.drawEllipse(centre, radius, radius);
    // A pointer from the centre, turned from the lowest position.
    const double angle = (225.0 - turn * 270.0) * 3.14159265358979 / 180.0;
    // Screen y grows downwards, so the sine is negated. Turn 0 gives 225°, turn 1 gives -45°, and
    // turn 0.5 gives 90°, which puts the tip radius - 3 straight above the centre.
    const QPointF tip = centre + QPointF(std::cos(angle), -std::sin(angle)) * (radius - 3);
    painter.setPen(QPen(Rgb(Orange), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, tip);
}
}

void Draw(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = shape();
    // Clipping to the outline keeps the band, the rule and the knobs inside the rounded corners.
    painter.setClipPath(outline);

    QLinearGradient ground(0, 0, 0, Size.height());
    ground.setColorAt(0, Rgb(0xF4F1EA));
    ground.setColorAt(1, Rgb(0xC9C4B9));
    painter.fillPath(outline, ground);

    QLinearGradient band(0, 0, 0, BandHeight);
    band.setColorAt(0, Rgb(0xE58A12));
    band.setColorAt(1, Rgb(0xB86806));
    painter.fillRect(QRectF(0, 0, Size.width(), BandHeight), band);
    painter.fillRect(QRectF(0, BandHeight, Size.width(), 3), Rgb(0x6B3A02));

    painter.setPen(Rgb(0xFFFFFF));
    painter.setFont(TextFont(50, true));
    painter.drawText(QPointF(28, 54), "ZUZIV");
    painter.setFont(TextFont(14));
    painter.drawText(QRectF(0, 24, Size.width() - 26, 24), Qt::AlignRight | Qt::AlignVCenter, "Desktop  \u00B7  Keyboard");

    painter.setPen(Rgb(Navy));
    painter.setFont(TextFont(34, true));
    painter.drawText(QPointF(28, 118), "SoundEditor");
    // On the line of the version text, which the window writes at (361, 132).
    painter.setPen(Rgb(0x3A3A52));
    painter.setFont(TextFont(14));
    painter.drawText(QPointF(30, 145), "Editor and librarian");

    painter.fillRect(QRectF(28, 166, Size.width() - 56, 2), Rgb(Orange));
    const double turns[] = {0.15, 0.55, 0.8, 0.35, 0.65, 0.25, 0.9, 0.5};
    // Knob centres step 61.5 pixels from x 58, so the eighth sits at 488.5; with radius 20 its
    // edge reaches 508.5, inside the 547-wide picture.
    for (int i = 0; i < 8; ++i) knob(painter, QPointF(58 + i * 61.5, 210), 20, turns[i]);

    // Clipping is turned off so the 2-pixel stroke is drawn whole along the edge instead of having
    // its outer half cut away.
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Rgb(0x4A4741), 2));
    painter.drawPath(shape().translated(0, 0));
    painter.restore();
}

QImage Picture(const QBrush& ground, qreal pixelRatio) {
    // The image holds Size times the ratio in device pixels; setting the ratio lets the painter
    // work in logical units, so Draw's coordinates stay unchanged.
    QImage picture(Size * pixelRatio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(pixelRatio);
    QPainter painter(&picture);
    // The ground only shows in the corners outside the rounded outline, which Draw's clip leaves
    // unpainted.
    painter.fillRect(QRect(QPoint(0, 0), Size), ground);
    Draw(painter);
    return picture;
}

// The path is flattened to a polygon and rounded to integers, so the mask follows the corners in
// steps.
QRegion Outline() { return QRegion(shape().toFillPolygon().toPolygon()); }
}
