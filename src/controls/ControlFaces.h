#pragma once
// The faces of the painted controls, drawn in code at the size asked for so that
// they stay crisp at every zoom: knob, LED, value box, button pictures, slider
// track and thumb, envelope background. Nothing here knows a control's state.
#include <QColor>
#include <QFont>
#include <QRectF>
#include <string>

class QPainter;

namespace ControlFaces {

// A 24-bit &hRRGGBB colour.
QColor Rgb(unsigned rgb);
// The controls' font ("Arial", or the nearest the system has) at a pixel size.
QFont TextFont(int pixelSize, bool bold = false);
// One line of Latin-1 text with its baseline starting at (x, baseline).
void DrawText(QPainter& painter, int x, int baseline, const std::string& text, const QColor& colour);

// A knob filling rect: skirt, cap, value arc and pointer; angle runs 0..290
// degrees clockwise from the lowest position.
void DrawKnob(QPainter& painter, const QRectF& rect, double angle);

enum class LedColour { Red, Yellow };
enum class LedLook { Off, On, Pressed };
void DrawLed(QPainter& painter, const QRectF& rect, LedColour colour, LedLook look);

// A value box: the display body from the left edge and the menu end at the right.
void DrawValueBox(QPainter& painter, const QRectF& body, const QRectF& rightEnd);

// The picture button's resting or pressed face.
void DrawPictureButton(QPainter& painter, const QRectF& rect, bool pressed);

// The vertical slider's track and thumb.
void DrawSliderTrack(QPainter& painter, const QRectF& rect);
void DrawSliderThumb(QPainter& painter, const QRectF& rect);

// The envelope graph's background display.
void DrawEnvelopeBackground(QPainter& painter, const QRectF& rect);
}
