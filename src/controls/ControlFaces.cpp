/*
 * Paints the faces of the panel controls with QPainter: knobs, LEDs, value boxes, buttons, slider
 * parts and envelope screens. It also places and fits their texts. Text layouts and fitted fonts
 * are cached by font and text, and each cache is emptied whole when it reaches 4096 entries. Knob
 * and LED pictures are drawn once per size, ground and frame into RecentPictures, which keeps only
 * the four keys used most recently. A knob frame can be prepared ahead: KnobFrameKept tells
 * whether it is already kept, DrawKnobFrameAhead draws it into the job in ordinary memory, and
 * KeepKnobFrame then moves the job's pictures into the caches.
 */
#include "controls/ControlFaces.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStaticText>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "controls/ControlMath.h"
#include "controls/PictureMemory.h"

namespace ControlFaces {

// The value is read as 0xRRGGBB with full alpha. For example, 0xE9E9E9 gives (233, 233, 233).
QColor Rgb(unsigned rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

QFont TextFont(int pixelSize, bool bold) {
    // Made once per size: a font built anew finds its glyphs anew each time.
    // Each thread keeps its own, as Qt keeps its fonts' engines per thread.
    static thread_local std::map<std::pair<int, bool>, QFont> fonts;
    // Sizes below 1 are raised to 1, so 0 and -3 share one cached font.
    const int size = std::max(1, pixelSize);
    auto [it, fresh] = fonts.try_emplace({size, bold});
    if (fresh) {
        it->second = QFont(QStringLiteral("Arial"));
        it->second.setStyleHint(QFont::SansSerif);
        it->second.setPixelSize(size);
        it->second.setBold(bold);
    }
    return it->second;
}

// The list runs from the largest size down, four stretches per size: 100, 95, 90, 85. For example,
// sizes 10 and 9 give (10,100) through (10,85), then (9,100) through (9,85), eight in all. If
// smallest is above largest, the list is empty.
std::vector<PanelMeasures::FontSize> KnobValueFonts(int largestSize, int smallestSize) {
    std::vector<PanelMeasures::FontSize> fonts;
    for (int size = largestSize; size >= smallestSize; --size)
        for (int stretch = 100; stretch >= 85; stretch -= 5) fonts.push_back({size, stretch});
    return fonts;
}

// Each font is tried in order. The baseline is put a margin above captionTop, and the knob, drawn
// from y 0, is shrunk so its pointer ends above the text. When the text is too wide for the gap
// between the end marks, it goes under the ring instead. The first layout whose text fits its room
// and whose knob keeps the pass's share is returned. Otherwise the last layout tried is returned,
// or a value-initialized one if none was tried.
KnobLayout LayOutKnob(const QRectF& normalKnob, double controlWidth, double captionTop, int largestSize,
                      int smallestSize, const PanelMeasures::Range& values) {
    const double normalRadius = normalKnob.width() / 2.0;
    const double centre = normalKnob.center().x();
    const double margin = 1.0;
    KnobLayout layout{};
    // The largest size that leaves the knob nearly whole, the text at most a little narrower,
    // else the largest that leaves the knob most of its size; failing both,
    // smaller sizes than asked.
    const struct {
        int largest, smallest;
        double knobKept;
    } passes[] = {{largestSize, smallestSize, 0.9}, {largestSize, smallestSize, 0.65}, {smallestSize - 1, 1, 0.0}};
    for (const auto& pass : passes) {
        for (const PanelMeasures::FontSize& tried : KnobValueFonts(pass.largest, std::max(1, pass.smallest))) {
            const double width = PanelMeasures::Widest(values, tried);
            const QRectF glyphs = PanelMeasures::Letters(tried);
            const int baseline = static_cast<int>(captionTop - glyphs.bottom() - margin);
            const double top = baseline + glyphs.top() - margin;
            // The knob's top is at 0, so its centre lies one radius down and the pointer reaches
            // radius times PointerBottom. For example, top 40 with PointerBottom 1.3 limits the
            // radius to about 30.8.
            double radius = std::min(normalRadius, top / Knob::PointerBottom());
            // The text counts as under the ring when its half width exceeds the gap's half width
            // at this radius.
            const bool under = width / 2.0 > Knob::GapHalfWidth() * radius;
            if (under) radius = std::min(normalRadius, top / Knob::RingBottom());
            const int diameter = std::max(1, static_cast<int>(2 * radius));
            // The knob is centred on the normal knob's centre, with its left edge rounded half up.
            layout.knob = QRect(static_cast<int>(centre - diameter / 2.0 + 0.5), 0, diameter, diameter);
            layout.font = PanelMeasures::FontOf(tried);
            layout.baseline = baseline;
            layout.underRing = under;
            // Under the ring, the room is the control's width less a margin on each side.
            // Otherwise it is the gap between the marks less half a margin on each side, centred
            // on the knob.
            const double half = under ? controlWidth / 2.0 - margin : Knob::GapHalfWidth() * diameter / 2.0 - margin / 2;
            const double roomCentre = under ? controlWidth / 2.0 : QRectF(layout.knob).center().x();
            layout.room = QRectF(roomCentre - half, top, 2 * half, baseline - top);
            if (width <= layout.room.width() && diameter >= pass.knobKept * 2 * normalRadius) return layout;
        }
    }
    return layout;
}

namespace {
void LayOut(QStaticText& laid, const QFont& font, const QString& text) {
    laid.setText(text);
    laid.setTextFormat(Qt::PlainText);
    laid.setPerformanceHint(QStaticText::AggressiveCaching);
    laid.prepare(QTransform(), font);
}

// Texts laid out once for a font: a control shows the same few texts over and
// over, and laying one out costs more than drawing it. Emptied when full.
const QStaticText& LaidOut(const QFont& font, const QString& text) {
    // References into std::map stay valid as entries are added, but clearing drops them all. So a
    // returned layout is good only until a later call finds the map full.
    static std::map<std::pair<QFont, QString>, QStaticText> laid;
    static constexpr std::size_t Kept = 4096;
    if (laid.size() >= Kept) laid.clear();
    auto [it, fresh] = laid.try_emplace({font, text});
    if (fresh) LayOut(it->second, font, text);
    return it->second;
}

// width is the text's in the painter's font (LineWidth); laidOut(font, text)
// gives the text laid out in the font.
template <typename LaidOutIn>
void DrawTextWith(QPainter& painter, int x, int baseline, const std::string& text, double width,
                  const QColor& colour, LaidOutIn laidOut) {
    // Each byte of the text becomes one Latin-1 character.
    const QString shown = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    painter.save();
    painter.setPen(colour);
    const QFont font = painter.font();
    // With no paint device the picture width is 0, so any text counts as too wide.
    const int pictureWidth = painter.device() ? painter.device()->width() : 0;
    const QRectF box = TextBox(QFontMetricsF(font), x, baseline, width, pictureWidth);
    // For example, 50 pixels of room for an 80-pixel box gives stretch 62. The stretch never goes
    // below 60, and with no room at all the text is drawn unnarrowed at x.
    if (box.width() > pictureWidth - box.left()) {
        // Wider than the picture: narrowed to the room from x rather than cut.
        const double room = pictureWidth - x;
        if (room > 0) {
            QFont narrowed = font;
            narrowed.setStretch(std::max(60, static_cast<int>(room * 100 / box.width())));
            painter.setFont(narrowed);
        }
        painter.drawText(QPointF(x, baseline), shown);
    } else {
        painter.drawStaticText(box.topLeft(), laidOut(font, shown));
    }
    painter.restore();
}
}

// Trailing spaces are not measured, so "AB  " has the width of "AB".
double LineWidth(const QFontMetricsF& metrics, const std::string& text) {
    std::size_t shown = text.size();
    while (shown > 0 && text[shown - 1] == ' ') --shown;
    return metrics.horizontalAdvance(QString::fromLatin1(text.data(), static_cast<qsizetype>(shown)));
}

QRectF TextBox(const QFontMetricsF& metrics, int x, int baseline, double width, int pictureWidth) {
    double left = x;
    // A text no wider than the picture is moved inside it. With picture 100 and width 30, x 90
    // becomes 70 and x -5 becomes 0. A wider text keeps x.
    if (width <= pictureWidth) left = std::clamp(left, 0.0, pictureWidth - width);
    return QRectF(left, baseline - metrics.ascent(), width, metrics.height());
}

QRectF TextBox(const QFont& font, int x, int baseline, const std::string& text, int pictureWidth) {
    const QFontMetricsF metrics(font);
    return TextBox(metrics, x, baseline, LineWidth(metrics, text), pictureWidth);
}

void DrawText(QPainter& painter, int x, int baseline, const std::string& text, const QColor& colour) {
    DrawMeasuredText(painter, x, baseline, text, LineWidth(QFontMetricsF(painter.font()), text), colour);
}

void DrawMeasuredText(QPainter& painter, int x, int baseline, const std::string& text, double width,
                      const QColor& colour) {
    DrawTextWith(painter, x, baseline, text, width, colour, LaidOut);
}

// The caller's OwnLine keeps one layout of its own, laid out again only when the text or font
// changes. The shared cache and its clearing are never touched.
void DrawText(QPainter& painter, int x, int baseline, const std::string& text, const QColor& colour, OwnLine& own) {
    const auto laidOut = [&own](const QFont& font, const QString& shown) -> const QStaticText& {
        if (own.text != shown || own.font != font) {
            own.font = font;
            own.text = shown;
            LayOut(own.laid, font, shown);
        }
        return own.laid;
    };
    DrawTextWith(painter, x, baseline, text, LineWidth(QFontMetricsF(painter.font()), text), colour, laidOut);
}

// Trailing spaces are dropped before measuring. Fits are cached by size, text and room width; the
// baseline and centring are applied on each call, so a box at another baseline costs nothing new.
FittedText FitText(int pixelSize, const QRectF& room, int baseline, const std::string& text, bool centred) {
    std::size_t shown = text.size();
    while (shown > 0 && text[shown - 1] == ' ') --shown;
    const QString line = QString::fromLatin1(text.data(), static_cast<qsizetype>(shown));
    // The same few texts come back on every turn of a knob: their font and
    // measures are kept.
    struct Fit {
        QFont font;
        double width = 0, ascent = 0, descent = 0;
    };
    using Key = std::tuple<int, QString, double>;
    static std::map<Key, Fit> fitted;
    static constexpr std::size_t Kept = 4096;
    if (fitted.size() >= Kept) fitted.clear();
    auto [it, fresh] = fitted.try_emplace(Key{pixelSize, line, room.width()});
    if (fresh) {
        // Smaller down to 70 % of the size, then narrower down to 55 %.
        const int smallest = std::max(1, static_cast<int>(std::ceil(pixelSize * 0.7)));
        QFont font = TextFont(pixelSize);
        bool fits = QFontMetricsF(font).horizontalAdvance(line) <= room.width();
        for (int size = pixelSize; !fits && size >= smallest; --size) {
            for (int stretch = 100; !fits && stretch >= 55; stretch -= 5) {
                font = PanelMeasures::FontOf({size, stretch});
                fits = QFontMetricsF(font).horizontalAdvance(line) <= room.width();
            }
        }
        const QFontMetricsF metrics(font);
        it->second = {font, metrics.horizontalAdvance(line), metrics.ascent(), metrics.descent()};
    }
    const Fit& fit = it->second;
    // A centred text is centred on the room even when it is wider than the room, so it overhangs
    // both sides.
    const double left = centred ? room.center().x() - fit.width / 2 : room.left();
    return {fit.font, QRectF(left, baseline - fit.ascent, fit.width, fit.ascent + fit.descent)};
}

void DrawFittedText(QPainter& painter, const FittedText& fitted, int baseline, const std::string& text,
                    const QColor& colour) {
    DrawLaidOut(painter, LayOutFitted(fitted, baseline, text), colour);
}

LaidOutText LayOutFitted(const FittedText& fitted, int baseline, const std::string& text) {
    // From the kept layout: shaping the text anew costs more than drawing it.
    const QString line = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    // The top-left is found from the fitted font's own ascent, so the text lands on the baseline
    // the box was fitted for.
    return {fitted.font, LaidOut(fitted.font, line),
            QPointF(fitted.box.left(), baseline - QFontMetricsF(fitted.font).ascent())};
}

void DrawLaidOut(QPainter& painter, const LaidOutText& laid, const QColor& colour) {
    painter.save();
    painter.setPen(colour);
    painter.setFont(laid.font);
    painter.drawStaticText(laid.topLeft, laid.text);
    painter.restore();
}

namespace {
// Knob angles run clockwise from seven o'clock; Qt's run anticlockwise from three.
constexpr double StartQtAngle = 270.0 - 35.0;

QPointF OnCircle(const QPointF& centre, double radius, double knobAngle) {
    const double qtAngle = (StartQtAngle - knobAngle) * M_PI / 180.0;
    // Qt's y grows downward, so the sine is negated.
    return centre + QPointF(std::cos(qtAngle) * radius, -std::sin(qtAngle) * radius);
}
}

namespace {
// Groove, end marks, skirt and cap: everything of a knob that does not move.
void DrawKnobBase(QPainter& painter, const QRectF& rect) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = rect.center();
    const double radius = std::min(rect.width(), rect.height()) / 2.0;
    const double ringRadius = radius * 0.86;
    const QRectF ring(centre.x() - ringRadius, centre.y() - ringRadius, 2 * ringRadius, 2 * ringRadius);
    painter.setPen(QPen(QColor(0x18, 0x1a, 0x1d), std::max(1.5, radius * 0.11), Qt::SolidLine, Qt::FlatCap));
    // The groove sweeps 290 degrees clockwise from the start; Qt takes angles in sixteenths of a
    // degree, negative for clockwise.
    painter.drawArc(ring, static_cast<int>(StartQtAngle * 16), static_cast<int>(-290 * 16));
    painter.setPen(QPen(QColor(0x8a, 0x90, 0x98), std::max(1.0, radius * 0.04)));
    // One mark sits at each end of the sweep, from MarkOuter in to MarkInner.
    for (double mark : {0.0, 290.0})
        painter.drawLine(OnCircle(centre, radius * Knob::MarkOuter, mark), OnCircle(centre, radius * Knob::MarkInner, mark));

    const double skirt = radius * 0.60;
    QRadialGradient skirtShade(centre - QPointF(0, skirt * 0.4), skirt * 1.4);
    skirtShade.setColorAt(0, QColor(0x5c, 0x62, 0x6a));
    skirtShade.setColorAt(1, QColor(0x1e, 0x20, 0x24));
    painter.setPen(QPen(QColor(0x0e, 0x0f, 0x11), std::max(1.0, radius * 0.03)));
    painter.setBrush(skirtShade);
    painter.drawEllipse(centre, skirt, skirt);
    const double cap = radius * 0.45;
    QLinearGradient capShade(centre - QPointF(0, cap), centre + QPointF(0, cap));
    capShade.setColorAt(0, QColor(0x58, 0x5d, 0x65));
    capShade.setColorAt(1, QColor(0x2a, 0x2d, 0x32));
    painter.setPen(QPen(QColor(0x6c, 0x72, 0x7a), std::max(0.8, radius * 0.025)));
    painter.setBrush(capShade);
    painter.drawEllipse(centre, cap, cap);
}

// Pictures drawn once and kept for the sizes in use: a panel shows its
// knobs and LEDs at one size per zoom, so only the most recent few sizes are
// kept and a size no longer shown is dropped.
template <typename Key>
class RecentPictures {
public:
    // Only four keys are kept; each key holds any number of indices.
    static constexpr std::size_t Kept = 4;
    // The picture of a key at an index, made by make(index) on first use.
    template <typename Make>
    const QImage& Get(const Key& key, int index, Make make) {
        // A key found is moved to the front, and a new one goes in at the front, dropping the back
        // one when four are kept. For example, with A,B,C,D (front first), Get(E) leaves E,A,B,C,
        // then Get(B) leaves B,E,A,C.
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
        if (it == entries_.end()) {
            if (entries_.size() == Kept) entries_.pop_back();
            entries_.insert(entries_.begin(), Entry{key, {}});
            it = entries_.begin();
        } else if (it != entries_.begin()) {
            std::rotate(entries_.begin(), it, it + 1);
            it = entries_.begin();
        }
        // operator[] adds an empty picture for a new index, and make runs only while the picture
        // is null.
        QImage& picture = it->pictures[index];
        if (picture.isNull()) picture = make(index);
        return picture;
    }
    // Whether the picture is kept, leaving the order of use as it is.
    bool Has(const Key& key, int index) const {
        for (const Entry& e : entries_) {
            if (!(e.key == key)) continue;
            const auto picture = e.pictures.find(index);
            return picture != e.pictures.end() && !picture->second.isNull();
        }
        return false;
    }
    std::size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        Key key;
        // By index: a knob has thousands of frames, of which a panel shows a few.
        std::map<int, QImage> pictures;
    };
    std::vector<Entry> entries_;
};

// A picture of a size, cleared to the ground, ready for a painter; from the
// batch in force, or, on another thread, ordinary memory.
QImage Blank(QSize size, const QColor& ground, bool fromBatch = true) {
    // An opaque ground needs no alpha channel; any other ground keeps premultiplied alpha.
    const QImage::Format format = ground.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    QImage picture = fromBatch ? PictureMemory::Make(size, format) : QImage(size, format);
    picture.fill(ground);
    return picture;
}

// A knob picture is keyed by size and ground colour. The frame and origin go into the index.
struct KnobKey {
    int width, height;
    QRgb ground;
    bool operator==(const KnobKey&) const = default;
};
RecentPictures<KnobKey> knobs;

void DrawKnobFace(QPainter& painter, const QRectF& rect, int frame, int originFrame) {
    DrawKnobBase(painter, rect);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = rect.center();
    const double radius = std::min(rect.width(), rect.height()) / 2.0;
    const ControlMath::KnobArc arc = ControlMath::KnobValueArc(frame, originFrame);
    // A value arc spanning half a degree or less is not drawn.
    if (arc.span > 0.5) {
        const double ringRadius = radius * 0.86;
        const QRectF ring(centre.x() - ringRadius, centre.y() - ringRadius, 2 * ringRadius, 2 * ringRadius);
        painter.setPen(QPen(QColor(0xff, 0xa0, 0x32), std::max(1.5, radius * 0.11) * 0.7, Qt::SolidLine, Qt::FlatCap));
        // The orange value arc is drawn on the groove's circle, running clockwise from arc.start.
        painter.drawArc(ring, static_cast<int>((StartQtAngle - arc.start) * 16), static_cast<int>(-arc.span * 16));
    }
    const double angle = ControlMath::KnobFrameAngle(frame);
    painter.setPen(QPen(QColor(0xf4, 0xf4, 0xf0), std::max(1.5, radius * 0.09), Qt::SolidLine, Qt::RoundCap));
    // The pointer runs from 0.14 of the radius out to just inside the skirt, at 0.576.
    painter.drawLine(OnCircle(centre, radius * 0.14, angle), OnCircle(centre, radius * 0.60 * 0.96, angle));
}

QImage KnobFacePicture(QSize size, int frame, int originFrame, const QColor& ground, bool fromBatch) {
    QImage face = Blank(size, ground, fromBatch);
    QPainter facePainter(&face);
    DrawKnobFace(facePainter, QRectF(QPointF(0, 0), QSizeF(size)), frame, originFrame);
    return face;
}

// A frame on a transparent ground composited over an opaque one.
QImage ComposedPicture(const QImage& bare, const QColor& ground, bool fromBatch) {
    QImage composed = Blank(bare.size(), ground, fromBatch);
    QPainter composer(&composed);
    composer.drawImage(QPoint(0, 0), bare);
    return composed;
}

constexpr int Frames = ControlMath::KnobFrames;
int FrameIndex(int frame, int originFrame) {
    // Both parts are clamped to the frames, so origin 2 and frame 5 give 2 × Frames + 5, and a
    // frame of -3 counts as 0.
    return std::clamp(originFrame, 0, Frames - 1) * Frames + std::clamp(frame, 0, Frames - 1);
}

// The kept picture of a knob frame on a ground, drawn at first use.
const QImage& KnobPicture(QSize size, int frame, int originFrame, const QColor& ground) {
    // The ground is part of the key, so the same size on two grounds takes two of the four kept
    // keys.
    return knobs.Get({size.width(), size.height(), ground.rgba()}, FrameIndex(frame, originFrame),
                     [&](int) { return KnobFacePicture(size, frame, originFrame, ground, true); });
}
}

