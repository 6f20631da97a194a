/*
 * Tests the sequencer panel's layout functions and the sequencer entries of both model catalogues.
 * Popup hit zones, track rows and buttons are checked at several zooms, along with button codes
 * and titles per track, the popup views numbered 1 to 4, and the values a reset writes to a track.
 * Only the reset test needs the SeqTest fixture.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "SequencerFixture.h"
#include "model/ParameterCatalogue.h"
#include "sequencer/SequencerPanelLayout.h"

using SequencerTrack::Rect;

namespace {
TEST(SequencerPanelLayout, PopupZones) {
    struct Case {
        int x, y;
        float zoom;
        int track;
    };
    for (const Case c : {
             Case{700, 100, 1.0f, 1},  // the first row's zone covers its settings
             Case{700, 250, 1.0f, -1},  // the other rows end at 618
             Case{618, 250, 1.0f, 2},  // bounds are inclusive
             Case{619, 250, 1.0f, -1},
             Case{8, 2, 1.0f, 1},
             Case{7, 100, 1.0f, -1},    // the margin left of 8
             Case{300, 160, 1.0f, -1},  // below the first row's zone, above the second's
             Case{300, 166, 1.0f, -1},
             Case{300, 167, 1.0f, 2},
             Case{300, 650, 1.0f, 4},
             Case{300, 651, 1.0f, -1},
             Case{300, 100, 0.5f, 2},  // taken back to zoom 1: (600, 200)
             Case{300, 500, 1.5f, 3},  // (200, 333)
             Case{1212, 231, 1.5f, 1}, // (808, 154)
         }) {
        // FindFlash divides the point by the zoom to get a zoom-1 position, then tests inclusive
        // zones numbered 1 to 4, returning -1 outside all of them.
        EXPECT_EQ(SequencerPanelLayout::FindFlash(c.x, c.y, c.zoom), c.track) << c.x << ", " << c.y << " at " << c.zoom;
    }
}

TEST(SequencerPanelLayout, TracksAndButtonsFollowTheZoom) {
    // At zoom 1, rows are 164 high, with tops 2, 332 and 497 for rows 0, 2 and 3. Scaled values
    // are truncated, so 137 × 0.5 = 68.5 gives 68 and 137 × 1.5 = 205.5 gives 205.
    EXPECT_EQ(SequencerPanelLayout::TrackBounds(0, 1.0f), (Rect{137, 2, 458, 164}));
    EXPECT_EQ(SequencerPanelLayout::TrackBounds(3, 1.0f), (Rect{137, 497, 458, 164}));
    EXPECT_EQ(SequencerPanelLayout::TrackBounds(2, 0.5f), (Rect{68, 166, 229, 82}));
    EXPECT_EQ(SequencerPanelLayout::TrackBounds(1, 1.5f), (Rect{205, 250, 687, 246}));

    using B = SequencerPanelLayout::Button;
    // At zoom 1, the Functions, Reset and Edit buttons sit 80, 100 and 120 below their row's top:
    // 332 + 80 = 412, 2 + 100 = 102, and 497 + 120 = 617.
    EXPECT_EQ(SequencerPanelLayout::ButtonBounds(B::Functions, 2, 1.0f), (Rect{38, 412, 60, 15}));
    EXPECT_EQ(SequencerPanelLayout::ButtonBounds(B::Reset, 0, 1.0f), (Rect{38, 102, 60, 15}));
    EXPECT_EQ(SequencerPanelLayout::ButtonBounds(B::Edit, 3, 1.0f), (Rect{38, 617, 60, 15}));
    // The top is one product of the row's top and the offset: (332 + 120) x 1.5.
    EXPECT_EQ(SequencerPanelLayout::ButtonBounds(B::Edit, 2, 1.5f), (Rect{57, 678, 90, 22}));
    EXPECT_EQ(SequencerPanelLayout::CaptionSize(0.5f), 5);
    EXPECT_EQ(SequencerPanelLayout::CaptionSize(1.5f), 15);
}

TEST(SequencerPanelLayout, ButtonCodesKeepTheFourthEditApartFromGenetics) {
    using B = SequencerPanelLayout::Button;
    const std::array<int, 4> functions = {300, 301, 302, 303};
    const std::array<int, 4> resets = {400, 401, 402, 403};
    // Edit codes run 500 to 502 and then skip 503, giving 504 for the fourth track; Functions and
    // Reset codes are 300 + t and 400 + t.
    const std::array<int, 4> edits = {500, 501, 502, 504};
    for (int t = 0; t < 4; ++t) {
        const auto i = static_cast<std::size_t>(t);
        EXPECT_EQ(SequencerPanelLayout::Code(B::Functions, t), functions[i]);
        EXPECT_EQ(SequencerPanelLayout::Code(B::Reset, t), resets[i]);
        EXPECT_EQ(SequencerPanelLayout::Code(B::Edit, t), edits[i]);
    }
    // Panel titles put two spaces before the track number; the popup titles below use one.
    EXPECT_EQ(SequencerPanelLayout::Title(0), "SEQUENCER  1");
    EXPECT_EQ(SequencerPanelLayout::Title(3), "SEQUENCER  4");
}

TEST(SequencerPanelLayout, PopupViews) {
    ASSERT_NE(SequencerPanelLayout::Popup(1), nullptr);
    EXPECT_EQ(SequencerPanelLayout::Popup(1)->title, "SEQUENCER 1");
    EXPECT_EQ(SequencerPanelLayout::Popup(1)->width, 802);
    const SequencerPanelLayout::PopupView& third = *SequencerPanelLayout::Popup(3);
    EXPECT_EQ(third.title, "SEQUENCER 3");
    EXPECT_EQ((std::array{third.left, third.top, third.width, third.height}), (std::array{7, 331, 612, 165}));
    // Popups are numbered from 1, so 0 and 5 have none.
    EXPECT_EQ(SequencerPanelLayout::Popup(0), nullptr);
    EXPECT_EQ(SequencerPanelLayout::Popup(5), nullptr);
}

class Reset : public SeqTest {};

// Any non-zero step clears the whole track. An all-zero track fills with 127 on track 0 and 126 on
// tracks 1 to 3, the same split that holds sent steps to 126.
TEST_F(Reset, ClearsATrackWithAnyStepSetAndFillsAClearedOne) {
    const std::array<int, 16> zeros{};
    std::array<int, 16> one{};
    one[9] = 1;
    EXPECT_EQ(SequencerPanelLayout::ResetValues(1, one), zeros);
    std::array<int, 16> full{};
    full.fill(127);
    EXPECT_EQ(SequencerPanelLayout::ResetValues(0, zeros), full);
    full.fill(126);
    for (int t = 1; t < 4; ++t) EXPECT_EQ(SequencerPanelLayout::ResetValues(t, zeros), full) << t;
}

// The eight sequencer entries share NRPN numbers and rectangles across models, and each keyboard
// index is the desktop one plus 6; for example, 95 becomes 101.
TEST(SequencerCatalogue, ModelsDifferInIndexesDestinationRangesAndCaptionsOnly) {
    const auto& desktop = ParameterCatalogue::Desktop().sequencer;
    const auto& keyboard = ParameterCatalogue::Keyboard().sequencer;
    const std::array<int, 8> desktopIndexes = {101, 102, 103, 104, 95, 96, 99, 100};
    const std::array<int, 8> keyboardIndexes = {107, 108, 109, 110, 101, 102, 105, 106};
    const std::array<int, 8> nrpns = {77, 78, 79, 80, 91, 92, 94, 101};
    for (std::size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(desktop[k].index, desktopIndexes[k]) << k;
        EXPECT_EQ(keyboard[k].index, keyboardIndexes[k]) << k;
        EXPECT_EQ(desktop[k].nrpn, nrpns[k]) << k;
        EXPECT_EQ(keyboard[k].nrpn, nrpns[k]) << k;
        EXPECT_EQ((std::array{desktop[k].left, desktop[k].top, desktop[k].width, desktop[k].height}),
                  (std::array{keyboard[k].left, keyboard[k].top, keyboard[k].width, keyboard[k].height}))
            << k;
    }
    // Tracks 2 and 4 offer one destination more than tracks 1 and 3.
    EXPECT_EQ((std::array{desktop[0].max, desktop[1].max, desktop[2].max, desktop[3].max}),
              (std::array{46, 47, 46, 47}));
    // Each keyboard maximum is one above the desktop maximum for the same track.
    EXPECT_EQ((std::array{keyboard[0].max, keyboard[1].max, keyboard[2].max, keyboard[3].max}),
              (std::array{47, 48, 47, 48}));
    EXPECT_EQ((std::array{desktop[1].captionKind, desktop[3].captionKind}), (std::array{441, 442}));
    EXPECT_EQ((std::array{keyboard[1].captionKind, keyboard[3].captionKind}), (std::array{401, 403}));
    EXPECT_EQ((std::array{desktop[4].min, desktop[4].max}), (std::array{30, 250}));
}
}
