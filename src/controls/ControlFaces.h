#pragma once
// The faces of the painted controls, drawn in code at the size asked for so that
// they stay crisp at every zoom: knob, LED, value box, button pictures, slider
// track and thumb, envelope background. Nothing here knows a control's state.
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QStaticText>
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "controls/PanelMeasures.h"

class QPainter;

namespace ControlFaces {

// A 24-bit &hRRGGBB colour.
QColor Rgb(unsigned rgb);
// The controls' font ("Arial", or the nearest the system has) at a pixel size;
// on any thread.
QFont TextFont(int pixelSize, bool bold = false);
// One line of Latin-1 text with its baseline starting at (x, baseline). A text
// that would run past the picture's right edge but fits the picture is moved
// left to end at that edge; only a text wider than the picture is narrowed.
void DrawText(QPainter& painter, int x, int baseline, const std::string& text, const QColor& colour);
// A line its owner keeps laid out, rather than among the texts kept for reuse:
// for a line whose text keeps changing, such as a status line.
struct OwnLine {
    QFont font;
    QString text;
    QStaticText laid;
};
// As DrawText, laid out in `own`.
void DrawText(QPainter& painter, int x, int baseline, const std::string& text, const QColor& colour, OwnLine& own);
// As DrawText, the text's width in the painter's font known (LineWidth).
void DrawMeasuredText(QPainter& painter, int x, int baseline, const std::string& text, double width,
                      const QColor& colour);
// The width of a line of text; trailing spaces take no room.
double LineWidth(const QFontMetricsF& metrics, const std::string& text);
// The line DrawText fills in a picture pictureWidth wide, before any narrowing.
QRectF TextBox(const QFont& font, int x, int baseline, const std::string& text, int pictureWidth);
QRectF TextBox(const QFontMetricsF& metrics, int x, int baseline, double width, int pictureWidth);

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
// A fitted text laid out for drawing, for a caller that draws it often.
struct LaidOutText {
    QFont font;
    QStaticText text;
    QPointF topLeft;
};
LaidOutText LayOutFitted(const FittedText& fitted, int baseline, const std::string& text);
void DrawLaidOut(QPainter& painter, const LaidOutText& laid, const QColor& colour);
// A knob and its value line laid out in a control: the value reads at a size
// between the two asked for (smaller only when the knob would shrink too far),
// clear of the pointer's sweep and of the caption below; a value too wide for
// the gap between the ring's ends goes under the ring, the knob drawn smaller
// to make room for it.
struct KnobLayout {
    QRect knob;    // where the knob face is drawn
    QFont font;    // the value's font
    int baseline;  // the value's baseline
    QRectF room;   // the columns the value may fill
    bool underRing;
};
// The fonts a knob's layout tries for its value at sizes from largest down to
// smallest, each size at its own width first, then narrower.
std::vector<PanelMeasures::FontSize> KnobValueFonts(int largestSize, int smallestSize);
// The layout for a knob whose values are `values`.
KnobLayout LayOutKnob(const QRectF& normalKnob, double controlWidth, double captionTop, int largestSize,
                      int smallestSize, const PanelMeasures::Range& values);
// The value's line at a layout, centred in its room.
FittedText PlaceKnobValue(const KnobLayout& layout, const std::string& text);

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

// A knob frame's two kept pictures (on a transparent ground, and composited
// over an opaque ground) drawn ahead of their first use, on any thread: a
// panel about to draw many knobs has them drawn alongside.
struct KnobFrameJob {
    QSize size;
    int frame = 0;
    int originFrame = 0;
    QRgb ground = 0;  // opaque
    QImage bare, composed;
};
// Whether both of its pictures are kept already.
bool KnobFrameKept(const KnobFrameJob& job);
// Draws its pictures; touches nothing shared, so any thread may.
void DrawKnobFrameAhead(KnobFrameJob& job);
// Keeps the pictures drawn ahead, as if drawn on first use.
void KeepKnobFrame(KnobFrameJob& job);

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

// The envelope graph's background display over the whole editor, its grid
// over the part the graph spans.
void DrawEnvelopeBackground(QPainter& painter, const QRectF& rect, const QRectF& plot, double zoom);

namespace Knob {
// The knob face's proportions, as fractions of its radius: how far down the
// pointer reaches at the ends of its sweep, and the ring and end marks.
inline constexpr double PointerReach = 0.60 * 0.96;
inline constexpr double PointerPen = 0.09;
inline constexpr double RingRadius = 0.86;
inline constexpr double RingPen = 0.11;
inline constexpr double MarkOuter = 0.96;
inline constexpr double MarkInner = 0.80;
inline constexpr double MarkPen = 0.04;
inline constexpr double EndAngle = 35.0;  // ring ends, degrees either side of straight down
// Lowest row of the pointer's sweep and of the ring with its marks, below the
// knob's top, per unit of radius.
double PointerBottom();
double RingBottom();
// Half the width of the gap between the ring's ends, per unit of radius.
double GapHalfWidth();
}
}