void DrawKnobFrame(QPainter& painter, QPoint topLeft, QSize size, int frame, const QColor& ground, int originFrame) {
    if (size.width() < 1 || size.height() < 1) return;
    frame = std::clamp(frame, 0, Frames - 1);
    originFrame = std::clamp(originFrame, 0, Frames - 1);
    painter.drawImage(topLeft, KnobPicture(size, frame, originFrame, ground));
}

std::size_t KnobSizesKept() { return knobs.Size(); }

namespace Knob {
namespace {
const double EndCos = std::cos(EndAngle * M_PI / 180.0);
const double EndSin = std::sin(EndAngle * M_PI / 180.0);
}
// The pointer's round cap reaches half its pen beyond its end.
double PointerBottom() { return 1.0 + PointerReach * EndCos + PointerPen / 2; }
// The end marks' square caps reach half their pen beyond, and aside.
double RingBottom() { return 1.0 + (MarkOuter + MarkPen / 2) * EndCos + MarkPen / 2 * EndSin; }
// The horizontal reach of the marks' inner ends, in radius units, less 0.05. Text narrower than
// this may sit between the marks.
double GapHalfWidth() { return MarkInner * EndSin - 0.05; }
}

// A trimmed text that fits the layout's room is centred in it in the layout's font. A text more
// than 0.01 pixels wider goes through FitText instead.
FittedText PlaceKnobValue(const KnobLayout& layout, const std::string& text) {
    std::size_t shown = text.size();
    while (shown > 0 && text[shown - 1] == ' ') --shown;
    const QString line = QString::fromLatin1(text.data(), static_cast<qsizetype>(shown));
    const QFontMetricsF metrics(layout.font);
    const double width = metrics.horizontalAdvance(line);
    // A text no value of the control was measured for is fitted as before.
    if (width > layout.room.width() + 0.01)
        return FitText(layout.font.pixelSize(), layout.room, layout.baseline, text, true);
    return {layout.font, QRectF(layout.room.center().x() - width / 2, layout.baseline - metrics.ascent(), width,
                                metrics.ascent() + metrics.descent())};
}

