/*
 * Checks that the font measures KnobMeasures hands out match what QFontMetricsF gives when
 * measured directly on the test thread, even when an Awaited job did the measuring on another
 * thread. WidestHere, WidthHere and RiseHere repeat the expected rules by hand: the widest trimmed
 * value caption over a range, the advance of a trimmed caption, and a caption's rise above the
 * baseline. ExpectMeasuredAsHere compares each library result with these, for every value font
 * against every range and for the captions font against every caption. One test measures on a
 * second thread while this one asks; the other drops the job unmeasured.
 */
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "controls/KnobMeasures.h"
#include "editor/CaptionModule.h"

namespace {

using KnobMeasures::FontSize;
using KnobMeasures::Range;

// Measured straight on this thread.
double WidestHere(const Range& range, const FontSize& size) {
    // One metrics object serves the whole range, so every value is measured with the same font.
    const QFontMetricsF metrics(KnobMeasures::FontOf(size));
    // Widths are never negative, so starting at 0 returns 0 for a range whose min is above its
    // max.
    double widest = 0;
    // Both ends are included: a range from 0 to 127 measures 128 captions.
    for (int v = range.min; v <= range.max; ++v) {
        std::string text = CaptionModule::SndValDes(range.captionKind, v);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        // Trailing spaces were dropped above, so a caption such as "12  " is only as wide as "12".
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromLatin1(text.c_str())));
    }
    return widest;
}
// Taken by value so the trimming leaves the caller's string alone.
double WidthHere(std::string text, const FontSize& size) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return QFontMetricsF(KnobMeasures::FontOf(size)).horizontalAdvance(QString::fromLatin1(text.c_str()));
}
double RiseHere(const std::string& caption, const FontSize& size) {
    const QFontMetricsF metrics(KnobMeasures::FontOf(size));
    const QString text = QString::fromLatin1(caption.c_str());
    // A caption of spaces only has no ink, so the cap height stands in; otherwise the rise is the
    // negated top of the ink box, e.g. a top of -19 gives 19.
    return text.trimmed().isEmpty() ? metrics.capHeight() : -metrics.tightBoundingRect(text).top();
}

const std::vector<Range> Ranges = {{0, 0, 127}, {91, 30, 250}, {1, 0, 100}, {37, 0, 166}};
// "  " takes the blank branch of RiseHere, and "Mode " checks that the trailing space is trimmed
// before the width is taken.
const std::vector<std::string> Captions = {"Frequency", "Env Amount", "  ", "Mode "};

// EXPECT_EQ on doubles asks for exactly the same value, not merely a close one.
void ExpectMeasuredAsHere(const std::vector<FontSize>& values, const FontSize& captions) {
    for (const FontSize& font : values) {
        for (const Range& range : Ranges)
            EXPECT_EQ(KnobMeasures::Widest(range, font), WidestHere(range, font))
                << font.pixelSize << "/" << font.stretch << " kind " << range.captionKind;
        // Letters must equal the ink box of a sample with a digit, capitals, ascenders and
        // descenders.
        EXPECT_EQ(KnobMeasures::Letters(font),
                  QFontMetricsF(KnobMeasures::FontOf(font)).tightBoundingRect(QStringLiteral("0Hbdfl/pgy")));
    }
    for (const std::string& caption : Captions) {
        EXPECT_EQ(KnobMeasures::CaptionRise(caption, captions), RiseHere(caption, captions)) << caption;
        EXPECT_EQ(KnobMeasures::CaptionWidth(caption, captions), WidthHere(caption, captions)) << caption;
    }
}

// Fonts keep their engines per thread: what another thread measured must be
// what this one would, for every font of the job, the narrowed ones too.
TEST(KnobMeasuresTest, MeasuresFromAnotherThreadAreThoseOfThisOne) {
    // Sizes no other test measures, so nothing is known of them before.
    const std::vector<FontSize> values = {{23, 100}, {23, 95}, {23, 85}};
    const FontSize captions{27, 100};
    KnobMeasures::Job job;
    // The captions font carries only captions and each value font only ranges, so one job covers
    // both kinds of measure.
    job.fonts.push_back({captions, {}, Captions});
    for (const FontSize& font : values) job.fonts.push_back({font, Ranges, {}});
    // The Awaited is moved into the lambda; mutable lets Measure be called on the captured copy.
    std::thread measuring([awaited = KnobMeasures::Awaited(job)]() mutable { awaited.Measure(); });
    // Runs while the other thread may still be measuring, so the two overlap.
    ExpectMeasuredAsHere(values, captions);
    // A joinable std::thread destroyed unjoined would call std::terminate.
    measuring.join();
}

// A job never measured (its thread gave up) leaves the measuring to this thread.
TEST(KnobMeasuresTest, AJobNeverMeasuredIsMeasuredHere) {
    const std::vector<FontSize> values = {{31, 100}, {31, 90}};
    const FontSize captions{33, 100};
    KnobMeasures::Job job;
    job.fonts.push_back({captions, {}, Captions});
    for (const FontSize& font : values) job.fonts.push_back({font, Ranges, {}});
    { KnobMeasures::Awaited dropped(job); }
    ExpectMeasuredAsHere(values, captions);
}

}  // namespace
