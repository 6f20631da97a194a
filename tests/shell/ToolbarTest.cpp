// The toolbar strip at the Display zooms: buttons and status line scale with
// the panels, every caption fits its button in the font it is drawn in, and the
// status line keeps its text through every rescale.
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "EditorFixture.h"
#include "controls/PushButton.h"
#include "controls/StatusLabel.h"
#include "editor/SoundEditorPanel.h"
#include "sequencer/SequencerPanel.h"
#include "shell/MainMenuBar.h"

namespace {
// The defaulted == lets EXPECT_EQ compare all four fields, and operator<< prints a Rect when they
// differ.
struct Rect {
    int left, top, width, height;
    bool operator==(const Rect&) const = default;
};
Rect Of(const QWidget& w) { return {w.x(), w.y(), w.width(), w.height()}; }
std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << ")";
}

// Sets the window to the size MainMenuBar::ZoomSize gives for the percent, without going through
// the menu.
void Zoom(MainWindow& window, int percent) {
    const MainMenuBar::Size size = MainMenuBar::ZoomSize(percent);
    window.setSize(size.width, size.height);
}

using ToolbarTest = EditorTest;

TEST_P(ToolbarTest, ButtonsAndStatusLineScaleWithThePanels) {
    // For example, the Receive button is 50 wide at 100 %. At 75 % it is 37 rather than 37.5,
    // because the scale 862 / 1150 is a little under 0.75.
    const struct {
        int percent;
        int strip;  // the panels' top
        int miniatureTop;
        Rect receive, programBanks, drawMode, status;
    } cases[] = {
        {50, 10, 95, {4, 2, 25, 6}, {113, 1, 40, 7}, {311, 1, 32, 7}, {365, 1, 90, 7}},
        // 862 / 1150 is a little under 0.75.
        {75, 14, 141, {6, 2, 37, 9}, {169, 2, 59, 11}, {466, 2, 47, 11}, {547, 2, 134, 10}},
        {100, 20, 190, {9, 4, 50, 13}, {226, 3, 80, 15}, {623, 3, 64, 15}, {731, 3, 180, 14}},
        {150, 30, 285, {13, 6, 75, 19}, {339, 4, 120, 22}, {934, 4, 96, 22}, {1096, 4, 270, 21}},
    };
    window->show();
    // The rows below are checked on the sequencer page.
    window->SwitchPanels();  // the sequencer page shows every button
    for (const auto& c : cases) {
        Zoom(*window, c.percent);
        SCOPED_TRACE(std::to_string(c.percent) + " %");
        EXPECT_EQ(Of(window->TBar(0)), c.receive);
        EXPECT_EQ(Of(window->TBar(4)), c.programBanks);
        EXPECT_EQ(Of(window->TBar(10)), c.drawMode);
        EXPECT_EQ(Of(window->StatLab()), c.status);
        EXPECT_EQ(window->SQ().y(), c.strip);
        EXPECT_EQ(window->EA().y(), c.miniatureTop);
        // The status line's picture is made anew at its new size, its text kept.
        EXPECT_EQ(window->StatLab().Picture().size(), QSize(c.status.width, c.status.height));
        // The text "Trn" must survive every rescale.
        EXPECT_EQ(window->StatLab().xCaption, "Trn");
    }
    // Back on the program page, EA() starts at the y that SQ() had in the same case.
    window->SwitchPanels();
    for (const auto& c : cases) {
        Zoom(*window, c.percent);
        EXPECT_EQ(window->EA().y(), c.strip) << c.percent << " %: the program page's panel starts below the strip";
    }
}

