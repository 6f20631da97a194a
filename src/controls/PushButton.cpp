/*
 * A Qt push button that draws its own face in one of its styles and sends a command to its
 * listener on a click. SetMe and SetJustific load the colours, the style and where the caption
 * sits. Painting asks CaptionFont and CaptionOrigin, which use the set font size and offsets, or,
 * with FittedCaption, search for the largest font that fits the button and narrow it if needed.
 * While the mouse is held, Down sinks the face and shifts the caption. A release inside the button
 * sends Index, CommandFlag and the release point.
 */
#include "controls/PushButton.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include "controls/ControlFaces.h"
#include "controls/ControlListener.h"
#include "controls/ControlMath.h"

#include <algorithm>
#include <cmath>

using namespace ControlFaces;

namespace {
constexpr unsigned DisabledCaption = 0x7A7F8A;
}

PushButton::PushButton(QWidget* parent) : QWidget(parent) {}

void PushButton::SetMe(const std::string& caption, int commandFlag, unsigned backColor, unsigned backColorDn,
                   unsigned foreColor, unsigned upFrame, unsigned dnFrame, int style) {
    Caption = caption;
    CommandFlag = commandFlag;
    BackColor = backColor;
    BackColorDn = backColorDn;
    ForeColor = foreColor;
    UpFrame = upFrame;
    DnFrame = dnFrame;
    Style = style;
}

void PushButton::SetJustific(int justific, int fontSize, int left, int top) {
    Justific = justific;
    FontSize = fontSize;
    leftOffset = left;
    topOffset = top;
}

void PushButton::SetCaption(const std::string& caption) {
    Caption = caption;
    update();
}

void PushButton::SetValue(bool value, unsigned backColorOn, unsigned foreColorOn) {
    Value = value;
    BackColorOn = backColorOn;
    ForeColorOn = foreColorOn;
    update();
}

namespace {
// Room kept clear between a fitted caption and the bevel.
int FitMargin(int height) { return std::max(2, height / 5); }
// Example: a button 20 pixels high keeps 4 pixels clear on each side, so a button 60 pixels wide
// leaves 52 for the caption.
double CaptionRoom(int w, int h) { return w - 2.0 * FitMargin(h); }

// A button of this height or more keeps descenders off the bevel; a smaller
// one lets them reach it, so that its capitals stay legible.
constexpr int RoomForDescenders = 12;
// A fitted caption too small upright is narrowed, at most to this stretch.
constexpr int NarrowestStretch = 80;
constexpr int LegibleCaption = 6;

bool CaptionFits(const QFontMetricsF& metrics, const QString& caption, int w, int h, int stretch) {
    // The stretch scales the upright advance: an advance of 50 pixels at stretch 80 counts as 40.
    if (metrics.horizontalAdvance(caption) * stretch / 100.0 > CaptionRoom(w, h)) return false;
    // Tall buttons must hold capitals plus descenders with 4 pixels to spare; short ones need only
    // fit the capitals, with 2 to spare.
    if (h >= RoomForDescenders) return metrics.capHeight() + metrics.descent() <= h - 4.0;
    return metrics.capHeight() <= h - 2.0;
}

// The largest size up to most that fits at the stretch, or 1.
int LargestFitting(const QString& caption, int most, int w, int h, int stretch) {
    int pixels = std::max(1, most);
    // Steps down one pixel at a time; size 1 is returned even when it does not fit.
    while (pixels > 1 && !CaptionFits(QFontMetricsF(ControlFaces::TextFont(pixels, true)), caption, w, h, stretch))
        --pixels;
    return pixels;
}

QString Latin1(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }
}

int PushButton::CaptionPixels() const {
    if (!FittedCaption) return FontSize;
    // Narrowed only when the caption would otherwise drop below a legible size.
    const QString caption = Latin1(Caption);
    const int upright = LargestFitting(caption, FontSize, width(), height(), 100);
    // Example: with FontSize 10, an upright fit found only at 5 falls below 6 and is tried
    // narrowed; with FontSize 4, an upright fit at 4 is kept.
    if (upright >= std::min(FontSize, LegibleCaption)) return upright;
    return LargestFitting(caption, FontSize, width(), height(), NarrowestStretch);
}