namespace {
// Frames already composed over an opaque ground are kept apart from the bare ones, under the same
// four-key limit.
RecentPictures<KnobKey> composedKnobs;
}

void DrawKnobFrameOver(QPainter& painter, QPoint topLeft, QSize size, int frame, const QColor& ground,
                       int originFrame, int rows) {
    // Only the top rows of the frame are drawn, and never more rows than the frame has.
    rows = std::min(rows, size.height());
    if (size.width() < 1 || rows < 1) return;
    frame = std::clamp(frame, 0, Frames - 1);
    originFrame = std::clamp(originFrame, 0, Frames - 1);
    const QImage& picture = composedKnobs.Get({size.width(), size.height(), ground.rgba()},
                                              FrameIndex(frame, originFrame), [&](int) {
                                                  // The bare frame comes from the knobs cache on a
                                                  // transparent ground, so drawing here keeps the
                                                  // frame in both caches.
                                                  return ComposedPicture(
                                                      KnobPicture(size, frame, originFrame, Qt::transparent), ground,
                                                      true);
                                              });
    painter.drawImage(topLeft, picture, QRect(0, 0, size.width(), rows));
}

// True only when both the bare frame, keyed on a transparent ground, and the composed one are
// kept. Asking does not change which keys are most recent.
bool KnobFrameKept(const KnobFrameJob& job) {
    const int index = FrameIndex(job.frame, job.originFrame);
    const KnobKey key{job.size.width(), job.size.height(), job.ground};
    return knobs.Has({job.size.width(), job.size.height(), QColor(Qt::transparent).rgba()}, index) &&
           composedKnobs.Has(key, index);
}

