#include "controls/EnvelopeEditor.h"

#include <QMouseEvent>
#include <QPainter>
#include <cstring>

#include "controls/ControlFaces.h"
#include "controls/ControlMath.h"

using namespace ControlFaces;
using ControlMath::Scaled;

EnvelopeEditor::EnvelopeEditor(QWidget* parent) : QWidget(parent) {}

void EnvelopeEditor::Open() {
    Initialize(10, 10, 200, 58, true, true);
    // Drawn when first painted, at the zoom then in force.
    behind_ = true;
}

QSize EnvelopeEditor::PictureSize() const {
    // Before it is placed the editor is the envelope with its margins, at the zoom.
    if (width() > 0 && height() > 0 && testAttribute(Qt::WA_Resized)) return size();
    return {std::max(1, Scaled(EWidth + 2 * Eleft, ScaleWN)), std::max(1, Scaled(EHeight + 2 * ETop + 2, ScaleWN))};
}

double EnvelopeEditor::HandleRadius() const { return std::max(2.5, 3.5 * static_cast<double>(ScaleWN)); }

QRectF EnvelopeEditor::PlotRect() const {
    const QSize size = PictureSize();
    const double margin = HandleRadius() + std::max(1.5, 2.0 * static_cast<double>(ScaleWN));
    return QRectF(margin, margin, std::max(1.0, size.width() - 2 * margin), std::max(1.0, size.height() - 2 * margin));
}

namespace {
// The graph's extent: all three stages at their longest with the plateau
// between, and the levels from the top to the bottom.
struct GraphSpan {
    double width, top, bottom;
};
GraphSpan SpanOf(const EnvelopeGraph& graph) {
    const double scale = graph.Scale;
    const double width = std::max(1.0, (3.0 * graph.MaxX + 80) * scale);
    const double bottom = graph.EHeight - 3;
    // The top level's row is made whole downward: one row more than its product.
    const double top = bottom - (graph.MaxY - graph.MinY) * scale - 1;
    return {width, top, bottom > top ? bottom : top + 1};
}
}

QPointF EnvelopeEditor::ToEditor(double graphX, double graphY) const {
    const QRectF plot = PlotRect();
    const GraphSpan span = SpanOf(*this);
    return {plot.left() + graphX * plot.width() / span.width,
            plot.top() + (graphY - span.top) * plot.height() / (span.bottom - span.top)};
}

QPointF EnvelopeEditor::ToGraph(QPointF editor) const {
    const QRectF plot = PlotRect();
    const GraphSpan span = SpanOf(*this);
    return {(editor.x() - plot.left()) * span.width / plot.width(),
            span.top + (editor.y() - plot.top()) * (span.bottom - span.top) / plot.height()};
}

void EnvelopeEditor::BeginPicture(QPainter& painter) {
    const QSize size = PictureSize();
    if (SLF.size() != size) SLF = QImage(size, QImage::Format_ARGB32_Premultiplied);
    painter.begin(&SLF);
}

void EnvelopeEditor::PaintMeP() {
    if (EWidth <= 0 || EHeight <= 0) return;
    // The background is drawn at the zoom, so it stays as sharp as the lines
    // over it, and kept for as long as the size stays.
    const QSize size = PictureSize();
    if (SLFbk.size() != size) {
        SLFbk = QImage(size, QImage::Format_ARGB32_Premultiplied);
        SLFbk.fill(Qt::transparent);
        QPainter background(&SLFbk);
        DrawEnvelopeBackground(background, QRectF(QPointF(0, 0), QSizeF(size)), PlotRect(), ScaleWN);
    }
    if (SLF.size() != size) SLF = QImage(size, QImage::Format_ARGB32_Premultiplied);
    std::memcpy(SLF.bits(), SLFbk.constBits(), static_cast<std::size_t>(SLFbk.sizeInBytes()));
    QPainter painter(&SLF);
    PaintEnvelope(painter, true);
    if (Down) PaintReadout(painter);
}

