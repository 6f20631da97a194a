/*
 * Paints a control in two layers: the face, rebuilt by ImageResized only when the size changes,
 * and the picture ImageX, which starts as a copy of the face and which Paint refreshes in just the
 * rows that change with the value. PaintInto does that work into any 32-bit target. The knob
 * layout is cached against size and zoom in laidOut_, and fitted value texts in fits_ against zoom
 * and room.
 */
#include "controls/PaintedControl.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <vector>

#include "controls/ControlFaces.h"
#include "controls/ControlMath.h"
#include "controls/PanelMeasures.h"
#include "controls/PictureMemory.h"
#include "editor/ValueCaptions.h"

using namespace ControlMath;
using namespace ControlFaces;

namespace {
// The one ground colour for the face, value box grounds, the bare-row scan and knob compositing.
constexpr unsigned Background = 0x363A3F;
}

void PaintedControl::ImageResized() {
    // An empty size drops both images, so Paint and PaintInto draw nothing.
    if (Width <= 0 || Height <= 0) {
        ImageX = QImage();
        face_ = QImage();
        return;
    }
    face_ = PictureMemory::Make(QSize(Width, Height), QImage::Format_RGB32);
    // Fitted texts depend on the knob layout, which may be redone just below.
    fits_.clear();
    if (CntType == ControlKind::Knob && !(laidOut_ == Now())) LayOutKnob();
    PaintFace();
    ImageX = PictureMemory::Make(face_.size(), face_.format());
    std::memcpy(ImageX.bits(), face_.constBits(), static_cast<std::size_t>(face_.sizeInBytes()));
    // BareKnobRows scans face_, so this must come after PaintFace.
    bareKnobRows_ = CntType == ControlKind::Knob ? BareKnobRows() : 0;
}

void PaintedControl::LayOut() {
    // The same test as in ImageResized, so a knob laid out here is not laid out again there.
    if (CntType == ControlKind::Knob && PictureResizing() && Width > 0 && Height > 0 && !(laidOut_ == Now())) LayOutKnob();
}

bool PaintedControl::KnobFrameWanted(KnobFrameJob& job) const {
    // False when the kind is not a knob, the layout is behind the size or zoom, or the knob is
    // empty; otherwise false only when the frame is already kept.
    if (CntType != ControlKind::Knob || !(laidOut_ == Now()) || knob_.knob.isEmpty()) return false;
    job = KnobFrameJob{knob_.knob.size(), KnobIndex, ArcOriginFrame(), Rgb(Background).rgba(), {}, {}};
    return !KnobFrameKept(job);
}

std::size_t PaintedControl::PictureBytes() const {
    if (!PictureResizing() || Width <= 0 || Height <= 0) return 0;
    // The face and the picture.
    return 2 * PictureMemory::BytesFor(QSize(Width, Height), QImage::Format_RGB32);
}

int PaintedControl::BareKnobRows() const {
    const QRect knob = knob_.knob.intersected(face_.rect());
    const QRgb ground = Rgb(Background).rgb();
    // Counts rows from the knob's top down to the first pixel that is not ground: a caption pixel
    // in the knob's 40th row gives 39, and all ground gives the full height.
    for (int y = knob.top(); y <= knob.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(face_.constScanLine(y));
        for (int x = knob.left(); x <= knob.right(); ++x)
            if (line[x] != ground) return y - knob_.knob.top();
    }
    return knob_.knob.height();
}

