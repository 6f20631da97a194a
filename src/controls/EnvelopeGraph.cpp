/*
 * Keeps the envelope graph's values and point positions: ValueX holds stage lengths, ValueY
 * levels, and each set call recomputes the positions XX and YY through one Scale for both axes.
 * Press picks a grabbable point, Drag turns mouse movement into values and proposes them, and
 * Release ends the drag. SetValue and SetValueS take values back in, repainting but proposing
 * nothing.
 */
#include "controls/EnvelopeGraph.h"

#include <algorithm>

#include "controls/ControlMath.h"

using ControlMath::Whole;

void EnvelopeGraph::Initialize(int left, int top, int width, int height, bool background, bool grid) {
    ScaleWN = 1.0f;
    Eleft = left;
    ETop = top;
    EWidth = width;
    EHeight = height;
    HasGrid = grid;
    HasBk = background;
    // Only points 1, 2 and 4 can be grabbed, and of them only point 2 follows vertical movement.
    SkipY[1] = SkipY[3] = SkipY[4] = true;
    Box[1] = Box[2] = Box[4] = true;
    MaxX = 127;
    MinY = 0;
    MaxY = 127;
    // A height of 133 gives (133 - 6) / 127 = 1.0 pixel per step, leaving 3 pixels above and
    // below.
    Scale = static_cast<float>(static_cast<double>(EHeight - 6) / (MaxY - MinY));
    SetValueY(1, 127);  // the attack peaks at the top
    SetValueX(3, 80);   // the sustain plateau has a fixed width
}

void EnvelopeGraph::SetValueX(int point, int value) {
    if (point < 1 || point >= Points) return;
    ValueX[point] = value;
    // Positions add up: at Scale 1, lengths 20, 30, 80 and 40 give XX of 0, 20, 50, 130, 170;
    // XX[0] stays 0.
    for (int k = 1; k <= 10; ++k) XX[k] = Whole(XX[k - 1] + ValueX[k] * static_cast<double>(Scale));
}

void EnvelopeGraph::SetValueY(int point, int value) {
    if (point < 0 || point >= Points || value < MinY || value > MaxY) return;
    ValueY[point] = value - offset;
    ValueY[3] = ValueY[2];  // the plateau holds the sustain level
    // Screen y grows downwards: at height 133 and Scale 1, level 0 lies at 130 and level 127 at 3.
    for (int k = 0; k <= 10; ++k) YY[k] = Whole(EHeight - 3 - ValueY[k] * static_cast<double>(Scale));
}

void EnvelopeGraph::Propose(int index, int nrpn, int value) {
    // Passes -1 where a panel control passes its parameter; without a listener nothing is sent.
    if (listener_) listener_->SendParamChange(1, index, -1, nrpn, value, true);
}

void EnvelopeGraph::ValueChangedX(int point, int value) {
    switch (point) {
    case 1: Propose(Par1, NRPN1, value); break;
    case 2: Propose(Par2, NRPN2, value); break;
    case 4: Propose(Par4, NRPN4, value); break;
    default: break;
    }
}

void EnvelopeGraph::ValueChangedY(int point, int value) {
    if (point == 2) Propose(Par3, NRPN3, value);
}

void EnvelopeGraph::SetValue(int stage, int value) {
    switch (stage) {
    case 0: SetValueX(1, value); break;
    case 1: SetValueX(2, value); break;
    case 2: SetValueY(2, value); break;
    case 3: SetValueX(4, value); break;
    default: break;
    }
    Repaint();
}

void EnvelopeGraph::SetValueS(int attack, int decay, int sustain, int release) {
    SetValueX(1, attack);
    SetValueX(2, decay);
    SetValueY(2, sustain);
    SetValueX(4, release);
    Repaint();
}

bool EnvelopeGraph::Shows(int attack, int decay, int sustain, int release) const {
    return ValueX[1] == attack && ValueX[2] == decay && ValueY[2] == sustain - offset && ValueX[4] == release;
}

void EnvelopeGraph::InitializePar(int attack, int decay, int sustain, int release) {
    Par1 = attack;
    Par2 = decay;
    Par3 = sustain;
    Par4 = release;
}

void EnvelopeGraph::InitializeNR(int attack, int decay, int sustain, int release) {
    NRPN1 = attack;
    NRPN2 = decay;
    NRPN3 = sustain;
    NRPN4 = release;
}

bool EnvelopeGraph::Press(double x, double y) {
    DragOn = false;
    // Points 0 to 4 are tested in order inside a 12-pixel square, so where squares overlap the
    // lower index wins.
    for (int i = 0; i <= NumberOfLines + 1; ++i) {
        const double px = XX[i] + Eleft;
        const double py = YY[i] + ETop;
        if (px - 6 < x && x < px + 6 && py - 6 < y && y < py + 6 && Box[i]) {
            DownIndex = i;
            Down = true;
            CurrentX = Whole(x);
            CurrentY = Whole(y);
            DragOn = true;
            DValX = ValueX[i];
            DvalY = ValueY[i];
            return true;
        }
    }
    return false;
}

void EnvelopeGraph::Drag(double mouseX, double mouseY) {
    if (!DragOn) return;
    const int x = Whole(mouseX);
    const int y = Whole(mouseY);
    const int d = DownIndex;
    // xxx and yyy keep the last pixel handled, so repeated events there change nothing; a start
    // value of 40 with the mouse 15 right of the press gives 55.
    if (x != xxx) {
        xxx = x;
        const int value = std::clamp(DValX + (x - CurrentX), 0, MaxX);
        if (value != ValueX[d]) {
            SetValueX(d, value);
            ValueChangedX(d, ValueX[d]);
        }
    }
    // The level is handled even when the sideways part found nothing to change,
    // so a diagonal move with the decay pinned at an end still moves the sustain.
    if (y != yyy && !SkipY[d]) {
        yyy = y;
        // Moving up raises the level.
        const int level = std::clamp(DvalY + (CurrentY - y) + offset, MinY, MaxY);
        if (level != ValueY[d]) {
            SetValueY(d, level);
            ValueChangedY(d, ValueY[d] + offset);
        }
    }
}

void EnvelopeGraph::Release() {
    DragOn = false;
    Down = false;
    Repaint();
}

std::string EnvelopeGraph::ReadoutText() const {
    return std::to_string(ValueX[DownIndex]) + " , " + std::to_string(ValueY[DownIndex] + offset);
}
