/*
 * Draws an envelope graph into a cached image, SLF, at the zoom ScaleWN. When HasBk is set it
 * copies a background kept in SLFbk and fills the shape; otherwise it paints its own grid and
 * frame. Repaint marks the picture behind and asks for a paint, and Bring redraws only when it is
 * behind or the zoom changed its size. Mouse positions are divided by the zoom before Press, Drag
 * and Release see them, and moves and releases reach them only after a claimed left-button press.
 */
#include "controls/EnvClass.h"

#include <QMouseEvent>
#include <QPainter>
#include <cstring>

#include "controls/ControlFaces.h"
#include "controls/ControlMath.h"

using namespace ControlFaces;
using ControlMath::Scaled;

EnvClass::EnvClass(QWidget* parent) : QWidget(parent) {}

void EnvClass::Open() {
    Initialize(10, 10, 200, 58, true, true);
    // Drawn when first painted, at the zoom then in force.
    behind_ = true;
}

QSize EnvClass::PictureSize() const {
    // At least one pixel each way, so a tiny zoom never makes an empty image.
    return {std::max(1, Scaled(EWidth, ScaleWN)), std::max(1, Scaled(EHeight, ScaleWN))};
}

void EnvClass::BeginPicture(QPainter& painter) {
    const QSize size = PictureSize();
    // The painter's scale maps unscaled graph units onto the zoomed image.
    if (SLF.size() != size) SLF = QImage(size, QImage::Format_ARGB32_Premultiplied);
    painter.begin(&SLF);
    painter.scale(static_cast<double>(size.width()) / EWidth, static_cast<double>(size.height()) / EHeight);
}

void EnvClass::PaintMeP() {
    if (EWidth <= 0 || EHeight <= 0) return;
    // The background is drawn at the zoom, so it stays as sharp as the lines
    // over it, and kept for as long as the size stays.
    const QSize size = PictureSize();
    // The background is drawn only when the size changes.
    if (SLFbk.size() != size) {
        SLFbk = QImage(size, QImage::Format_ARGB32_Premultiplied);
        QPainter background(&SLFbk);
        background.scale(static_cast<double>(size.width()) / EWidth, static_cast<double>(size.height()) / EHeight);
        DrawEnvelopeBackground(background, QRectF(0, 0, EWidth, EHeight));
    }
    if (SLF.size() != size) SLF = QImage(size, QImage::Format_ARGB32_Premultiplied);
    // Both images were just made at this size in the same format, so the byte copy matches pixel
    // for pixel.
    std::memcpy(SLF.bits(), SLFbk.constBits(), static_cast<std::size_t>(SLFbk.sizeInBytes()));
    QPainter painter(&SLF);
    painter.scale(static_cast<double>(size.width()) / EWidth, static_cast<double>(size.height()) / EHeight);
    PaintEnvelope(painter, true);
    if (Down) PaintReadout(painter);
}

void EnvClass::PaintMe() {
    if (EWidth <= 0 || EHeight <= 0) return;
    QPainter painter;
    BeginPicture(painter);
    painter.fillRect(QRectF(0, 0, EWidth, EHeight), Rgb(0x295454));
    painter.setPen(QPen(Rgb(0x6B6B6B), 0));
    // With EHeight 58, d is 13: rows at 3, 16, 42 and 55, plus the middle line at 29. Columns are
    // drawn every 13 units across the widget's unzoomed width.
    const int d = HasGrid ? (EHeight - 5) / 4 : 0;
    if (HasGrid && d > 0) {
        for (int y : {3, d + 3, 3 * d + 3, 4 * d + 3}) painter.drawLine(0, y, EWidth, y);
        for (int x = d; x < width() / std::max(ScaleWN, 0.01f); x += d) painter.drawLine(x, 3, x, EHeight - 3);
    }
    if (HasMidGrid) painter.setPen(QPen(Rgb(0x008A23), 0));
    // Without the grid d is 0, so this line lies at row 3.
    painter.drawLine(0, 2 * d + 3, EWidth, 2 * d + 3);
    PaintEnvelope(painter, false);
    if (Down) PaintReadout(painter);
    // Dark lines along the top and left and light ones along the bottom and right frame the
    // picture.
    painter.setPen(QPen(Rgb(0x000000), 0));
    painter.drawLine(0, 1, EWidth, 1);
    painter.drawLine(1, 0, 1, EHeight);
    painter.setPen(QPen(Rgb(0xF5F5F5), 0));
    painter.drawLine(0, EHeight - 1, EWidth, EHeight - 1);
    painter.drawLine(EWidth - 1, 0, EWidth - 1, EHeight);
}

void EnvClass::PaintEnvelope(QPainter& painter, bool filled) {
    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF shape;
    // The points run from 0 through NumberOfLines + 1 inclusive, and Box marks which of them get a
    // handle.
    for (int i = 0; i <= NumberOfLines + 1; ++i) shape << QPointF(XX[i], YY[i]);
    if (filled) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Rgb(0x5F4405));
        painter.drawPolygon(shape);
    }
    const QColor line = Rgb(0xC9910E);
    painter.setPen(QPen(line, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(shape);
    painter.setPen(Qt::NoPen);
    painter.setBrush(line);
    for (int i = 0; i <= NumberOfLines + 1; ++i)
        if (Box[i]) painter.drawEllipse(QRectF(XX[i] - 2, YY[i] - 2, 4, 4));
    // Antialiasing is turned off again so that the straight lines drawn afterwards stay sharp.
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void EnvClass::PaintReadout(QPainter& painter) {
    painter.setFont(TextFont(9));
    DrawText(painter, ReadoutX(), ReadoutY(), ReadoutText(), Rgb(0xF4CFA6));
}

void EnvClass::ParEnvel() { update(); }

void EnvClass::Repaint() {
    behind_ = true;
    ParEnvel();
}

void EnvClass::Bring() {
    // A zoom written since the last painting needs the picture at the new size too.
    if (!behind_ && SLF.size() == PictureSize()) return;
    behind_ = false;
    if (HasBk) PaintMeP();
    else PaintMe();
}

const QImage& EnvClass::Picture() {
    Bring();
    return SLF;
}

void EnvClass::paintEvent(QPaintEvent*) {
    Bring();
    if (SLF.isNull()) return;
    QPainter painter(this);
    // The picture is placed at the envelope's offset, scaled by the zoom.
    painter.drawImage(QPoint(Scaled(Eleft, ScaleWN), Scaled(ETop, ScaleWN)), SLF);
}

void EnvClass::mousePressEvent(QMouseEvent* event) {
    const QPointF p = event->position() / ScaleWN;
    // Unclaimed presses are ignored so that the parent widget receives them.
    claimed_ = event->button() == Qt::LeftButton && Press(p.x(), p.y());
    if (!claimed_) event->ignore();
}

void EnvClass::mouseMoveEvent(QMouseEvent* event) {
    if (!claimed_) return;
    const QPointF p = event->position() / ScaleWN;
    Drag(p.x(), p.y());
}

void EnvClass::mouseReleaseEvent(QMouseEvent*) {
    if (!claimed_) return;
    // The claim is cleared before Release, so later moves are not forwarded.
    claimed_ = false;
    Release();
}
