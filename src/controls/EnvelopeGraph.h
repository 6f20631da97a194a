#pragma once
// The geometry and input of the four-stage envelope graph: five points joined by
// four lines (start, end of attack, end of decay at the sustain level, end of the
// sustain plateau, end of release), three of which the mouse can drag. A drag
// stores the value, moves the point and proposes it; the routing calls back with
// SetValue. Drawing belongs to the widget layer, which overrides Repaint.
#include <array>
#include <string>

#include "controls/ControlListener.h"

class EnvelopeGraph {
public:
    static constexpr int Points = 13;  // position arrays; points 0..4 are drawn
    static constexpr int NumberOfLines = 3;

    virtual ~EnvelopeGraph() = default;

    void SetListener(ControlListener* listener) { listener_ = listener; }

    void Initialize(int left, int top, int width, int height, bool background, bool grid);
    void SetValueX(int point, int value);
    void SetValueY(int point, int value);
    void ValueChangedX(int point, int value);
    void ValueChangedY(int point, int value);
    // The routing's call-back: stage 0 attack, 1 decay, 2 sustain, 3 release.
    void SetValue(int stage, int value);
    void SetValueS(int attack, int decay, int sustain, int release);
    // Whether those four stages are the ones shown.
    bool Shows(int attack, int decay, int sustain, int release) const;
    void InitializePar(int attack, int decay, int sustain, int release);
    void InitializeNR(int attack, int decay, int sustain, int release);

    // Mouse input in unscaled control coordinates (the widget divides by its
    // zoom). Press returns true when it caught a point.
    bool Press(double x, double y);
    void Drag(double x, double y);
    void Release();

    // The readout shown while a point is held: its text and baseline start.
    std::string ReadoutText() const;
    int ReadoutX() const { return XX[DownIndex] + 5; }
    int ReadoutY() const { return YY[DownIndex] < 15 ? 15 : YY[DownIndex]; }

    // Redraws the envelope picture and shows it.
    virtual void Repaint() {}

    std::array<bool, Points> Box{};
    std::array<bool, Points> SkipY{};
    std::array<int, Points> ValueX{};
    std::array<int, Points> ValueY{};
    std::array<int, Points> XX{};
    std::array<int, Points> YY{};
    int CurrentX = 0, CurrentY = 0;
    bool Down = false;
    int DownIndex = 0;
    bool DragOn = false;
    int DValX = 0, DvalY = 0;
    int Eleft = 0, ETop = 0, EWidth = 0, EHeight = 0;
    bool HasGrid = false, HasMidGrid = false, HasBk = false;
    int MaxX = 0, MaxY = 0, MinY = 0;
    int offset = 0;
    float Scale = 0;
    int TypeX = 0;
    int xxx = 0, yyy = 0;
    float ScaleWN = 1.0f;
    int Par1 = 0, Par2 = 0, Par3 = 0, Par4 = 0;
    int NRPN1 = 0, NRPN2 = 0, NRPN3 = 0, NRPN4 = 0;

private:
    void Propose(int index, int nrpn, int value);
    ControlListener* listener_ = nullptr;
};