namespace {
// Faces are drawn on a canvas kept per size and copied out: a painter on each
// face itself would give every face a paint engine of its own, made for one
// painting and kept with the face.
QImage& FaceCanvas(QSize size) {
    static std::map<std::pair<int, int>, QImage> canvases;
    static constexpr std::size_t Kept = 16;
    auto it = canvases.find({size.width(), size.height()});
    if (it == canvases.end()) {
        // When 16 sizes are kept, all are dropped at once before the new one is added; a reference
        // returned stays valid until then.
        if (canvases.size() >= Kept) canvases.clear();
        it = canvases.emplace(std::pair(size.width(), size.height()), QImage(size, QImage::Format_RGB32)).first;
    }
    return it->second;
}

// A value box on the ground, drawn once per size and place: many value boxes
// share them.
const QImage& ValueBoxGround(QSize size, const QRect& body, const QRect& end) {
    using Key = std::array<int, 10>;
    static std::map<Key, QImage> grounds;
    static constexpr std::size_t Kept = 32;
    const Key key{size.width(), size.height(), body.x(), body.y(), body.width(), body.height(),
                  end.x(), end.y(), end.width(), end.height()};
    auto it = grounds.find(key);
    if (it == grounds.end()) {
        if (grounds.size() >= Kept) grounds.clear();
        QImage ground(size, QImage::Format_RGB32);
        ground.fill(Rgb(Background));
        QPainter painter(&ground);
        DrawValueBox(painter, body, end);
        painter.end();
        it = grounds.emplace(key, std::move(ground)).first;
    }
    return it->second;
}
}

void PaintedControl::PaintFace() {
    const float s = ScaleWN;
    // The shared canvas keeps the last face drawn on it, so it is fully overwritten first, by the
    // value box ground or by a fill.
    QImage& canvas = FaceCanvas(face_.size());
    if (CntType == ControlKind::ValueBox) {
        // The body is at most 200 scaled pixels wide, and the menu end is the last 14 of the
        // unscaled width.
        const QRect body(0, 0, std::min(Scaled(200, s), Width), Scaled(18, s));
        const QRect end(Scaled(mWidth - 14.0, s), 0, Scaled(14, s), Scaled(18, s));
        const QImage& box = ValueBoxGround(canvas.size(), body, end);
        // A whole-image copy fits because the ground was made at the canvas's size and format.
        std::memcpy(canvas.bits(), box.constBits(), static_cast<std::size_t>(box.sizeInBytes()));
    } else {
        canvas.fill(Rgb(Background));
    }
    {
        QPainter painter(&canvas);
        CaptionPlace place;
        if (PlaceCaption(place)) {
            painter.setFont(TextFont(place.pixelSize));
            DrawMeasuredText(painter, place.left, place.baseline, Caption,
                             PanelMeasures::CaptionWidth(Caption, {place.pixelSize, 100}), Rgb(0xFFFFFF));
        }
    }
    const auto line = static_cast<std::size_t>(std::min(face_.bytesPerLine(), canvas.bytesPerLine()));
    for (int y = 0; y < face_.height(); ++y) std::memcpy(face_.scanLine(y), canvas.constScanLine(y), line);
}

bool PaintedControl::PlaceCaption(CaptionPlace& place) const {
    const float s = ScaleWN;
    switch (CntType) {
    // Baselines by kind: 29 under a value box, 28 under a centred LED, 58 under a knob, and 12
    // beside a left LED starting at 30.
    case ControlKind::ValueBox: place = {CentredTextLeft(mWidth, Caption.size(), 5.6, s), Scaled(29, s), 0}; break;
    case ControlKind::LedLeft: place = {Scaled(30, s), Scaled(12, s), 0}; break;
    case ControlKind::LedCentred: place = {CentredTextLeft(mWidth, Caption.size(), 5.6, s), Scaled(28, s), 0}; break;
    case ControlKind::Knob: place = {CentredTextLeft(mWidth, Caption.size(), 5.6, s), Scaled(58, s), 0}; break;
    default: return false;
    }
    place.pixelSize = CaptionPixels(s);
    return true;
}

QRectF PaintedControl::CaptionBox() const {
    CaptionPlace place;
    if (!PlaceCaption(place)) return {};
    return TextBox(TextFont(place.pixelSize), place.left, place.baseline, Caption, Width);
}

QRectF PaintedControl::KnobRect() const {
    const float s = ScaleWN;
    // A 51-pixel square centred on the unscaled width: at zoom 1 and width 60 it spans 5 to 55.
    return QRectF(Scaled(mWidth / 2.0 - 25, s), 0, Scaled(51, s), Scaled(51, s));
}