// An empty size draws nothing. The pictures come from ordinary memory, and the clamping matches
// what FrameIndex does in KeepKnobFrame.
void DrawKnobFrameAhead(KnobFrameJob& job) {
    if (job.size.isEmpty()) return;
    job.bare = KnobFacePicture(job.size, std::clamp(job.frame, 0, Frames - 1),
                               std::clamp(job.originFrame, 0, Frames - 1), Qt::transparent, false);
    job.composed = ComposedPicture(job.bare, QColor::fromRgba(job.ground), false);
}

void KeepKnobFrame(KnobFrameJob& job) {
    // Nothing is kept unless both pictures were drawn. A picture already kept is left as it is,
    // and the job keeps its own; either way the key becomes the most recent.
    if (job.bare.isNull() || job.composed.isNull()) return;
    const int index = FrameIndex(job.frame, job.originFrame);
    knobs.Get({job.size.width(), job.size.height(), QColor(Qt::transparent).rgba()}, index,
              [&](int) { return std::move(job.bare); });
    composedKnobs.Get({job.size.width(), job.size.height(), job.ground}, index,
                      [&](int) { return std::move(job.composed); });
}

void DrawLed(QPainter& painter, const QRectF& rect, LedColour colour, LedLook look) {
    struct Shades {
        QColor core, body, rim, glow;
    };
    // Every colour other than Red gets the yellow shades.
    const bool red = colour == LedColour::Red;
    Shades shades;
    switch (look) {
    case LedLook::On:
        shades = red ? Shades{{0xff, 0xc8, 0xb8}, {0xff, 0x2a, 0x1a}, {0xa8, 0x0c, 0x06}, {0xff, 0x30, 0x18, 150}}
                     : Shades{{0xff, 0xfb, 0xd8}, {0xff, 0xd0, 0x1a}, {0xb0, 0x80, 0x00}, {0xff, 0xd8, 0x30, 140}};
        break;
    case LedLook::Pressed:
        shades = red ? Shades{{0xc0, 0x50, 0x40}, {0x90, 0x1c, 0x12}, {0x50, 0x08, 0x05}, {}}
                     : Shades{{0xc8, 0xb0, 0x50}, {0x96, 0x78, 0x10}, {0x50, 0x40, 0x04}, {}};
        break;
    case LedLook::Off:
        shades = red ? Shades{{0x6a, 0x22, 0x1c}, {0x44, 0x10, 0x0c}, {0x24, 0x06, 0x04}, {}}
                     : Shades{{0x6a, 0x5a, 0x20}, {0x46, 0x3a, 0x0a}, {0x24, 0x1e, 0x04}, {}};
        break;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The LED is measured in elevenths of its height: bezel corners of 2.5 units and a lens 2.2
    // units in.
    const double unit = rect.height() / 11.0;
    // Bezel.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x12, 0x13, 0x15));
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 2.5 * unit, 2.5 * unit);
    const QRectF lens = rect.adjusted(2.2 * unit, 2.2 * unit, -2.2 * unit, -2.2 * unit);
    if (shades.glow.alpha() > 0) {
        QRadialGradient glow(lens.center(), rect.width() * 0.6);
        glow.setColorAt(0, shades.glow);
        glow.setColorAt(1, QColor(shades.glow.red(), shades.glow.green(), shades.glow.blue(), 0));
        painter.setBrush(glow);
        painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 2.5 * unit, 2.5 * unit);
    }
    QRadialGradient body(lens.center() - QPointF(0, lens.height() * 0.2), lens.width() * 0.55);
    body.setColorAt(0, shades.core);
    body.setColorAt(0.45, shades.body);
    body.setColorAt(1, shades.rim);
    painter.setBrush(body);
    painter.setPen(QPen(QColor(0, 0, 0, 160), std::max(0.6, 0.6 * unit)));
    painter.drawRoundedRect(lens, 1.5 * unit, 1.5 * unit);
    // Reflection on the lens.
    painter.setPen(Qt::NoPen);
    // The reflection is brighter when the LED is on.
    painter.setBrush(QColor(255, 255, 255, look == LedLook::On ? 90 : 40));
    painter.drawRoundedRect(QRectF(lens.left() + lens.width() * 0.15, lens.top() + lens.height() * 0.12,
                                   lens.width() * 0.7, lens.height() * 0.3),
                            unit, unit);
    painter.restore();
}

