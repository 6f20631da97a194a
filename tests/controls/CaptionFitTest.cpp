// Every label of both models' panels fits its control at every zoom, measured
// in the font the editor draws with: a label that does not fit is squeezed or cut.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <set>
#include <vector>
#include <string>

#include "controls/ControlFaces.h"
#include "controls/PaintedControl.h"
#include "editor/ValueCaptions.h"
#include "model/ParameterCatalogue.h"

namespace {
struct Panel {
    const char* name;
    const ParameterCatalogue::CatalogueRow* rows;
    std::size_t count;
};

void ExpectEveryCaptionFits(const Panel& panel, float zoom) {
    for (std::size_t i = 0; i < panel.count; ++i) {
        const auto& row = panel.rows[i];
        if (!row.laidOut || row.caption.empty()) continue;
        PaintedControl control;
        control.InitializeMe(row.index, std::string(row.caption), row.left, row.top, row.width, row.height, row.min,
                             row.max, row.kind, row.captionKind, row.labelWidth);
        control.ScaleMe(zoom);
        const QRectF box = control.CaptionBox();
        if (box.isNull()) continue;
        SCOPED_TRACE(std::string(panel.name) + " #" + std::to_string(row.index) + " \"" + std::string(row.caption) +
                     "\" at " + std::to_string(static_cast<int>(zoom * 100)) + " %");
        EXPECT_LE(box.width(), control.Width) << "wider than its control";
        EXPECT_GE(box.left(), 0) << "starts left of its control";
        EXPECT_LE(box.right(), control.Width) << "runs past its control's right edge";
    }
}

// Every value text a knob or value box can show stays inside the room left by
// the knob's ring ends and end marks or the value box's menu end.
void ExpectEveryValueTextFits(const Panel& panel, float zoom) {
    for (std::size_t i = 0; i < panel.count; ++i) {
        const auto& row = panel.rows[i];
        if (!row.laidOut) continue;
        PaintedControl control;
        control.InitializeMe(row.index, std::string(row.caption), row.left, row.top, row.width, row.height, row.min,
                             row.max, row.kind, row.captionKind, row.labelWidth);
        control.ScaleMe(zoom);
        const QRectF room = control.ValueRoom();
        if (room.isNull()) continue;
        std::set<std::string> texts;
        for (int v = row.min; v <= row.max; ++v) texts.insert(ValueCaptions::SndValDes(row.captionKind, v));
        for (const std::string& text : texts) {
            control.xCaption = text;
            const QRectF box = control.ValueText().box;
            SCOPED_TRACE(std::string(panel.name) + " #" + std::to_string(row.index) + " \"" + text + "\" at " +
                         std::to_string(static_cast<int>(zoom * 100)) + " %");
            EXPECT_GE(box.left(), room.left() - 0.01) << "runs into the left end";
            EXPECT_LE(box.right(), room.right() + 0.01) << "runs into the right end";
        }
    }
}

// The pixels a knob's value must keep off: what changes between the two ends
// of the pointer's sweep (the pointer at both, the lit ring) and everything
// drawn outside the knob's skirt (ring, end marks).
std::vector<std::vector<bool>> KnobOnlyPixels(const PaintedControl& control) {
    const QRect knob = control.KnobPlace().knob;
    const auto draw = [&](int frame) {
        QImage picture(control.Width, control.Height, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        ControlFaces::DrawKnobFrame(painter, knob.topLeft(), knob.size(), frame, Qt::transparent, 0);
        return picture;
    };
    const QImage low = draw(0);
    const QImage high = draw(ControlMath::KnobFrames - 1);
    const QPointF centre = QRectF(knob).center();
    const double radius = knob.width() / 2.0;
    std::vector<std::vector<bool>> kept(static_cast<std::size_t>(control.Height),
                                        std::vector<bool>(static_cast<std::size_t>(control.Width)));
    for (int y = 0; y < control.Height; ++y)
        for (int x = 0; x < control.Width; ++x) {
            const QRgb a = low.pixel(x, y), b = high.pixel(x, y);
            const bool drawn = qAlpha(a) > 64 || qAlpha(b) > 64;
            const bool moves = std::abs(qAlpha(a) - qAlpha(b)) > 64 || std::abs(qRed(a) - qRed(b)) > 64;
            const double dx = x + 0.5 - centre.x(), dy = y + 0.5 - centre.y();
            const bool outsideSkirt = std::sqrt(dx * dx + dy * dy) > 0.65 * radius;
            kept[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = drawn && (moves || outsideSkirt);
        }
    return kept;
}

// The top row of the caption: the first white row below the knob, drawn with no value.
int CaptionTop(PaintedControl& control) {
    const QImage& picture = control.Picture();
    for (int y = control.KnobPlace().knob.bottom() + 1; y < control.Height; ++y)
        for (int x = 0; x < control.Width; ++x)
            if (qRed(picture.pixel(x, y)) > 150) return y;
    return control.Height;
}

// Every value text of every knob reads at a readable size, inside its control,
// off the pointer's sweep, the ring and its end marks, and above the caption.
void ExpectEveryKnobValueReadable(const Panel& panel, float zoom) {
    for (std::size_t i = 0; i < panel.count; ++i) {
        const auto& row = panel.rows[i];
        if (!row.laidOut || row.kind != ControlKind::Knob) continue;
        PaintedControl control;
        control.InitializeMe(row.index, std::string(row.caption), row.left, row.top, row.width, row.height, row.min,
                             row.max, row.kind, row.captionKind, row.labelWidth);
        control.ScaleMe(zoom);
        const auto keptOff = KnobOnlyPixels(control);
        const int captionTop = CaptionTop(control);
        const int baseline = control.KnobPlace().baseline;
        // The knob keeps most of its size.
        EXPECT_GE(control.KnobPlace().knob.width(), 0.65 * ControlMath::Scaled(51, zoom)) << row.caption;
        std::set<std::string> texts;
        for (int v = row.min; v <= row.max; ++v) texts.insert(ValueCaptions::SndValDes(row.captionKind, v));
        for (const std::string& text : texts) {
            control.xCaption = text;
            const ControlFaces::FittedText value = control.ValueText();
            SCOPED_TRACE(std::string(panel.name) + " #" + std::to_string(row.index) + " \"" + text + "\" at " +
                         std::to_string(static_cast<int>(zoom * 100)) + " %");
            // The normal size, and never under 8 px: at 7 px (75 %) a 6 read as an 8.
            EXPECT_GE(value.font.pixelSize(), std::max(PaintedControl::SmallestValuePixels - 1, ControlMath::Scaled(10, zoom)))
                << "too small to read";
            EXPECT_GE(value.font.stretch() == 0 ? 100 : value.font.stretch(), 85) << "squeezed";
            const QRectF ink = QFontMetricsF(value.font)
                                   .tightBoundingRect(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())))
                                   .translated(value.box.left(), baseline);
            EXPECT_GE(ink.left(), 0) << "runs out of the control";
            EXPECT_LE(ink.right(), control.Width) << "runs out of the control";
            EXPECT_LE(ink.bottom(), captionTop) << "runs into the caption";
            int touched = 0;
            for (int y = std::max(0, static_cast<int>(ink.top())); y < std::min<int>(control.Height, std::ceil(ink.bottom())); ++y)
                for (int x = std::max(0, static_cast<int>(ink.left())); x < std::min<int>(control.Width, std::ceil(ink.right())); ++x)
                    if (ink.contains(x + 0.5, y + 0.5) && keptOff[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)])
                        ++touched;
            EXPECT_EQ(touched, 0) << "lies over the pointer's sweep, the ring or its end marks";
        }
    }
}
// The sound and sequencer panels of both models.
std::vector<Panel> BothModels() {
    using namespace ParameterCatalogue;
    return {
        {"Desktop", DesktopRows.data(), DesktopRows.size()},
        {"Keyboard", KeyboardRows.data(), KeyboardRows.size()},
        {"Desktop sequencer", DesktopSequencerRows.data(), DesktopSequencerRows.size()},
        {"Keyboard sequencer", KeyboardSequencerRows.data(), KeyboardSequencerRows.size()},
    };
}
}

