#include "controls/ControlHost.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

#include "controls/ControlFaces.h"
#include "controls/PictureMemory.h"

ControlHost::ControlHost(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

QelVirCont& ControlHost::AddControl() {
    ParV.push_back(std::make_unique<QelVirCont>());
    return *ParV.back();
}

QelVirCont* ControlHost::Control(int index) const {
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
    QelVirCont* control = Control(index);
    if (!control) return;
    if (!control->setValue(value, send)) return;
    // Past a few controls one whole painting costs less than a rectangle each.
    if (++changedSincePaint_ == WholeAfter + 1) update(OpenRegion());
    else if (changedSincePaint_ <= WholeAfter) update(control->Left, control->Top, control->Width, control->Height);
}

QRegion ControlHost::OpenRegion() const {
    // The whole panel but its child widgets that lie over no control: under
    // them no value changes anything, and they paint themselves when they change.
    QRegion open(rect());
    for (const QObject* child : children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (!widget || widget->isWindow() || !widget->isVisible()) continue;
        const QRect place = widget->geometry();
        const bool overControl = std::any_of(ParV.begin(), ParV.end(), [&](const auto& c) {
            return place.intersects(QRect(c->Left, c->Top, c->Width, c->Height));
        });
        if (!overControl) open -= place;
    }
    return open;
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
    background_ = QImage();
    update();
}

bool ControlHost::BackgroundKept() const {
    const qreal ratio = devicePixelRatioF();
    return background_.size() == (QSizeF(size()) * ratio).toSize() && background_.devicePixelRatio() == ratio;
}

void ControlHost::KeepBackground() {
    if (BackgroundKept()) return;
    const qreal ratio = devicePixelRatioF();
    background_ = QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
    background_.setDevicePixelRatio(ratio);
    QPainter painter(&background_);
    PaintBackground(painter);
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
    changedSincePaint_ = 0;
    const QRegion& region = event->region();
    QPainter painter(this);
    if (!BackgroundKept() && region.rectCount() == 1) {
        // The first painting at a size (the window coming up, a new zoom) draws
        // the background itself; its picture is made once the loop has time.
        PaintBackground(painter);
        UpdatePictures();
        for (const auto& control : ParV)
            if (const QImage& picture = control->Picture(); !picture.isNull())
                painter.drawImage(control->Left, control->Top, picture);
        PaintOver(painter);
        if (!backgroundWanted_) {
            backgroundWanted_ = true;
            QTimer::singleShot(0, this, [this] {
                backgroundWanted_ = false;
                KeepBackground();
            });
        }
        return;
    }
    KeepBackground();
    // One rectangle of the region at a time, each drawn under a clip of its own:
    // under a clip of many rectangles every picture would be drawn line by line.
    const qreal ratio = background_.devicePixelRatio();
    for (const QRect& area : region) {
        painter.setClipRect(area);
        painter.drawImage(QRectF(area), background_,
                          QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
        for (const auto& control : ParV) {
            const QRect place(control->Left, control->Top, control->Width, control->Height);
            if (!area.intersects(place)) continue;
            if (const QImage& picture = control->Picture(); !picture.isNull())
                painter.drawImage(place.topLeft(), picture);
        }
        PaintOver(painter);
    }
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
    QelVirCont& control = *ParV[static_cast<std::size_t>(i)];
    if (control.MouseDown(p.x() - control.Left, p.y() - control.Top)) CurControl = i;
}

void ControlHost::mouseMoveEvent(QMouseEvent* event) {
    QelVirCont* control = Control(CurControl);
    if (!control) return;
    const QPoint p = event->position().toPoint();
    control->MouseDrag(p.x() - control->Left, p.y() - control->Top);
}

void ControlHost::mouseReleaseEvent(QMouseEvent* event) {
    QelVirCont* control = Control(CurControl);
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