namespace {
struct LedKey {
    int width, height;
    QRgb ground;
    bool operator==(const LedKey&) const = default;
};
RecentPictures<LedKey> leds;
}

void DrawLedFrame(QPainter& painter, QPoint topLeft, QSize size, LedColour colour, LedLook look,
                  const QColor& ground) {
    if (size.width() < 1 || size.height() < 1) return;
    // The colour and the look make one index, three looks per colour.
    const int index = static_cast<int>(colour) * 3 + static_cast<int>(look);
    const QImage& picture = leds.Get({size.width(), size.height(), ground.rgba()}, index, [&](int) {
        QImage face = Blank(size, ground);
        QPainter facePainter(&face);
        DrawLed(facePainter, QRectF(QPointF(0, 0), QSizeF(size)), colour, look);
        return face;
    });
    painter.drawImage(topLeft, picture);
}

void DrawValueBox(QPainter& painter, const QRectF& body, const QRectF& rightEnd) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The box is measured in eighteenths of its height; the corner radius is 3 units.
    const double unit = body.height() / 18.0;
    const double radius = 3 * unit;
    const QRectF whole = body.united(rightEnd).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient display(whole.topLeft(), whole.bottomLeft());
    display.setColorAt(0, QColor(0x0d, 0x0e, 0x10));
    display.setColorAt(1, QColor(0x1f, 0x22, 0x26));
    painter.setPen(QPen(QColor(0x08, 0x09, 0x0a), std::max(1.0, unit)));
    painter.setBrush(display);
    painter.drawRoundedRect(whole, radius, radius);
    // Menu end: a raised cap with a small arrow.
    QPainterPath end;
    // The end cap is drawn over the right end of the box, with its own shading and a downward
    // arrow.
    end.addRoundedRect(rightEnd.adjusted(0, 0.5, -0.5, -0.5), radius, radius);
    QLinearGradient cap(rightEnd.topLeft(), rightEnd.bottomLeft());
    cap.setColorAt(0, QColor(0x4a, 0x4f, 0x57));
    cap.setColorAt(1, QColor(0x2a, 0x2d, 0x33));
    painter.setPen(QPen(QColor(0x08, 0x09, 0x0a), std::max(1.0, unit)));
    painter.setBrush(cap);
    painter.drawPath(end);
    const QPointF c = rightEnd.center();
    const double a = 2.5 * unit;
    QPolygonF arrow({c + QPointF(-a, -a * 0.5), c + QPointF(a, -a * 0.5), c + QPointF(0, a * 0.7)});
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xd8, 0xdc, 0xe2));
    painter.drawPolygon(arrow);
    // Lower lip catching the light.
    painter.setPen(QPen(QColor(0x5a, 0x60, 0x68), std::max(1.0, unit)));
    // The lip runs half a unit below the box, from past the left corner to where the end cap
    // begins.
    painter.drawLine(QPointF(whole.left() + radius, whole.bottom() + 0.5 * unit),
                     QPointF(rightEnd.left(), whole.bottom() + 0.5 * unit));
    painter.restore();
}