TEST(CaptionFit, ArialIsDrawnWithArialWidths) {
    EXPECT_EQ(QFontInfo(ControlFaces::TextFont(11)).family(), QStringLiteral("Liberation Sans"));
}

TEST(CaptionFit, EveryCaptionOfBothModelsFitsItsControlAtEveryZoom) {
    const std::vector<Panel> panels = BothModels();
    for (const Panel& panel : panels)
        for (float zoom : {0.5f, 1.0f, 1.5f}) ExpectEveryCaptionFits(panel, zoom);
}

TEST(CaptionFit, EveryValueTextOfBothModelsKeepsClearOfItsControlsEndsAtEveryZoom) {
    const std::vector<Panel> panels = BothModels();
    for (const Panel& panel : panels)
        for (float zoom : {0.5f, 1.0f, 1.5f}) ExpectEveryValueTextFits(panel, zoom);
}

TEST(CaptionFit, KnobValuesReadAtEveryZoomClearOfPointerRingAndCaption) {
    const std::vector<Panel> panels = BothModels();
    for (const Panel& panel : panels)
        for (float zoom : {0.5f, 0.75f, 1.0f, 1.5f}) ExpectEveryKnobValueReadable(panel, zoom);
}

TEST(CaptionFit, PlainKnobValuesStayReadableAtHalfAndThreeQuarterZoom) {
    // At their zoom's size (5 and 7 px) the digits were 4 and 5 rows high and a 6
    // read as an 8. A half-size knob has room for 8 px, a three-quarter one for 9.
    const struct {
        float zoom;
        int pixels, rows;
    } cases[] = {{0.5f, 8, 5}, {0.75f, 9, 6}};
    for (const auto& [zoom, pixels, rows] : cases) {
        PaintedControl control;
        control.InitializeMe(0, "Cutoff", 20, 42, 65, 64, 0, 127, ControlKind::Knob, 3, 0);  // plain numbers
        control.ScaleMe(zoom);
        const int captionTop = CaptionTop(control);
        control.xCaption = "63";
        control.Paint();
        const ControlFaces::FittedText value = control.ValueText();
        SCOPED_TRACE(zoom);
        EXPECT_GE(value.font.pixelSize(), pixels);
        // Drawn: the value's white pixels span at least 6 rows above the caption.
        const QImage& picture = control.Picture();
        int top = control.Height, bottom = -1;
        for (int y = 0; y < captionTop; ++y)
            for (int x = 0; x < control.Width; ++x)
                if (qGreen(picture.pixel(x, y)) > 150 && qBlue(picture.pixel(x, y)) > 150 &&
                    y > control.KnobPlace().room.top()) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        EXPECT_GE(bottom - top + 1, rows) << "digits drawn too few rows high";
    }
}
