#pragma once
// A windowless panel control (knob, LED switch, value box) that paints itself
// into its own picture; the host panel draws that picture at (Left, Top) and
// forwards the mouse to it (see ControlHost).
#include <QImage>
#include <QRectF>
#include <cstddef>
#include <string>
#include <unordered_map>

#include "controls/ControlFaces.h"
#include "controls/ControlMath.h"
#include "controls/PanelControl.h"

class PaintedControl : public PanelControl {
public:
    // The picture for the value shown: the fixed face, then the body (knob, LED
    // or value text).
    void Paint() override;

    // The picture for the shown value and size, drawn now if it is behind.
    const QImage& Picture() {
        UpdatePicture();
        return ImageX;
    }

    // Draws what Picture() shows, within clip (in target's pixels), into
    // target with its top left at `at`, through painter, which is open on
    // target and clipped to clip. The face must be up to date (UpdateFace);
    // the picture itself need not be.
    void PaintInto(QImage& target, QPainter& painter, QPoint at, const QRect& clip);
    // The rows from the top that change with the value.
    int ValueRows() const;

    // Bytes of new pictures the next Picture() may make (see PictureMemory).
    std::size_t PictureBytes() const;
    // A knob laid out for its new size ahead of its picture.
    void LayOut();
    // The knob frame its picture will show, when that is not kept yet.
    bool KnobFrameWanted(ControlFaces::KnobFrameJob& job) const;

    // The label's line as drawn in its font before any narrowing; empty for a
    // kind without a label.
    QRectF CaptionBox() const;
    // A knob's lit ring: from the centre value for a kind whose captions are
    // signed, otherwise from the minimum, to the frame shown.
    ControlMath::KnobArc ValueArc() const;
    // Where the value text may go without touching the knob's ring ends and end
    // marks or the value box's menu end; empty for other kinds.
    QRectF ValueRoom() const;
    // The value text shown, fitted into that room.
    ControlFaces::FittedText ValueText() const;
    // A knob's face and value line at the current zoom.
    const ControlFaces::KnobLayout& KnobPlace() const { return knob_; }
    // The smallest pixel size a knob's value is drawn at where its room allows;
    // a small knob may come down to one pixel less rather than shrink further.
    static constexpr int SmallestValuePixels = 9;
    // The pixel sizes of the caption and of a knob's value (the first tried)
    // at a zoom.
    static int CaptionPixels(float zoom);
    static int ValuePixels(float zoom);

protected:
    // The picture and the fixed face at the new size.
    void ImageResized() override;

private:
    QImage ImageX;
    struct CaptionPlace {
        int left, baseline, pixelSize;
    };
    int ArcOriginFrame() const;
    QRectF KnobRect() const;
    // Where and how large the label is written; false for a kind without one.
    bool PlaceCaption(CaptionPlace& place) const;
    // What never changes with the value: ground, value box, label.
    void PaintFace();

    // Lays the knob and its value out for the zoom and the control's values.
    void LayOutKnob();
    // The size and zoom knob_ was laid out for.
    struct LaidOut {
        int width = 0, height = 0;
        float zoom = 0;
        bool operator==(const LaidOut&) const = default;
    } laidOut_;
    LaidOut Now() const { return {Width, Height, ScaleWN}; }

    QImage face_;
    ControlFaces::KnobLayout knob_{};
    // Rows from the knob's top in which the face is bare ground: there the
    // knob's picture is copied ready composited instead of blended.
    int bareKnobRows_ = 0;
    int BareKnobRows() const;
    // Value texts fitted and laid out at the layout of fitsScale_ and fitsRoom_.
    struct ValueLine {
        ControlFaces::FittedText fit;
        ControlFaces::LaidOutText laid;
    };
    const ValueLine& ShownValue() const;
    mutable std::unordered_map<std::string, ValueLine> fits_;
    mutable float fitsScale_ = 0;
    mutable QRectF fitsRoom_;
};