int PaintedControl::CaptionPixels(float zoom) { return Scaled(11, zoom); }

int PaintedControl::ValuePixels(float zoom) {
    // Small panels draw their values larger than their zoom, where the knob
    // allows; the sequencer page's miniature panel, below half size, is an overview.
    const int normal = Scaled(10, zoom);
    // At zoom 0.8 the normal 8 becomes 9; at 0.4 it stays 4.
    return zoom >= 0.5f ? std::max(normal, SmallestValuePixels) : normal;
}

void PaintedControl::LayOutKnob() {
    const float s = ScaleWN;
    CaptionPlace place{};
    double captionTop = Height;
    if (PlaceCaption(place)) {
        captionTop = place.baseline - PanelMeasures::CaptionRise(Caption, {place.pixelSize, 100});
    }
    const int size = ValuePixels(s);
    knob_ = ControlFaces::LayOutKnob(KnobRect(), Width, captionTop, size, size, {Param, Min, Max});
    laidOut_ = Now();
}

QRectF PaintedControl::ValueRoom() const {
    const float s = ScaleWN;
    switch (CntType) {
    // At zoom 1 and width 100 the room starts at 8 and is 100 - 14 - 1 - 8 = 77 wide.
    case ControlKind::ValueBox:
        // From the text's left to a pixel short of the menu end.
        return QRectF(Scaled(8, s), 0, std::max(0, Scaled(mWidth - 14.0, s) - Scaled(1, s) - Scaled(8, s)),
                      Scaled(18, s));
    case ControlKind::Knob: return knob_.room;
    default: return {};
    }
}

FittedText PaintedControl::ValueText() const { return ShownValue().fit; }

const PaintedControl::ValueLine& PaintedControl::ShownValue() const {
    const float s = ScaleWN;
    const QRectF room = ValueRoom();
    // A control shows the same few texts over and over: each is fitted and
    // laid out once per layout.
    if (fitsScale_ != s || fitsRoom_ != room) {
        fits_.clear();
        fitsScale_ = s;
        fitsRoom_ = room;
    }
    // Keyed by the caption text; a fresh entry is fitted once, and the reference returned stays
    // valid until fits_ is cleared.
    auto [it, fresh] = fits_.try_emplace(xCaption);
    if (fresh) {
        const bool box = CntType == ControlKind::ValueBox;
        const int baseline = box ? Scaled(13, s) : knob_.baseline;
        // A value box fits at 10 scaled pixels on baseline 13; a knob uses its layout's baseline
        // and placement.
        const FittedText fit =
            box ? FitText(Scaled(10, s), room, baseline, xCaption, false) : PlaceKnobValue(knob_, xCaption);
        it->second = {fit, LayOutFitted(fit, baseline, xCaption)};
    }
    return it->second;
}

int PaintedControl::ArcOriginFrame() const {
    const int centre = ValueCaptions::SignedCentre(Param);
    // A negative centre means the captions are not signed, so the arc starts at frame 0.
    return centre >= 0 ? GetValueK(centre) : 0;
}

KnobArc PaintedControl::ValueArc() const { return KnobValueArc(KnobIndex, ArcOriginFrame()); }

int PaintedControl::ValueRows() const {
    const float s = ScaleWN;
    switch (CntType) {
    case ControlKind::ValueBox: return Scaled(18, s) + 1;
    case ControlKind::LedLeft:
    case ControlKind::LedCentred: return Scaled(3, s) + Scaled(11, s) + 1;
    case ControlKind::Knob:
        // The lower of the knob's bottom and the value text's descent, plus 2.
        return std::max(knob_.knob.bottom(), knob_.baseline + QFontMetrics(knob_.font).descent()) + 2;
    default: return 0;
    }
}