void DrawPictureButton(QPainter& painter, const QRectF& rect, bool pressed) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Insetting by half a pixel puts the 1-pixel outline on pixel centres.
    const QRectF face = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient shade(face.topLeft(), face.bottomLeft());
    // Pressed reverses the shading, darker at the top, so the face looks sunk.
    shade.setColorAt(0, pressed ? QColor(0x3a, 0x3e, 0x44) : QColor(0x7a, 0x80, 0x88));
    shade.setColorAt(1, pressed ? QColor(0x52, 0x57, 0x5e) : QColor(0x44, 0x48, 0x4f));
    painter.setPen(QPen(QColor(0x14, 0x15, 0x17), 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(face, 4, 4);
    painter.setPen(QPen(pressed ? QColor(0, 0, 0, 90) : QColor(255, 255, 255, 70), 1));
    painter.drawLine(QPointF(face.left() + 4, face.top() + 1), QPointF(face.right() - 4, face.top() + 1));
    painter.restore();
}

void DrawSliderTrack(QPainter& painter, const QRectF& rect) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient plate(rect.topLeft(), rect.topRight());
    plate.setColorAt(0, QColor(0x2c, 0x30, 0x36));
    plate.setColorAt(1, QColor(0x22, 0x25, 0x2a));
    painter.setPen(QPen(QColor(0x0c, 0x0d, 0x0f), 1));
    painter.setBrush(plate);
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    // The slot the thumb runs in, with a blue light along it.
    const QRectF slot(rect.center().x() - 2.5, rect.top() + 6, 5, rect.height() - 12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x07, 0x08, 0x0a));
    painter.drawRoundedRect(slot, 2.5, 2.5);
    painter.setBrush(QColor(0x2d, 0x8c, 0xba, 150));
    painter.drawRoundedRect(slot.adjusted(1.5, 2, -1.5, -2), 1, 1);
    painter.setPen(QPen(QColor(0x60, 0x66, 0x6e), 1));
    // Nine tick pairs, 0 to 8, are spread evenly along the slot on both sides.
    for (int i = 0; i <= 8; ++i) {
        const double y = slot.top() + 4 + (slot.height() - 8) * i / 8.0;
        painter.drawLine(QPointF(rect.left() + 3, y), QPointF(rect.left() + 6, y));
        painter.drawLine(QPointF(rect.right() - 6, y), QPointF(rect.right() - 3, y));
    }
    painter.restore();
}