TEST_P(ToolbarTest, EveryCaptionFitsItsButtonAtEveryZoomAndButtonsOfOneHeightShareASize) {
    window->show();
    for (const int percent : {50, 60, 75, 100, 125, 150}) {
        Zoom(*window, percent);
        for (const bool sequencerPage : {false, true}) {
            // Switches only when the current page differs from the one wanted.
            if (sequencerPage != (window->Panel_Mode == 1)) window->SwitchPanels();
            // Maps each button height to the first caption pixel size seen at that height; later
            // buttons of that height must match it.
            std::map<int, int> sizeByHeight;
            for (int i = 0; i <= 10; ++i) {
                const PushButton& button = window->TBar(i);
                SCOPED_TRACE("\"" + button.Caption + "\" at " + std::to_string(percent) + " %");
                const QRectF box = button.CaptionBox();
                const QFontMetricsF metrics(button.CaptionFont());
                const int baseline = button.CaptionOrigin().y();
                EXPECT_GE(box.left(), 1) << "runs into the left edge";
                EXPECT_LE(box.right(), button.width() - 1) << "runs into the right edge";
                // The 0.01 allows for rounding in the fractional font metrics.
                EXPECT_GE(baseline - metrics.capHeight(), 1 - 0.01) << "capitals run into the top edge";
                EXPECT_LE(baseline, button.height() - 1) << "sits on the bottom edge";
                EXPECT_TRUE(button.CaptionFont().bold());
                const auto [at, added] = sizeByHeight.emplace(button.height(), button.CaptionPixels());
                if (!added) {
                    EXPECT_EQ(button.CaptionPixels(), at->second) << "differs from its row";
                }
            }
            // There must be exactly two button heights. std::map keeps its keys in ascending
            // order, so begin() is the lower row, whose captions must not be larger.
            ASSERT_EQ(sizeByHeight.size(), 2u);
            EXPECT_LE(sizeByHeight.begin()->second, sizeByHeight.rbegin()->second)
                << percent << " %: the lower buttons' captions are larger than the taller ones'";
        }
    }
}

TEST_P(ToolbarTest, CaptionsAreLargerThanBeforeAtFullSizeAndGrowWithTheZoom) {
    window->show();
    // Drawn in 9 and 10 pixels before: now at least that, in bold.
    Zoom(*window, 100);
    // At 100 % the captions are at least 9 and 10 pixels. At 150 % they are at least 13 and 15,
    // about 1.5 times as large.
    EXPECT_GE(window->TBar(0).CaptionPixels(), 9);
    EXPECT_GE(window->TBar(2).CaptionPixels(), 10);
    Zoom(*window, 150);
    EXPECT_GE(window->TBar(0).CaptionPixels(), 13);
    EXPECT_GE(window->TBar(2).CaptionPixels(), 15);
    // At half size the captions of the 7-pixel buttons stay 6 pixels, capitals 4 tall.
    Zoom(*window, 50);
    // Buttons 2, 4 and 8 are the 7-pixel ones at 50 %.
    for (int i : {2, 4, 8}) {
        EXPECT_EQ(window->TBar(i).CaptionPixels(), 6) << i;
        EXPECT_GE(QFontMetricsF(window->TBar(i).CaptionFont()).capHeight(), 4.0) << i;
    }
}

TEST_P(ToolbarTest, StatusLineIsAnInsetDisplayWhoseTextScales) {
    window->show();
    StatusLabel& status = window->StatLab();
    for (const int percent : {50, 100, 150}) {
        Zoom(*window, percent);
        // The same text is set after every zoom, so only the scale changes between cases.
        status.Caption("Trn NRPN Index: 15 Val: 123");
        const QImage& picture = status.Picture();
        SCOPED_TRACE(std::to_string(percent) + " %");
        // Three pixels in from the right edge, at mid-height, the ground must be dark, with
        // lightness under 60.
        EXPECT_EQ(QColor(picture.pixel(picture.width() - 3, picture.height() / 2)).lightness() < 60, true)
            << "a dark ground";
        EXPECT_EQ(picture.pixel(0, 0), qRgb(0, 0, 0)) << "the top edge is the dark one";
        EXPECT_NE(picture.pixel(picture.width() - 1, picture.height() - 1), qRgb(0, 0, 0)) << "the bottom edge is lit";
        // Integer division, never below 1: 50 % gives 5 and 150 % gives 16.
        EXPECT_EQ(status.FontSize, std::max(1, 11 * percent / 100));
    }
}

// Every TEST_P in this file runs once for each model.
INSTANTIATE_TEST_SUITE_P(BothModels, ToolbarTest, ::testing::Values(InstrumentModel::ModelDesktop, InstrumentModel::ModelKeyboard));
}
