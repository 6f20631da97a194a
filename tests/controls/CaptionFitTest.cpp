// Every label of both models' panels fits its control at every zoom, measured
// in the font the editor draws with: a label that does not fit is squeezed or cut.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <set>
#include <string>

#include "controls/ControlFaces.h"
#include "controls/QelVirCont.h"
#include "editor/CaptionModule.h"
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
        QelVirCont control;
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
        QelVirCont control;
        control.InitializeMe(row.index, std::string(row.caption), row.left, row.top, row.width, row.height, row.min,
                             row.max, row.kind, row.captionKind, row.labelWidth);
        control.ScaleMe(zoom);
        const QRectF room = control.ValueRoom();
        if (room.isNull()) continue;
        std::set<std::string> texts;
        for (int v = row.min; v <= row.max; ++v) texts.insert(CaptionModule::SndValDes(row.captionKind, v));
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
}

TEST(CaptionFit, ArialIsDrawnWithArialWidths) {
    EXPECT_EQ(QFontInfo(ControlFaces::TextFont(11)).family(), QStringLiteral("Liberation Sans"));
}

TEST(CaptionFit, EveryCaptionOfBothModelsFitsItsControlAtEveryZoom) {
    using namespace ParameterCatalogue;
    const Panel panels[] = {
        {"Desktop", DesktopRows.data(), DesktopRows.size()},
        {"Keyboard", KeyboardRows.data(), KeyboardRows.size()},
        {"Desktop sequencer", DesktopSequencerRows.data(), DesktopSequencerRows.size()},
        {"Keyboard sequencer", KeyboardSequencerRows.data(), KeyboardSequencerRows.size()},
    };
    for (const Panel& panel : panels)
        for (float zoom : {0.5f, 1.0f, 1.5f}) ExpectEveryCaptionFits(panel, zoom);
}

TEST(CaptionFit, EveryValueTextOfBothModelsKeepsClearOfItsControlsEndsAtEveryZoom) {
    using namespace ParameterCatalogue;
    const Panel panels[] = {
        {"Desktop", DesktopRows.data(), DesktopRows.size()},
        {"Keyboard", KeyboardRows.data(), KeyboardRows.size()},
        {"Desktop sequencer", DesktopSequencerRows.data(), DesktopSequencerRows.size()},
        {"Keyboard sequencer", KeyboardSequencerRows.data(), KeyboardSequencerRows.size()},
    };
    for (const Panel& panel : panels)
        for (float zoom : {0.5f, 1.0f, 1.5f}) ExpectEveryValueTextFits(panel, zoom);
}
