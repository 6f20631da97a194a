/*
 * Measures control texts once per font and keeps the results in Measured caches, keyed by font
 * (pixel size and stretch) and, where needed, by value range or caption. The public lookups run on
 * the event thread against the static Known cache. Each lookup first calls TakeIn, which waits for
 * any measures an Awaited job promised for that font and copies them in, then measures whatever is
 * still missing. Awaited registers a shared future for each new font in Expected when it is built.
 * Measure then fills the promises from two threads, each with its own Measured, so no cache is
 * shared between threads.
 */
#include "controls/PanelMeasures.h"

#include <QFontMetricsF>
#include <set>

#include "controls/ControlFaces.h"
#include "controls/PictureMemory.h"
#include "editor/ValueCaptions.h"

namespace PanelMeasures {
namespace {
using RangeKey = std::tuple<int, int, int>;  // caption kind, min, max
using FontKey = std::pair<int, int>;         // pixel size, stretch

RangeKey KeyOf(const Range& range) { return {range.captionKind, range.min, range.max}; }
FontKey KeyOf(const FontSize& font) { return {font.pixelSize, font.stretch}; }

// What one thread measured.
struct Measured {
    // Keyed by range alone, so one thread builds a range's texts once and reuses them for every
    // font it measures.
    std::map<RangeKey, std::vector<std::string>> texts;  // a range's distinct texts
    std::map<std::pair<FontKey, std::string>, double> widths;
    std::map<std::pair<FontKey, RangeKey>, double> widest;
    std::map<FontKey, QRectF> letters;
    std::map<std::pair<FontKey, std::string>, double> rises;
};

const std::vector<std::string>& ValueTexts(Measured& into, const Range& range) {
    auto [it, fresh] = into.texts.try_emplace(KeyOf(range));
    if (fresh) {
        std::set<std::string> texts;
        // Stops after 1024 distinct texts, so a very wide range is cut short; the set sorts the
        // texts and drops repeats, so values whose captions read alike are measured only once.
        for (int v = range.min; v <= range.max && texts.size() < 1024; ++v)
            texts.insert(ValueCaptions::SndValDes(range.captionKind, v));
        it->second.assign(texts.begin(), texts.end());
    }
    return it->second;
}

// Each text is measured once per font: many knobs share their texts.
double MeasureWidth(Measured& into, const QFontMetricsF& metrics, const std::string& text, const FontSize& size) {
    auto [it, fresh] = into.widths.try_emplace({KeyOf(size), text});
    if (fresh) it->second = ControlFaces::LineWidth(metrics, text);
    return it->second;
}

double MeasureWidest(Measured& into, const Range& range, const FontSize& size) {
    auto [it, fresh] = into.widest.try_emplace({KeyOf(size), KeyOf(range)});
    if (!fresh) return it->second;
    const QFontMetricsF metrics(FontOf(size));
    // An empty range (min above max) yields no texts and a width of 0.
    double widest = 0;
    for (const std::string& text : ValueTexts(into, range))
        widest = std::max(widest, MeasureWidth(into, metrics, text, size));
    it->second = widest;
    return widest;
}

QRectF MeasureLetters(Measured& into, const FontSize& size) {
    auto [it, fresh] = into.letters.try_emplace(KeyOf(size));
    if (fresh) it->second = QFontMetricsF(FontOf(size)).tightBoundingRect(QStringLiteral("0Hbdfl/pgy"));
    return it->second;
}

double MeasureRise(Measured& into, const std::string& caption, const FontSize& size) {
    auto [it, fresh] = into.rises.try_emplace({KeyOf(size), caption});
    if (fresh) {
        const QFontMetricsF metrics(FontOf(size));
        const QString text = QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size()));
        // Qt places points above the baseline at negative y, so the negated top of the tight box
        // is the rise; a caption that trims to nothing has no box and takes the cap height
        // instead.
        it->second = text.trimmed().isEmpty() ? metrics.capHeight() : -metrics.tightBoundingRect(text).top();
    }
    return it->second;
}

// The event thread's.
Measured& Known() {
    static Measured known;
    return known;
}
std::map<FontKey, std::shared_future<FontMeasures>>& Expected() {
    static std::map<FontKey, std::shared_future<FontMeasures>> expected;
    return expected;
}

