#pragma once
// What a panel's first layout and faces measure of their texts: in each font a
// knob tries for its value, the widest value text and how high and deep
// letters reach; how high a knob's caption reaches; how wide the captions are.
// Measured once per font; the first layout of a panel measures thousands of
// texts, which can be done ahead on other threads while the window is built.
#include <QFont>
#include <QRectF>
#include <future>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace PanelMeasures {

// The values a knob shows: a caption kind over a range.
struct Range {
    int captionKind, min, max;
};
// A font of the controls (ControlFaces::TextFont) at a pixel size and stretch
// (100 is the font's own width).
struct FontSize {
    int pixelSize, stretch;
};
QFont FontOf(const FontSize& size);

// The width of the widest value text of a range in a font.
double Widest(const Range& range, const FontSize& font);
// The box of a font's tallest and deepest letters on a baseline at 0.
QRectF Letters(const FontSize& font);
// How far a caption's letters reach above its baseline in a font; a blank
// caption, as far as capitals do.
double CaptionRise(const std::string& caption, const FontSize& font);
// A caption's width in a font (ControlFaces::LineWidth).
double CaptionWidth(const std::string& caption, const FontSize& font);

// What to measure, font by font in the order the layout needs them.
struct Job {
    struct Font {
        FontSize size;
        std::vector<Range> values;
        std::vector<std::string> captions;
    };
    std::vector<Font> fonts;
};

// One font's measures of a job.
struct FontMeasures {
    QRectF letters;
    std::map<std::tuple<int, int, int>, double> widest;  // by range
    std::map<std::string, double> rises;                 // by caption
    std::map<std::string, double> widths;                // by caption
};
// A job whose measures the event thread awaits, font by font: made there, then
// measured on other threads. Until a font is handed over, what measures in it
// waits for it; should it never come, measures itself. Fonts measured or
// awaited already are left out.
class Awaited {
public:
    explicit Awaited(Job job);
    // Measures the first two fonts on the calling thread and the others on
    // another, handing each font over once measured.
    void Measure();

private:
    Job job_;
    std::vector<std::promise<FontMeasures>> fonts_;
};
}
