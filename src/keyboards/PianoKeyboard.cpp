/*
 * Paints the keys and the status line, and turns mouse events into Key_ON and Key_OFF. Each mouse
 * handler asks keys_ what to do, emits the signal, then shows the change through PaintKeyDN or
 * repaintKey. Those mark only the key's visible face for repainting, and paintEvent redraws every
 * key crossing the dirty area from keys_, white keys before black.
 */
#include "keyboards/PianoKeyboard.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include "controls/ControlFaces.h"
#include "keyboards/PianoGeometry.h"

namespace {
using namespace PianoGeometry;

const QColor StatusColour(255, 157, 60);
constexpr int StatusTextSize = 10;
// Pressed keys take the editor's blue.
const QColor PressedLight(0x8e, 0xcb, 0xea);
const QColor PressedDeep(0x2d, 0x8c, 0xba);

QRect ToQt(const KeyRect& r) { return {r.left, r.top, r.width, r.height}; }

// Shades from top to bottom: dark over the first 12 percent, then lighter toward the front.
void DrawWhiteKey(QPainter& painter, const QRect& key, bool down) {
    QLinearGradient face(key.topLeft(), key.bottomLeft());
    face.setColorAt(0, down ? PressedDeep : QColor(0xd8, 0xd8, 0xd4));
    face.setColorAt(0.12, down ? PressedLight : QColor(0xf6, 0xf6, 0xf2));
    face.setColorAt(1, down ? QColor(0xb8, 0xde, 0xf2) : QColor(0xff, 0xff, 0xfc));
    painter.fillRect(key, face);
    // The lip at the front edge: a pressed key sinks and shows less of it.
    const int lip = down ? 3 : 6;
    // Example: an 18 x 96 key at row 0 ends at row 95, so an up key's lip fills rows 90-95 and a
    // pressed key's lip rows 93-95. The next fill darkens the lip's top row.
    painter.fillRect(QRect(key.left(), key.bottom() - lip + 1, key.width(), lip),
                     down ? QColor(0x6a, 0xa8, 0xc8) : QColor(0xc4, 0xc4, 0xbe));
    painter.fillRect(QRect(key.left(), key.bottom() - lip + 1, key.width(), 1),
                     down ? QColor(0x4a, 0x86, 0xa6) : QColor(0x9a, 0x9a, 0x94));
    // The gap to the next key on the right, and a light edge on the left.
    painter.fillRect(QRect(key.right(), key.top(), 1, key.height()), QColor(0x3a, 0x3a, 0x3a));
    painter.fillRect(QRect(key.left(), key.top(), 1, key.height()), QColor(0xff, 0xff, 0xff, down ? 60 : 160));
}

void DrawBlackKey(QPainter& painter, const QRect& key, bool down) {
    painter.fillRect(key, QColor(0x08, 0x08, 0x08));
    // Example: on an 11 x 63 key the face keeps columns 1-9, with rows 0-57 when up and rows 0-60
    // when pressed.
    const QRect top = key.adjusted(1, 0, -1, down ? -2 : -5);
    QLinearGradient face(top.topLeft(), top.topRight());
    face.setColorAt(0, down ? QColor(0x1c, 0x5a, 0x7a) : QColor(0x2a, 0x2a, 0x2c));
    face.setColorAt(0.5, down ? PressedDeep : QColor(0x46, 0x46, 0x4a));
    face.setColorAt(1, down ? QColor(0x1c, 0x5a, 0x7a) : QColor(0x22, 0x22, 0x24));
    painter.fillRect(top, face);
    // The sloped front of the key, lit from above.
    const QRect front(key.left() + 1, top.bottom() + 1, key.width() - 2, key.bottom() - top.bottom() - 1);
    if (front.height() > 0) painter.fillRect(front, down ? QColor(0x14, 0x40, 0x58) : QColor(0x5a, 0x5a, 0x5e));
}
}

PianoKeyboard::PianoKeyboard(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
    // The widget paints every pixel of the dirty area itself, starting with the Backcolor fill, so
    // Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int PianoKeyboard::PianoZone(int x, int y) { return PianoGeometry::PianoZone(x, y); }

void PianoKeyboard::repaintKey(int key) {
    // KeyFace keeps the region to what shows of this key. paintEvent still redraws each key
    // crossing the region, black keys last, so neighbouring keys come back whole.
    for (const KeyRect& part : KeyFace(key)) update(ToQt(part));
}

void PianoKeyboard::PaintKeyDN(int key) {
    if (keys_.ShowDown(key)) repaintKey(key);
}

void PianoKeyboard::PaintKeyUP(int key) {
    if (keys_.ShowUp(key)) repaintKey(key);
}

void PianoKeyboard::SetParamerStat(const QString& text) {
    status_ = text;
    update(ToQt(StatusStrip));
}

void PianoKeyboard::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect dirty = event->rect();
    // This fill is the only painting for the area right of the last drawn key and for the status
    // strip's ground.
    painter.fillRect(dirty, Backcolor);
    const int drawn = DrawnKeys(width());
    // White keys first: the black keys lie on top of them.
    for (const bool black : {false, true}) {
        for (int key = 0; key < drawn; ++key) {
            if (IsBlack(Semitone(key)) != black) continue;
            const QRect bounds = ToQt(KeyBounds(key));
            if (!bounds.intersects(dirty)) continue;
            if (black) DrawBlackKey(painter, bounds, keys_.IsDown(key));
            else DrawWhiteKey(painter, bounds, keys_.IsDown(key));
        }
    }
    if (!status_.isEmpty() && dirty.intersects(ToQt(StatusStrip))) {
        // Clipped so that a long text cannot spill out of the strip it is cleared in.
        painter.setClipRect(ToQt(StatusStrip));
        painter.setFont(ControlFaces::TextFont(StatusTextSize));
        painter.setPen(StatusColour);
        painter.drawText(QPoint(StatusBaselineX, StatusBaselineY), status_);
    }
}

void PianoKeyboard::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // A right click counts as contextual, and keys_ refuses it.
    const PianoKeyState::Press press = keys_.MouseDown(at.x(), at.y(), width(), event->button() == Qt::RightButton);
    if (!press.taken) {
        // An ignored press goes on to the parent widget.
        event->ignore();
        return;
    }
    if (press.keyOn >= 0) {
        emit Key_ON(press.keyOn);
        PaintKeyDN(press.keyOn);
    }
}

void PianoKeyboard::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Without mouse tracking, Qt sends moves only while a button is held, so these are drags.
    const int key = keys_.MouseDrag(at.x(), at.y(), width(), DragMe);
    if (key < 0) return;
    emit Key_ON(key);
    PaintKeyDN(key);
}

void PianoKeyboard::mouseReleaseEvent(QMouseEvent*) {
    for (const int key : keys_.MouseUp()) {
        // keys_ has already marked the key released, so the repaint draws it up before Key_OFF
        // goes out.
        repaintKey(key);
        emit Key_OFF(key);
    }
}