void DrawSliderThumb(QPainter& painter, const QRectF& rect) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient cap(rect.topLeft(), rect.bottomLeft());
    cap.setColorAt(0, QColor(0x9a, 0xc8, 0xe6));
    cap.setColorAt(0.5, QColor(0x3c, 0x86, 0xb8));
    cap.setColorAt(1, QColor(0x1c, 0x4c, 0x70));
    painter.setPen(QPen(QColor(0x0a, 0x1a, 0x26), 1));
    painter.setBrush(cap);
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter.setPen(QPen(QColor(0xf0, 0xf6, 0xfa), 1.5));
    painter.drawLine(QPointF(rect.left() + 3, rect.center().y()), QPointF(rect.right() - 3, rect.center().y()));
    painter.restore();
}

void DrawEnvelopeBackground(QPainter& painter, const QRectF& rect, const QRectF& plot, double zoom) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A recessed screen: dark rim, then the glass.
    const double rim = std::max(1.0, 1.5 * zoom);
    const double radius = std::max(2.0, 4.0 * zoom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x0a, 0x0b, 0x0d));
    painter.drawRoundedRect(rect, radius, radius);
    const QRectF glass = rect.adjusted(rim, rim, -rim, -rim);
    QLinearGradient screen(glass.topLeft(), glass.bottomLeft());
    screen.setColorAt(0, QColor(0x1a, 0x1d, 0x21));
    screen.setColorAt(1, QColor(0x10, 0x12, 0x15));
    painter.setBrush(screen);
    painter.drawRoundedRect(glass, radius - rim / 2, radius - rim / 2);
    // The grid is drawn without antialiasing and with a zero-width (one-pixel cosmetic) pen. Eight
    // columns and four rows give 9 vertical and 5 horizontal lines.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(0x2c, 0x31, 0x37), 0));
    for (int i = 0; i <= 8; ++i) {
        const double x = plot.left() + plot.width() * i / 8.0;
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    for (int i = 0; i <= 4; ++i) {
        const double y = plot.top() + plot.height() * i / 4.0;
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    painter.restore();
}
}
