// Painting costs of the panel controls at the largest zoom.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "controls/ControlHost.h"
#include "controls/EnvelopeEditor.h"

namespace {

// One factor for the panel's size, each control's scale, the single knob and the envelope editor,
// so changing it changes the work in all four benchmarks.
constexpr float Zoom = 1.5f;

// A sound panel's worth of controls: 60 knobs, 40 value boxes, 11 LED switches.
void FillPanel(ControlHost& panel) {
    // Fifteen controls per row, each 75 wide and 80 high with margins 10 and 30; for example, i =
    // 100 lands at column 10 and row 6, that is left 760 and top 510.
    for (int i = 0; i < 111; ++i) {
        PaintedControl& c = panel.AddControl();
        const int left = 10 + (i % 15) * 75;
        const int top = 30 + (i / 15) * 80;
        if (i < 60) c.InitializeMe(i, "Cutoff", left, top, 65, 64, 0, 127, ControlKind::Knob, 0, 0);
        else if (i < 100) c.InitializeMe(i, "Wave", left, top, 65, 32, 0, 5, ControlKind::ValueBox, 0, 0);
        else c.InitializeMe(i, "Sync", left, top, 65, 32, 0, 1, ControlKind::LedCentred, 0, 0);
    }
    // At 1.5 the panel becomes 1725 by 1050, and the screen images below take this size.
    panel.resize(static_cast<int>(1150 * Zoom), static_cast<int>(700 * Zoom));
    panel.ScaleControls(Zoom);
}

void PaintOneKnob(benchmark::State& state) {
    PaintedControl knob;
    knob.InitializeMe(0, "Osc 1 Freq", 20, 42, 65, 64, 0, 127, ControlKind::Knob, 0, 0);
    knob.ScaleMe(Zoom);
    int value = 0;
    for (auto _ : state) {
        // The mask keeps the value within the knob's 0 to 127 range and wraps 127 to 0, so every
        // iteration sets a value different from the last.
        knob.setValue(value++ & 127, false);
        // Touching the picture's bits keeps the painting from being optimized away.
        benchmark::DoNotOptimize(knob.Picture().constBits());
    }
}
BENCHMARK(PaintOneKnob)->Unit(benchmark::kMicrosecond);

void PaintEnvelopeEditor(benchmark::State& state) {
    EnvelopeEditor env;
    env.Open();
    env.ScaleWN = Zoom;
    env.SetValueS(30, 70, 80, 60);
    int value = 0;
    for (auto _ : state) {
        // Masked like the knob's value, so the first envelope value changes on each iteration.
        env.SetValue(0, value++ & 127);
        benchmark::DoNotOptimize(env.Picture().constBits());
    }
}
BENCHMARK(PaintEnvelopeEditor)->Unit(benchmark::kMicrosecond);

// A program arriving: every control takes a new value and the panel is drawn.
void ShowProgramOnPanel(benchmark::State& state) {
    ControlHost panel;
    FillPanel(panel);
    QImage screen(panel.size(), QImage::Format_ARGB32_Premultiplied);
    int value = 0;
    for (auto _ : state) {
        ++value;
        // Offsetting by i gives neighbouring controls different values, and the shared counter
        // changes every control on every iteration.
        for (int i = 0; i < panel.ControlCount(); ++i) panel.Par_SetValue(i, (value + i) & 127, false);
        panel.render(&screen);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(ShowProgramOnPanel)->Unit(benchmark::kMillisecond);

// The panel's paint event alone: the controls' pictures copied in.
void RepaintPanel(benchmark::State& state) {
    // No value changes here, so the figure is drawing alone, to set beside ShowProgramOnPanel.
    ControlHost panel;
    FillPanel(panel);
    QImage screen(panel.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        panel.render(&screen);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(RepaintPanel)->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv) {
    // Offscreen unless the caller chose a platform, so the benchmarks run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The QApplication must exist before any control or panel is built.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
