/*
 * Checks that PanelMeasures gives the same font measures as QFontMetricsF measuring directly on
 * the test thread, whether the measures came from a job run on another thread or from a job
 * dropped unrun. WidestHere finds the widest caption of a value range with trailing spaces
 * trimmed, WidthHere the advance of one trimmed caption, and RiseHere a caption's rise, falling
 * back to cap height when the caption is blank. ExpectMeasuredAsHere checks each value font
 * against all four ranges and the letter box, then the captions font against all four captions.
 * Exact equality is required throughout.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "controls/PanelMeasures.h"
#include "editor/ValueCaptions.h"

namespace {

using PanelMeasures::FontSize;
using PanelMeasures::Range;

// Measured straight on this thread.
double WidestHere(const Range& range, const FontSize& size) {
    // Built once so every caption of the range is measured with one font.
    const QFontMetricsF metrics(PanelMeasures::FontOf(size));
    double widest = 0;
    // Inclusive of both bounds; a min above the max skips the loop and leaves 0.
    for (int v = range.min; v <= range.max; ++v) {
        std::string text = ValueCaptions::SndValDes(range.captionKind, v);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        // fromLatin1 turns each byte into one character before measuring.
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromLatin1(text.c_str())));
    }
    return widest;
}
// The copy is trimmed, not the caller's string.
double WidthHere(std::string text, const FontSize& size) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return QFontMetricsF(PanelMeasures::FontOf(size)).horizontalAdvance(QString::fromLatin1(text.c_str()));
}
double RiseHere(const std::string& caption, const FontSize& size) {
    const QFontMetricsF metrics(PanelMeasures::FontOf(size));
    const QString text = QString::fromLatin1(caption.c_str());
    // Only spaces means no ink box, so cap height is used; otherwise the ink top, negative above
    // the baseline, is negated into a rise.
    return text.trimmed().isEmpty() ? metrics.capHeight() : -metrics.tightBoundingRect(text).top();
}

const std::vector<Range> Ranges = {{0, 0, 127}, {91, 30, 250}, {1, 0, 100}, {37, 0, 166}};
// The blank "  " and the trailing space of "Mode " reach the cap-height branch and the trimming.
const std::vector<std::string> Captions = {"Frequency", "Env Amount", "  ", "Mode "};

// Comparisons use EXPECT_EQ, so even a tiny difference between threads fails.
void ExpectMeasuredAsHere(const std::vector<FontSize>& values, const FontSize& captions) {
    for (const FontSize& font : values) {
        for (const Range& range : Ranges)
            EXPECT_EQ(PanelMeasures::Widest(range, font), WidestHere(range, font))
                << font.pixelSize << "/" << font.stretch << " kind " << range.captionKind;
        // The letter box must equal the ink box of a fixed sample spanning ascenders and
        // descenders.
        EXPECT_EQ(PanelMeasures::Letters(font),
                  QFontMetricsF(PanelMeasures::FontOf(font)).tightBoundingRect(QStringLiteral("0Hbdfl/pgy")));
    }
    for (const std::string& caption : Captions) {
        EXPECT_EQ(PanelMeasures::CaptionRise(caption, captions), RiseHere(caption, captions)) << caption;
        EXPECT_EQ(PanelMeasures::CaptionWidth(caption, captions), WidthHere(caption, captions)) << caption;
    }
}

// Fonts keep their engines per thread: what another thread measured must be
// what this one would, for every font of the job, the narrowed ones too.
TEST(PanelMeasuresTest, MeasuresFromAnotherThreadAreThoseOfThisOne) {
    // Sizes no other test measures, so nothing is known of them before.
    const std::vector<FontSize> values = {{23, 100}, {23, 95}, {23, 85}};
    const FontSize captions{27, 100};
    PanelMeasures::Job job;
    // Captions go with one font and ranges with the others, so one job holds both kinds of
    // measure.
    job.fonts.push_back({captions, {}, Captions});
    for (const FontSize& font : values) job.fonts.push_back({font, Ranges, {}});
    // The init-capture moves the Awaited onto the new thread; mutable allows the non-const Measure
    // call.
    std::thread measuring([awaited = PanelMeasures::Awaited(job)]() mutable { awaited.Measure(); });
    // Asks while the other thread may still be working.
    ExpectMeasuredAsHere(values, captions);
    // Joining is needed, since destroying a joinable std::thread calls std::terminate.
    measuring.join();
}

// A job never measured (its thread gave up) leaves the measuring to this thread.
TEST(PanelMeasuresTest, AJobNeverMeasuredIsMeasuredHere) {
    const std::vector<FontSize> values = {{31, 100}, {31, 90}};
    const FontSize captions{33, 100};
    PanelMeasures::Job job;
    job.fonts.push_back({captions, {}, Captions});
    for (const FontSize& font : values) job.fonts.push_back({font, Ranges, {}});
    { PanelMeasures::Awaited dropped(job); }
    ExpectMeasuredAsHere(values, captions);
}

}  // namespace
