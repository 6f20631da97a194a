#include "controls/ControlHost.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cstring>

#include "controls/ControlFaces.h"
#include "controls/PictureMemory.h"

ControlHost::ControlHost(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

PaintedControl& ControlHost::AddControl() {
    ParV.push_back(std::make_unique<PaintedControl>());
    return *ParV.back();
}

PaintedControl* ControlHost::Control(int index) const {
    if (index < 0 || index >= ControlCount()) return nullptr;
    return ParV[static_cast<std::size_t>(index)].get();
}

int ControlHost::FindControl(int x, int y) const {
    for (int i = 0; i < ControlCount(); ++i) {
        const auto& c = *ParV[static_cast<std::size_t>(i)];
        if (c.Left < x && x < c.Left + c.Width && c.Top < y && y < c.Top + c.Height) return i;
    }
    return -1;
}

void ControlHost::Par_SetValue(int index, int value, bool send) {
    PaintedControl* control = Control(index);
    if (!control) return;
    if (!control->setValue(value, send)) return;
    const QRect area = ValueArea(*control);
    AddArea(area);
    if (composeQueued_) return;
    // The changes are drawn into the panel's picture and their areas marked for
    // painting when the loop comes round, before it paints: one update per
    // area, and meanwhile the window system finishes showing the last painting.
    // The first is marked now, so the painting follows in the same turn.
    update(area);
    composeQueued_ = true;
    QMetaObject::invokeMethod(this, [this] {
        composeQueued_ = false;
        if (PanelKept() && isVisible()) {
            if (const std::function<void()> alongside = DrawnAlongside())
                PictureMemory::Concurrently(alongside, [this] { KeepPanel(); });
            else
                KeepPanel();
        }
        for (const QRect& area : pending_) update(area);
        pending_.clear();
    }, Qt::QueuedConnection);
}

QRect ControlHost::ValueArea(PaintedControl& control) {
    return {control.Left, control.Top, control.Width, std::clamp(control.ValueRows(), 0, control.Height)};
}

void ControlHost::AddArea(const QRect& area) {
    if (area.isEmpty()) return;
    const auto size = [](const QRect& r) { return static_cast<long>(r.width()) * r.height(); };
    // Two areas are joined when their union covers few pixels outside them:
    // a panel's rows of controls become a box or two per section.
    const auto joins = [&](const QRect& a, const QRect& b) {
        const QRect both = a.united(b);
        return 16 * (size(both) - size(a) - size(b) + size(a.intersected(b))) <= size(both);
    };
    QRect box = area;
    for (std::size_t i = 0; i < pending_.size();) {
        if (!joins(pending_[i], box)) {
            ++i;
            continue;
        }
        box = box.united(pending_[i]);
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0;
    }
    pending_.push_back(box);
}

void ControlHost::ScaleControls(float factor) {
    if (factor == scale_) return;
    scale_ = factor;
    for (auto& control : ParV)
        if (control->IsSetUp()) control->ScaleMe(factor);
    BackgroundChanged();
}

void ControlHost::PaintBackground(QPainter& painter) { painter.fillRect(rect(), ControlFaces::Rgb(0x363A3F)); }

void ControlHost::BackgroundChanged() {
    panel_ = QImage();
    update();
}

bool ControlHost::PanelKept() const {
    const qreal ratio = devicePixelRatioF();
    return panel_.size() == (QSizeF(size()) * ratio).toSize() && panel_.devicePixelRatio() == ratio;
}

void ControlHost::KeepPanel() {
    const auto place = [](const PaintedControl& c) { return QRect(c.Left, c.Top, c.Width, c.Height); };
    if (!PanelKept()) {
        const qreal ratio = devicePixelRatioF();
        panel_ = QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
        panel_.setDevicePixelRatio(ratio);
        QPainter painter(&panel_);
        PaintWhole(painter);
        composed_.assign(ParV.size(), 0);
        overlaps_.assign(ParV.size(), {});
        for (std::size_t i = 0; i < ParV.size(); ++i) {
            composed_[i] = ParV[i]->ShownSerial();
            for (std::size_t j = 0; j < ParV.size(); ++j)
                if (j != i && place(*ParV[i]).intersects(place(*ParV[j]))) overlaps_[i].push_back(j);
        }
        return;
    }
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < ParV.size(); ++i)
        if (ParV[i]->ShownSerial() != composed_[i]) changed.push_back(i);
    if (changed.empty()) return;
    QPainter painter(&panel_);
    // Where the panel's pixels are not the controls' (another pixel ratio),
    // controls are drawn from their own pictures.
    const bool scaled = panel_.devicePixelRatio() != 1.0;
    for (std::size_t i : changed) {
        PaintedControl& control = *ParV[i];
        // A control at a new size is drawn whole; otherwise only the rows its value is in.
        const bool whole = control.PictureResizing() || scaled;
        control.UpdateFace();
        const QRect area = (whole ? place(control) : ValueArea(control)).intersected(panel_.rect());
        composed_[i] = control.ShownSerial();
        if (area.isEmpty()) continue;
        painter.setClipRect(area);
        // Overlapping controls are drawn again in their order, each from its
        // face and value: their own pictures may be behind.
        std::vector<std::size_t> drawn = overlaps_[i];
        drawn.insert(std::upper_bound(drawn.begin(), drawn.end(), i), i);
        for (std::size_t j : drawn) {
            PaintedControl& other = *ParV[j];
            if (!area.intersects(place(other))) continue;
            if (scaled || other.PictureResizing()) {
                if (const QImage& picture = other.Picture(); !picture.isNull())
                    painter.drawImage(other.Left, other.Top, picture);
            } else {
                other.PaintInto(panel_, painter, place(other).topLeft(), area);
            }
        }
        PaintOver(painter);
    }
}

