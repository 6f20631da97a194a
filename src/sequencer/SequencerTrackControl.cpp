/*
 * Renders each step of a track into a cached QImage and tells the panel when a step needs
 * repainting. State reports edits through StepChanged, which only marks that step's picture stale
 * and hands the step's panel rectangle to the stepShown callback. Drawing is put off until SliderP
 * asks for the picture, so several changes between two paints cost one render. PaintME takes every
 * rectangle, colour and caption from State::Picture and only turns them into Qt calls, so layout
 * changes belong in the geometry code.
 */
#include "sequencer/SequencerTrackControl.h"

#include <QLinearGradient>
#include <QPainter>

#include "controls/ControlFaces.h"
#include "keyboards/KeyPickerWindow.h"

using ControlFaces::Rgb;

namespace {
QRect ToQt(const SequencerTrack::Rect& r) { return {r.left, r.top, r.width, r.height}; }

// The small top button of a step: a bevelled dark key.
void DrawTopButton(QPainter& painter, const QRect& r) {
    // A button of two pixels or less has no room for its one-pixel bevel lines inside the face.
    if (r.width() <= 2 || r.height() <= 2) return;
    QLinearGradient face(r.topLeft(), r.bottomLeft());
    face.setColorAt(0.0, Rgb(0x3C4452));
    face.setColorAt(1.0, Rgb(0x1A1E26));
    painter.fillRect(r.adjusted(1, 1, -1, -1), face);
    painter.setPen(Rgb(0x5E6878));
    painter.drawLine(r.left() + 1, r.top(), r.right() - 1, r.top());
    painter.drawLine(r.left(), r.top() + 1, r.left(), r.bottom() - 1);
    painter.setPen(Rgb(0x0B0D11));
    painter.drawLine(r.left() + 1, r.bottom(), r.right() - 1, r.bottom());
    painter.drawLine(r.right(), r.top() + 1, r.right(), r.bottom() - 1);
}

// The slider thumb: a lit cap with a dark centre line.
void DrawThumb(QPainter& painter, const QRect& r) {
    if (r.width() <= 0 || r.height() <= 0) return;
    QLinearGradient face(r.topLeft(), r.bottomLeft());
    face.setColorAt(0.0, Rgb(0xE8F6FB));
    face.setColorAt(0.5, Rgb(0x9ADDF0));
    face.setColorAt(1.0, Rgb(0x4AA6C4));
    painter.fillRect(r, face);
    painter.setPen(Rgb(0x0C2230));
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    const int middle = r.top() + r.height() / 2;
    painter.drawLine(r.left() + 2, middle, r.right() - 2, middle);
}

void DrawCaption(QPainter& painter, const SequencerTrack::Text& text) {
    painter.setFont(ControlFaces::TextFont(static_cast<int>(text.fontSize)));
    ControlFaces::DrawText(painter, text.x, text.baseline, text.text, Rgb(text.colour));
}
}

// The control registers itself as its state's outlet, so edits made through State reach
// StepChanged; copying is deleted, which keeps that pointer on this object.
SequencerTrackControl::SequencerTrackControl() { state_.SetOutlet(this); }

const QImage& SequencerTrackControl::SliderP(int step) {
    // An out-of-range step gets one shared empty image instead of indexing past the array.
    static const QImage none;
    if (step < 0 || step >= SequencerTrack::Steps) return none;
    // Only a step marked by StepChanged is drawn again; otherwise the picture from the last
    // PaintME is returned as it is.
    if (stale_[static_cast<std::size_t>(step)]) PaintME(step);
    return pictures_[static_cast<std::size_t>(step)];
}

QRect SequencerTrackControl::Place(int step) const { return ToQt(state_.Picture(step).place); }

void SequencerTrackControl::PaintME(int step) {
    if (step < 0 || step >= SequencerTrack::Steps) return;
    // The flag is cleared before the size check, so a step that cannot be drawn is not retried
    // until it changes again.
    stale_[static_cast<std::size_t>(step)] = false;
    const SequencerTrack::StepPicture p = state_.Picture(step);
    QImage& picture = pictures_[static_cast<std::size_t>(step)];
    // A zoom small enough to truncate the place to nothing, e.g. Scaled(27, s) = 0 for s below
    // 1/27, leaves a null image.
    if (p.place.width <= 0 || p.place.height <= 0) {
        picture = QImage();
        return;
    }
    // The same size draws over the picture it has.
    if (picture.size() != QSize(p.place.width, p.place.height))
        picture = QImage(p.place.width, p.place.height, QImage::Format_ARGB32_Premultiplied);
    // Filling first clears whatever a reused picture of the same size still shows.
    picture.fill(Rgb(SequencerTrack::Background));
    QPainter painter(&picture);
    // The order matters: the black label zone and label come last so they cover the lowest rows of
    // the bar.
    DrawTopButton(painter, ToQt(p.button));
    DrawCaption(painter, p.caption);
    painter.fillRect(ToQt(p.track), Rgb(p.trackColour));
    if (p.hasThumb) {
        DrawThumb(painter, ToQt(p.thumb));
        const QRect bar = ToQt(p.bar);
        if (bar.width() > 0 && bar.height() > 0) {
            painter.fillRect(bar, Rgb(SequencerTrack::BarColour));
            painter.setPen(Qt::black);
            // Shrinking by one on the right and bottom keeps the one-pixel frame inside the filled
            // bar.
            painter.drawRect(bar.adjusted(0, 0, -1, -1));
        }
    }
    painter.fillRect(ToQt(p.labelZone), Qt::black);
    DrawCaption(painter, p.label);
}

void SequencerTrackControl::StepChanged(int step) {
    if (step < 0 || step >= SequencerTrack::Steps) return;
    // The panel gets the step's rectangle so it can repaint only that area, which then calls
    // SliderP.
    stale_[static_cast<std::size_t>(step)] = true;
    if (stepShown_) stepShown_(Place(step));
}

void SequencerTrackControl::ShowKeyPicker(int target) { KeyPickerWindow::Get().ShowMe(target); }