// Waits for a font's measures if they are expected, and takes them in.
void TakeIn(const FontSize& size) {
    const auto expected = Expected().find(KeyOf(size));
    if (expected == Expected().end()) return;
    // The entry is removed before waiting, so each font's future is waited on and copied in at
    // most once.
    const std::shared_future<FontMeasures> ahead = std::move(expected->second);
    Expected().erase(expected);
    const FontKey font = KeyOf(size);
    try {
        // Blocks until the measuring thread sets this font's promise; try_emplace below keeps any
        // value the event thread measured first.
        const FontMeasures& measures = ahead.get();
        Known().letters.try_emplace(font, measures.letters);
        for (const auto& [range, widest] : measures.widest) Known().widest.try_emplace({font, range}, widest);
        for (const auto& [caption, rise] : measures.rises) Known().rises.try_emplace({font, caption}, rise);
        for (const auto& [caption, width] : measures.widths) Known().widths.try_emplace({font, caption}, width);
    } catch (const std::future_error&) {
        // Never measured: measured here as needed.
    }
}
}

QFont FontOf(const FontSize& size) {
    QFont font = ControlFaces::TextFont(size.pixelSize);
    // A stretch of 100 or more leaves the font at its own width.
    if (size.stretch < 100) font.setStretch(size.stretch);
    return font;
}

double Widest(const Range& range, const FontSize& font) {
    // Taking in first lets awaited measures answer instead of measuring the same texts again.
    TakeIn(font);
    return MeasureWidest(Known(), range, font);
}

QRectF Letters(const FontSize& font) {
    TakeIn(font);
    return MeasureLetters(Known(), font);
}

double CaptionRise(const std::string& caption, const FontSize& font) {
    TakeIn(font);
    return MeasureRise(Known(), caption, font);
}

double CaptionWidth(const std::string& caption, const FontSize& font) {
    TakeIn(font);
    const auto known = Known().widths.find({KeyOf(font), caption});
    if (known != Known().widths.end()) return known->second;
    // The lookup above saves building font metrics when the width is already known; MeasureWidth
    // would otherwise build them only to hit its cache.
    return MeasureWidth(Known(), QFontMetricsF(FontOf(font)), caption, font);
}

Awaited::Awaited(Job job) : job_(std::move(job)) {
    // A font measured here already, or awaited already, is left out.
    std::erase_if(job_.fonts, [](const Job::Font& font) {
        // A font counts as measured once its letters box is known, which both TakeIn and Letters
        // record.
        return Known().letters.count(KeyOf(font.size)) > 0 || Expected().count(KeyOf(font.size)) > 0;
    });
    fonts_.resize(job_.fonts.size());
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        Expected()[KeyOf(job_.fonts[i].size)] = fonts_[i].get_future().share();
}

void Awaited::Measure() {
    const auto measure = [this](std::size_t from, std::size_t to) {
        // Each thread has its own cache, shared only by the fonts in that thread's range of
        // indices.
        Measured measured;
        for (std::size_t i = from; i < to; ++i) {
            const Job::Font& font = job_.fonts[i];
            FontMeasures measures{MeasureLetters(measured, font.size), {}, {}, {}};
            for (const Range& range : font.values)
                measures.widest[KeyOf(range)] = MeasureWidest(measured, range, font.size);
            const QFontMetricsF metrics(FontOf(font.size));
            for (const std::string& caption : font.captions) {
                measures.rises[caption] = MeasureRise(measured, caption, font.size);
                measures.widths[caption] = MeasureWidth(measured, metrics, caption, font.size);
            }
            // Handing fonts over one at a time lets the event thread go on as soon as the font it
            // needs is done.
            fonts_[i].set_value(std::move(measures));
        }
    };
    // The first two fonts are measured here, the rest on the other thread; with a single font,
    // first is 1 and the other thread gets an empty range.
    const std::size_t first = std::min<std::size_t>(2, fonts_.size());
    PictureMemory::Concurrently([&] { measure(first, fonts_.size()); }, [&] { measure(0, first); });
}
}