void ControlHost::PaintWhole(QPainter& painter) {
    PaintBackground(painter);
    for (const auto& control : ParV)
        if (const QImage& picture = control->Picture(); !picture.isNull())
            painter.drawImage(control->Left, control->Top, picture);
    PaintOver(painter);
}

void ControlHost::UpdatePictures() {
    std::size_t bytes = 0;
    for (const auto& control : ParV) bytes += control->PictureBytes();
    if (bytes == 0) return;
    PictureMemory::Batch batch(bytes, false);
    // The block is readied on another thread while the knobs are laid out, and
    // the knob frames none keeps yet are drawn on another while the faces are.
    PictureMemory::WarmWhile(batch.Data(), batch.Size(), [this] {
        for (const auto& control : ParV) control->LayOut();
    });
    std::vector<ControlFaces::KnobFrameJob> frames;
    for (const auto& control : ParV) {
        ControlFaces::KnobFrameJob job;
        if (!control->KnobFrameWanted(job)) continue;
        const bool listed = std::any_of(frames.begin(), frames.end(), [&](const ControlFaces::KnobFrameJob& f) {
            return f.size == job.size && f.frame == job.frame && f.originFrame == job.originFrame && f.ground == job.ground;
        });
        if (!listed) frames.push_back(std::move(job));
    }
    // Two threads share the frames: one alone takes longer than the faces.
    const auto draw = [&frames](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) ControlFaces::DrawKnobFrameAhead(frames[i]);
    };
    const std::size_t half = frames.size() / 2;
    PictureMemory::Concurrently(
        [&] { PictureMemory::Concurrently([&] { draw(0, half); }, [&] { draw(half, frames.size()); }); },
        [this] {
            for (const auto& control : ParV) control->UpdateFace();
        });
    for (ControlFaces::KnobFrameJob& job : frames) ControlFaces::KeepKnobFrame(job);
    for (const auto& control : ParV) control->Picture();
}

void ControlHost::paintEvent(QPaintEvent* event) {
    const QRegion& region = event->region();
    QPainter painter(this);
    if (!PanelKept() && region.rectCount() == 1) {
        // The first painting at a size (the window coming up, a new zoom) draws
        // the panel itself; its picture is made once the loop has time.
        UpdatePictures();
        PaintWhole(painter);
        if (!panelWanted_) {
            panelWanted_ = true;
            QTimer::singleShot(0, this, [this] {
                panelWanted_ = false;
                KeepPanel();
            });
        }
        return;
    }
    KeepPanel();
    // Straight into the window's buffer where painting goes there: through the
    // painter, each rectangle would be clipped against the whole region again.
    QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const QTransform& shift = painter.deviceTransform();
    const bool plain = !painter.hasClipping() && painter.opacity() == 1.0 &&
                       painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    if (plain && device && device->devType() == QInternal::Image && shift.type() <= QTransform::TxTranslate &&
        panel_.devicePixelRatio() == 1.0) {
        auto& buffer = *static_cast<QImage*>(device);
        const QPoint at(qRound(shift.dx()), qRound(shift.dy()));
        // Only a buffer of its own (writing to a shared one would copy it first).
        if (buffer.depth() == 32 && buffer.devicePixelRatio() == 1.0 && buffer.isDetached() &&
            QPointF(at) == QPointF(shift.dx(), shift.dy())) {
            const qsizetype line = buffer.bytesPerLine();
            uchar* bits = buffer.bits();
            for (const QRect& area : region) {
                const QRect from = area.intersected(panel_.rect()).intersected(buffer.rect().translated(-at));
                if (from.isEmpty()) continue;
                const auto bytes = static_cast<std::size_t>(from.width()) * 4;
                for (int y = from.top(); y <= from.bottom(); ++y)
                    std::memcpy(bits + (y + at.y()) * line + (from.left() + at.x()) * 4,
                                panel_.constScanLine(y) + from.left() * 4, bytes);
            }
            return;
        }
    }
    const qreal ratio = panel_.devicePixelRatio();
    for (const QRect& area : region)
        painter.drawImage(QRectF(area), panel_,
                          QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
}

void ControlHost::mousePressEvent(QMouseEvent* event) {
    CurControl = -1;
    // Contextual clicks are the panel's own business, never a control's.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint p = event->position().toPoint();
    const int i = FindControl(p.x(), p.y());
    if (i < 0) {
        event->ignore();
        return;
    }
    PaintedControl& control = *ParV[static_cast<std::size_t>(i)];
    if (control.MouseDown(p.x() - control.Left, p.y() - control.Top)) CurControl = i;
}

void ControlHost::mouseMoveEvent(QMouseEvent* event) {
    PaintedControl* control = Control(CurControl);
    if (!control) return;
    const QPoint p = event->position().toPoint();
    control->MouseDrag(p.x() - control->Left, p.y() - control->Top);
}

void ControlHost::mouseReleaseEvent(QMouseEvent* event) {
    PaintedControl* control = Control(CurControl);
    CurControl = -1;
    if (!control) return;
    const QPoint p = event->position().toPoint();
    control->MouseUp(p.x() - control->Left, p.y() - control->Top);
}

void ControlHost::wheelEvent(QWheelEvent* event) {
    const QPoint p = event->position().toPoint();
    const int i = FindControl(p.x(), p.y());
    if (i < 0) {
        event->ignore();
        return;
    }
    // Qt's delta is positive for a turn away from the user, which raises the value.
    ParV[static_cast<std::size_t>(i)]->MouseWheel(event->angleDelta().y());
}