void EnvelopeEditor::PaintMe() {
    if (EWidth <= 0 || EHeight <= 0) return;
    QPainter painter;
    BeginPicture(painter);
    const QRectF whole(QPointF(0, 0), QSizeF(SLF.size()));
    painter.fillRect(whole, Rgb(0x295454));
    painter.setPen(QPen(Rgb(0x6B6B6B), 0));
    const int d = HasGrid ? (EHeight - 5) / 4 : 0;
    const GraphSpan span = SpanOf(*this);
    const auto across = [&](double graphY) {
        const double y = ToEditor(0, graphY).y();
        painter.drawLine(QPointF(0, y), QPointF(whole.width(), y));
    };
    if (HasGrid && d > 0) {
        for (int y : {3, d + 3, 3 * d + 3, 4 * d + 3}) across(y);
        for (int x = d; x < span.width; x += d) {
            const double left = ToEditor(x, 0).x();
            painter.drawLine(QPointF(left, ToEditor(0, 3).y()), QPointF(left, ToEditor(0, EHeight - 3).y()));
        }
    }
    if (HasMidGrid) painter.setPen(QPen(Rgb(0x008A23), 0));
    across(2 * d + 3);
    PaintEnvelope(painter, false);
    if (Down) PaintReadout(painter);
    painter.setPen(QPen(Rgb(0x000000), 0));
    painter.drawLine(QPointF(0, 1), QPointF(whole.width(), 1));
    painter.drawLine(QPointF(1, 0), QPointF(1, whole.height()));
    painter.setPen(QPen(Rgb(0xF5F5F5), 0));
    painter.drawLine(QPointF(0, whole.height() - 1), QPointF(whole.width(), whole.height() - 1));
    painter.drawLine(QPointF(whole.width() - 1, 0), QPointF(whole.width() - 1, whole.height()));
}

void EnvelopeEditor::PaintEnvelope(QPainter& painter, bool filled) {
    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF shape;
    for (int i = 0; i <= NumberOfLines + 1; ++i) shape << PointAt(i);
    if (filled) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Rgb(0x5F4405));
        painter.drawPolygon(shape);
    }
    const QColor line = Rgb(0xC9910E);
    const double pen = std::max(1.0, 1.5 * static_cast<double>(ScaleWN));
    painter.setPen(QPen(line, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(shape);
    // Handles: a lit disc with a dark rim, so they read over the line and the fill.
    const double radius = HandleRadius();
    painter.setPen(QPen(QColor(0x1a, 0x12, 0x02), std::max(1.0, 0.8 * static_cast<double>(ScaleWN))));
    painter.setBrush(Rgb(0xF0B22A));
    for (int i = 0; i <= NumberOfLines + 1; ++i)
        if (Box[i]) painter.drawEllipse(PointAt(i), radius, radius);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void EnvelopeEditor::PaintReadout(QPainter& painter) {
    painter.setFont(TextFont(std::max(9, Scaled(9, ScaleWN))));
    // Beside the held point, kept below the top edge so it is never cut.
    const QPointF at = ToEditor(ReadoutX(), YY[DownIndex]);
    const int baseline = std::max(static_cast<int>(at.y()), static_cast<int>(PlotRect().top()) + Scaled(9, ScaleWN));
    DrawText(painter, static_cast<int>(at.x() + HandleRadius() + 2), baseline, ReadoutText(), Rgb(0xF4CFA6));
}

void EnvelopeEditor::ParEnvel() { update(); }

void EnvelopeEditor::Repaint() {
    behind_ = true;
    if (!bringQueued_) {
        // Drawn when the loop comes round, before the painting, which then
        // only copies it; meanwhile the window system finishes the last one.
        bringQueued_ = true;
        QMetaObject::invokeMethod(this, [this] {
            bringQueued_ = false;
            if (isVisible()) Bring();
        }, Qt::QueuedConnection);
    }
    ParEnvel();
}

bool EnvelopeEditor::Behind() const {
    // A zoom written since the last painting needs the picture at the new size too.
    return behind_ || SLF.size() != PictureSize();
}

void EnvelopeEditor::Draw() {
    behind_ = false;
    if (HasBk) PaintMeP();
    else PaintMe();
}

void EnvelopeEditor::Bring() {
    if (Behind()) Draw();
}

const QImage& EnvelopeEditor::Picture() {
    Bring();
    return SLF;
}

void EnvelopeEditor::paintEvent(QPaintEvent*) {
    Bring();
    if (SLF.isNull()) return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), SLF);
}

void EnvelopeEditor::mousePressEvent(QMouseEvent* event) {
    pressEditor_ = event->position();
    pressGraph_ = ToGraph(pressEditor_) + QPointF(Eleft, ETop);
    claimed_ = event->button() == Qt::LeftButton && Press(pressGraph_.x(), pressGraph_.y());
    if (!claimed_) event->ignore();
}

void EnvelopeEditor::mouseMoveEvent(QMouseEvent* event) {
    if (!claimed_) return;
    const QPointF moved = (event->position() - pressEditor_) / std::max(ScaleWN, 0.01f);
    Drag(pressGraph_.x() + moved.x(), pressGraph_.y() + moved.y());
}

void EnvelopeEditor::mouseReleaseEvent(QMouseEvent*) {
    if (!claimed_) return;
    claimed_ = false;
    Release();
}