QFont PushButton::CaptionFont() const {
    if (!FittedCaption) return TextFont(FontSize);
    QFont font = TextFont(CaptionPixels(), true);
    const double wide = QFontMetricsF(font).horizontalAdvance(Latin1(Caption));
    const double room = CaptionRoom(width(), height());
    // Narrowed just enough to fill the room, never below 80: room 40 for an upright width of 50
    // gives stretch 80.
    if (wide > room) font.setStretch(std::max(NarrowestStretch, static_cast<int>(room * 100 / wide)));
    return font;
}

QPoint PushButton::CaptionOrigin() const {
    QPoint origin;
    if (FittedCaption) {
        const QFontMetricsF metrics(CaptionFont());
        const QString caption = Latin1(Caption);
        // Centred on the cap height, the capitals kept below the top edge.
        const int centred = ControlMath::Whole((height() + metrics.capHeight()) / 2 + 0.5);
        origin = {leftOffset + ControlMath::Whole((width() - metrics.horizontalAdvance(caption)) / 2),
                  std::max(centred, static_cast<int>(std::ceil(metrics.capHeight() + 1)))};
    } else {
        const int j =
            Justific == 0 ? 0 : ControlMath::CentredTextLeft(static_cast<float>(width()), Caption.size(), 5.4, 1.0f);
        origin = {leftOffset + j, topOffset + FontSize};
    }
    // Held down, the caption moves one pixel right and one pixel up.
    return Down ? origin + QPoint(1, -1) : origin;
}

QRectF PushButton::CaptionBox() const {
    // The shift is undone, so the box stays where the resting caption sits.
    const QPoint origin = Down ? CaptionOrigin() - QPoint(1, -1) : CaptionOrigin();
    return TextBox(CaptionFont(), origin.x(), origin.y(), Caption, width());
}

void PushButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintMe(painter);
}

void PushButton::PaintMe(QPainter& painter) {
    const int w = width();
    const int h = height();
    painter.setFont(CaptionFont());
    const auto upLines = [&](unsigned colour) {  // top and left edges
        painter.setPen(Rgb(colour));
        painter.drawLine(1, 0, w - 1, 0);
        painter.drawLine(0, 1, 0, h - 1);
    };
    const auto downLines = [&](unsigned colour) {  // bottom and right edges
        painter.setPen(Rgb(colour));
        painter.drawLine(1, h - 1, w - 1, h - 1);
        painter.drawLine(w - 1, 1, w - 1, h - 1);
    };
    const QPoint origin = CaptionOrigin();
    // Style 0 at rest fills inside a one-pixel frame, with colours chosen by Value and enablement.
    // Held down, it fills the whole face and swaps the frame colours for a sunken look, ignoring
    // Value and enablement. Style 9 draws two outlines and BackG but no caption, and other styles
    // draw nothing.
    if (Style == 0 && !Down) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Rgb(Value ? BackColorOn : BackColor));
        painter.drawRoundedRect(1, 1, w - 2, h - 2, 1, 1);
        // A command that cannot run yet shows a greyed caption.
        const QColor caption = isEnabled() ? Rgb(Value ? ForeColorOn : ForeColor) : Rgb(DisabledCaption);
        DrawText(painter, origin.x(), origin.y(), Caption, caption);
        upLines(UpFrame);
        downLines(DnFrame);
    } else if (Style == 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Rgb(BackColorDn));
        painter.drawRoundedRect(0, 0, w, h, 4, 4);
        upLines(DnFrame);
        downLines(UpFrame);
        DrawText(painter, origin.x(), origin.y(), Caption, Rgb(ForeColor));
    } else if (Style == 9) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(Rgb(0x000000));
        painter.drawRoundedRect(0, 0, w - 1, h - 1, 2, 2);
        painter.setPen(Rgb(0xC0C0C0));
        painter.drawRoundedRect(1, 1, w - 3, h - 3, 2, 2);
        if (!BackG.isNull()) painter.drawImage(2, 2, BackG);
    }
}

void PushButton::mousePressEvent(QMouseEvent*) {
    // A press with any mouse button holds the button down.
    Down = true;
    update();
}

void PushButton::mouseReleaseEvent(QMouseEvent* event) {
    Down = false;
    update();
    const QPoint p = event->position().toPoint();
    // Down ends on any release, but the command goes out only for a release inside the button and
    // only when a listener is set.
    if (ControlMath::InsideStrict(p.x(), p.y(), width(), height()) && listener_)
        listener_->SendCommandMessage(Index, CommandFlag, p.x(), p.y());
}
