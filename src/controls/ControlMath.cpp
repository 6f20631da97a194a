/*
 * Pure integer and floating-point helpers that turn control values into knob frames, arcs, slider
 * and wheel thumb positions, and turn pointer positions, drags and wheel turns back into values.
 * Each function stands alone and keeps no state. Results that come from real numbers pass through
 * Whole, so every caller gets the same drop of the fraction toward zero and the same handling of
 * NaN and far-off values.
 */
#include "controls/ControlMath.h"

#include <algorithm>
#include <cmath>

namespace ControlMath {

int Whole(double value) {
    // A NaN has no whole value, so it becomes 0 rather than reaching the cast.
    if (std::isnan(value)) return 0;
    // Keep far-off values inside int instead of overflowing the conversion.
    value = std::clamp(value, -2147483648.0, 2147483647.0);
    // Converting a double outside int's range is undefined behaviour, which is why the clamp comes
    // first.
    return static_cast<int>(value);
}

int Scaled(double value, float s) { return Whole(value * static_cast<double>(s)); }

int Clamp(int value, int min, int max) {
    // The upper bound is applied first and the lower one last, so min wins when min > max.
    if (value > max) value = max;
    if (value < min) value = min;
    return value;
}

int KnobFrame(int value, int min, int max) {
    const int range = max - min;
    if (range == 0) return 0;
    // The step is narrowed to float, so results can differ slightly from exact arithmetic. For
    // value 64 in 0..127 the step is about 2.2835, the angle is 290 - 63 × 2.2835 ≈ 146.14, and
    // 146.14 / 5.18 ≈ 28.2 gives frame 28.
    const float step = static_cast<float>(KnobSweep / range);
    const double angle = KnobSweep - static_cast<double>(range - (value - min)) * static_cast<double>(step);
    const double q = angle / 5.18;
    float frame = static_cast<float>(q);
    if (q > KnobFrames - 1) frame = KnobFrames - 1;
    if (frame < 0) frame = 0;
    return Whole(frame);
}

double KnobFrameAngle(int frame) { return std::clamp(frame * 5.18, 0.0, KnobSweep); }

KnobArc KnobValueArc(int frame, int originFrame) {
    const double shown = KnobFrameAngle(frame);
    const double origin = KnobFrameAngle(originFrame);
    return {std::min(shown, origin), std::abs(shown - origin)};
}

std::optional<int> KnobTurn(int x, int y, int c, int min, int max) {
    const int dx = x - c;
    const int dy = y - c;
    if (dx == 0 && dy == 0) return std::nullopt;
    float a = 0;
    if (dx > 0) {
        // 57.295828 converts radians to degrees. The branches give the pointer's angle clockwise
        // from straight down, from 0 up to 360.
        if (dy < 0) a = 180.0f - static_cast<float>(std::atan(static_cast<double>(dx) / dy) * 57.295828);
        else if (dy == 0) a = 270;
        else a = (90.0f - static_cast<float>(std::atan(static_cast<double>(dx) / dy) * 57.295828)) + 270.0f;
    } else if (dx == 0) {
        a = dy < 0 ? 180 : 0;
    } else {
        const float t = dy != 0 ? static_cast<float>(std::atan(static_cast<double>(dx) / dy) * 57.295828) : 0.0f;
        if (dy > 0) a = -t;
        else if (dy < 0) a = (90.0f - t) + 90.0f;
        else a = 90;
    }
    // For 0..127, a pointer straight right reads 270 - 35 = 235, and 235 × 127 / 290 ≈ 102.9 gives
    // 102. Straight up reads 145, which gives 63. Straight down clamps to 0.
    a -= 35;
    a = std::clamp(a, 0.0f, static_cast<float>(KnobSweep));
    return Whole(static_cast<double>(a) * (static_cast<double>(max - min) / KnobSweep));
}

std::optional<int> LinearKnobValue(int mode, int startValue, int max, int dx, int dy) {
    const int step = max < 15 ? 15 : 1;
    // Integer division truncates toward zero. With max 10 the step is 15, so dy = -45 gives dv =
    // -3 and mode 1 returns start + 3, while moves under 15 pixels change nothing.
    const int dv = dy / step;
    switch (mode) {
    case 1: return startValue - dv;
    case 2: return startValue - (dv - dx / step);
    default: return std::nullopt;
    }
}

std::optional<int> WheelValue(int value, int delta, int step) {
    if (delta < 0) return value - step;
    if (delta > 0) return value + step;
    return std::nullopt;
}

bool CrossesDeadSector(int newValue, int shownValue, int min, int max) {
    const double middle = (static_cast<double>(max) + min) / 2;
    // For 0..127 the middle is 63.5, so a jump to 127 while 20 is shown counts as crossing.
    return (newValue == max && shownValue < middle) || (newValue == min && shownValue > middle);
}

int PanelSliderRange(int min, int max) { return (max - min) / (92 - PanelSliderThumb); }

int PanelSliderPosition(int value, int max, int range) {
    // A zero range would divide by zero, so the thumb sits at position 1.
    if (range == 0) return 1;
    return Whole(static_cast<double>(max - value) / range + 1);
}

int PanelSliderValue(int y, int max, int range) {
    return max - Whole(y - PanelSliderThumb / 2.0) * range;
}

bool InsideStrict(int x, int y, int width, int height) { return 0 < x && x < width && 0 < y && y < height; }

bool InsideInclusive(int x, int y, int width, int height) { return 0 <= x && x <= width && 0 <= y && y <= height; }

bool OnValueBox(int y, float s) { return y < 18.0 * s; }

bool OnLeftLed(int x, float s) { return x < 25.0 * s; }

bool OnCentredLed(int x, float unscaledWidth, float s) {
    const double left = (static_cast<double>(unscaledWidth) - 20) / 2;
    return left * s < x && x < (left + 20) * s;
}

int CentredLedLeft(float unscaledWidth, float s) {
    return Scaled((static_cast<double>(unscaledWidth) - 20) / 2, s);
}

int CentredTextLeft(float unscaledWidth, std::size_t bytes, double perByte, float s) {
    return Scaled((static_cast<double>(unscaledWidth) - perByte * static_cast<double>(bytes)) / 2, s);
}

float WheelRange(int min, int max, int trackHeight, int thumbHeight) {
    const int travel = trackHeight - thumbHeight;
    if (travel <= 0 || max <= min) return 0;
    return static_cast<float>(static_cast<double>(max - min) / travel);
}

int WheelThumbTop(int value, int max, float range) {
    if (range <= 0) return 0;
    return Whole((max - value) / static_cast<double>(range));
}

int WheelDragValue(int y, int min, int max, float range) {
    // Heights above 10 pixels from the top all read as the top, and the result is clamped, so a
    // pointer beyond either end gives min or max.
    const int p = std::max(y - 10, 0);
    const int v = max - static_cast<int>(std::floor(p * static_cast<double>(range)));
    return Clamp(v, min, max);
}
}
