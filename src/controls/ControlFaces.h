#pragma once
// The faces of the painted controls, drawn in code at the size asked for so that
// they stay crisp at every zoom: knob, LED, value box, button pictures, slider
// track and thumb, envelope background. Nothing here knows a control's state.
#include <QColor>
#include <QFont>
#include <QRectF>
#include <cstddef>
#include <string>

class QPainter;

namespace ControlFaces {

// A 24-bit &hRRGGBB colour.
QColor Rgb(unsigned rgb);
// The controls' font ("Arial", or the nearest the system has) at a pixel size.
QFont TextFont(int pixelSize, bool bold = false);
// One line of Latin-1 text with its baseline starting at (x, baseline). A text
// that would run past the picture's right edge but fits the picture is moved
// left to end at that edge; only a text wider than the picture is narrowed.
void DrawText(QPainter& painter, int x, int baseline, const std::string& text, const QColor& colour);
// The line DrawText fills in a picture pictureWidth wide, before any narrowing;
// trailing spaces take no room.
QRectF TextBox(const QFont& font, int x, int baseline, const std::string& text, int pictureWidth);

// A line of text fitted into a room: its font (the one asked for, made smaller
// and narrower only as far as the room needs) and the box it fills, centred in
// the room or from its left. The box may still be wider than a very small room.
struct FittedText {
    QFont font;
    QRectF box;
};
FittedText FitText(int pixelSize, const QRectF& room, int baseline, const std::string& text, bool centred);
void DrawFittedText(QPainter& painter, const FittedText& fitted, int baseline, const std::string& text,
                    const QColor& colour);
// The room for a knob's value text: between the ends of its ring, clear of the
// end marks, on the rows from top to bottom.
QRectF KnobValueRoom(const QRectF& knob, double top, double bottom);

// A knob of a size at one of its frames (ControlMath::KnobFrame): skirt, cap,
// value arc from the origin frame (the minimum's, or a bipolar knob's centre)
// and pointer over the ground. Each frame is drawn once and kept for the few
// sizes shown last.
void DrawKnobFrame(QPainter& painter, QPoint topLeft, QSize size, int frame, const QColor& ground,
                   int originFrame = 0);
// Sizes whose knob frames are kept now; never more than a few.
std::size_t KnobSizesKept();
// The top rows of DrawKnobFrame's picture on a transparent ground, composited
// over an opaque ground once and kept like the frames: the same pixels as that
// blend, given by one copy.
void DrawKnobFrameOver(QPainter& painter, QPoint topLeft, QSize size, int frame, const QColor& ground,
                       int originFrame, int rows);

enum class LedColour { Red, Yellow };
enum class LedLook { Off, On, Pressed };
void DrawLed(QPainter& painter, const QRectF& rect, LedColour colour, LedLook look);
// The same LED over the ground, drawn once and kept like the knob frames.
void DrawLedFrame(QPainter& painter, QPoint topLeft, QSize size, LedColour colour, LedLook look,
                  const QColor& ground);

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