void PaintedControl::Paint() {
    // A resize not yet taken up by ImageResized leaves the sizes different.
    if (ImageX.isNull() || face_.size() != ImageX.size()) return;
    // Below the rows the value is in, the picture shows the face already.
    const QRect valueRows(0, 0, ImageX.width(), std::clamp(ValueRows(), 0, ImageX.height()));
    QPainter painter(&ImageX);
    painter.setClipRect(valueRows);
    // The picture is its own target here: the face is copied over the value rows, then the body is
    // drawn.
    PaintInto(ImageX, painter, QPoint(0, 0), valueRows);
}

void PaintedControl::PaintInto(QImage& target, QPainter& painter, QPoint at, const QRect& clip) {
    if (face_.isNull() || target.depth() != 32) return;
    const QRect place = QRect(at, face_.size()).intersected(clip).intersected(target.rect());
    if (place.isEmpty()) return;
    // The rows that change with the value; below them the picture is the face.
    const int valueBottom = at.y() + std::clamp(ValueRows(), 0, face_.height()) - 1;
    // Where a knob's ready composited rows go, the face would only be drawn over.
    const QSize bare(knob_.knob.width(), std::clamp(bareKnobRows_, 0, knob_.knob.height()));
    // A default QRect has top 0 and bottom -1, so for other kinds no row counts as covered.
    const QRect covered = CntType == ControlKind::Knob
                              ? QRect(knob_.knob.topLeft(), bare).translated(at).intersected(place)
                              : QRect();
    uchar* const bits = target.bits();
    const qsizetype line = target.bytesPerLine();
    for (int y = place.top(); y <= place.bottom(); ++y) {
        uchar* to = bits + y * line;
        // The face row is the target row less at.y(), and each face column the target column less
        // at.x(), at 4 bytes a pixel.
        const uchar* from = face_.constScanLine(y - at.y());
        const auto copy = [&](int left, int right) {
            if (right < left) return;
            std::memcpy(to + left * 4, from + (left - at.x()) * 4, static_cast<std::size_t>(right - left + 1) * 4);
        };
        if (y >= covered.top() && y <= covered.bottom()) {
            // In covered rows only the parts left and right of the knob's bare block are copied.
            copy(place.left(), covered.left() - 1);
            copy(covered.right() + 1, place.right());
        } else {
            copy(place.left(), place.right());
        }
    }
    if (place.top() > valueBottom) return;
    const float s = ScaleWN;
    painter.save();
    painter.translate(at);
    switch (CntType) {
    case ControlKind::ValueBox: DrawLaidOut(painter, ShownValue().laid, Rgb(0xFDC7BD)); break;
    case ControlKind::LedLeft:
    case ControlKind::LedCentred: {
        // Only LED type 1 draws here, with states 0, 1 and 2 as off, on and pressed.
        if (LedType != 1 || xValue < 0 || xValue > 2) break;
        const int left = CntType == ControlKind::LedLeft ? 0 : CentredLedLeft(mWidth, s);
        const LedLook look = xValue == 0 ? LedLook::Off : xValue == 1 ? LedLook::On : LedLook::Pressed;
        DrawLedFrame(painter, QPoint(left, Scaled(3, s)), QSize(Scaled(20, s), Scaled(11, s)), LedColour::Red, look,
                     Qt::transparent);
        break;
    }
    case ControlKind::Knob: {
        const QRect knob = knob_.knob;
        const int bare = std::clamp(bareKnobRows_, 0, knob.height());
        // The bare rows are drawn over the ground colour itself; the rest is drawn on a
        // transparent ground, clipped to the rows below, so the face shows through.
        DrawKnobFrameOver(painter, knob.topLeft(), knob.size(), KnobIndex, Rgb(Background), ArcOriginFrame(), bare);
        if (bare < knob.height()) {
            // Below, the face shows through the knob's transparent edges.
            painter.save();
            painter.setClipRect(knob.adjusted(0, bare, 0, 0), Qt::IntersectClip);
            DrawKnobFrame(painter, knob.topLeft(), knob.size(), KnobIndex, Qt::transparent, ArcOriginFrame());
            painter.restore();
        }
        DrawLaidOut(painter, ShownValue().laid, Rgb(0xFFFFFF));
        break;
    }
    default: break;
    }
    painter.restore();
}
