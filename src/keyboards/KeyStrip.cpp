/*
 * Paints the key strip from the geometry functions and turns mouse events into the KeyON, KeyOFF
 * and ShowKey signals. Hit testing and the bookkeeping of held keys belong to its
 * KeyStripGeometry::State. Each paint redraws the whole opaque strip, then overlays the held key's
 * highlight and the name text. Presses and releases invalidate only the rectangles of the key
 * concerned.
 */
#include "keyboards/KeyStrip.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "controls/ControlFaces.h"

namespace {
using namespace KeyStripGeometry;

const QColor NameColour(108, 0, 0);
constexpr int NameSize = 20;
constexpr int NameX = 20;
constexpr int NameBaseline = 46;
constexpr int LabelSize = 7;
constexpr int Octaves = 11;
const QColor Highlight(0x2d, 0x8c, 0xba);

QRect ToQt(const KeyRect& r) { return {r.left, r.top, r.width, r.height}; }

void DrawStrip(QPainter& painter) {
    QLinearGradient ivory(0, 0, 0, Height);
    ivory.setColorAt(0, QColor(0xdc, 0xdc, 0xd6));
    ivory.setColorAt(0.2, QColor(0xf8, 0xf8, 0xf4));
    ivory.setColorAt(1, QColor(0xff, 0xff, 0xfc));
    // Ivory ground; the boundary loop below marks every multiple of 9. Those at multiples of 63,
    // the line left of each C, are drawn darker.
    painter.fillRect(QRect(0, 0, Width, Height), ivory);
    // The boundary column between two white keys.
    for (int x = WhiteWidth; x < Width; x += WhiteWidth)
        painter.fillRect(QRect(x, 0, 1, Height), x % OctaveWidth == 0 ? QColor(0x50, 0x50, 0x50) : QColor(0x8c, 0x8c, 0x88));
    // Black keys are picked by shape; the first rectangle of their face is the whole 8-pixel key,
    // and the lighter inner part is inset 1 at the sides and 3 at the foot.
    for (int key = 0; key < KeyCount; ++key) {
        const Hit at = HighlightOf(key);
        if (at.shape != BlackKey) continue;
        const QRect black = ToQt(KeyFace(key).front());
        painter.fillRect(black, QColor(0x10, 0x10, 0x10));
        painter.fillRect(black.adjusted(1, 0, -1, -3), QColor(0x3a, 0x3a, 0x3e));
    }
    // The octave number of each C, at the foot of its key.
    painter.setFont(ControlFaces::TextFont(LabelSize));
    painter.setPen(QColor(0x70, 0x70, 0x70));
    for (int octave = 0; octave < Octaves; ++octave) {
        // Under each C: x = 63 × octave + 1, for octaves 0-10.
        const QRect foot(OctaveWidth * octave + 1, Height - LabelSize - 2, WhiteWidth - 1, LabelSize + 1);
        painter.drawText(foot, Qt::AlignHCenter | Qt::AlignBottom, QString::number(octave));
    }
    // The box's edge, so that the strip stands out from the panel below it.
    painter.setPen(QColor(0x20, 0x20, 0x20));
    painter.setBrush(Qt::NoBrush);
    // Width - 1 and Height - 1 keep the outlined rectangle's pen inside the widget.
    painter.drawRect(0, 0, Width - 1, Height - 1);
}
}

KeyStrip::KeyStrip(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    // Opaque paint is possible because DrawStrip fills every pixel first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void KeyStrip::ShowName(const QString& name) {
    name_ = name;
    update();
}

void KeyStrip::repaintKey(int key) {
    for (const KeyRect& part : KeyFace(key)) update(ToQt(part));
}

void KeyStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawStrip(painter);
    // Value is the last key pressed; it is highlighted only while held, so the highlight goes at
    // release.
    const int held = keys_.Value();
    if (keys_.IsHeld(held)) {
        painter.setOpacity(0.75);
        for (const KeyRect& part : KeyFace(held)) painter.fillRect(ToQt(part), Highlight);
        painter.setOpacity(1.0);
    }
    if (!name_.isEmpty()) {
        painter.setFont(ControlFaces::TextFont(NameSize, true));
        painter.setPen(NameColour);
        painter.drawText(QPoint(NameX, NameBaseline), name_);
    }
}

void KeyStrip::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // -1 for a refused press; the ignored event passes on to the parent.
    const int key = keys_.MouseDown(at.x(), at.y());
    if (key < 0) {
        event->ignore();
        return;
    }
    repaintKey(key);
    emit KeyON(key);
}

void KeyStrip::mouseMoveEvent(QMouseEvent* event) {
    // Hover only: with any button down, no ShowKey is raised.
    if (event->buttons() != Qt::NoButton) return;
    const QPoint at = event->position().toPoint();
    const int key = keys_.MouseMove(at.x(), at.y());
    if (key >= 0) emit ShowKey(key);
}

void KeyStrip::mouseReleaseEvent(QMouseEvent*) {
    // The KeyOFF receiver may destroy the strip; the QPointer then turns null and the loop stops
    // before touching members.
    const QPointer<KeyStrip> self(this);
    for (const int key : keys_.MouseUp()) {
        emit KeyOFF(key);
        if (!self) return;
        repaintKey(key);
    }
}
