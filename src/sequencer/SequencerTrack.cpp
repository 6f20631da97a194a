/*
 * Holds one track's 16 step values, per-step kept values and selection in State; mouse handling
 * maps a point to a step and a zone through the geometry helpers. Every value change goes through
 * SetValue, which clamps the value, stores it, tells the outlet and, when asked, sends the step's
 * parameter through ParameterRouting. A press chooses the gesture: the top button toggles at once,
 * the slider zone arms dragging, and the label zone arms the key picker for the release.
 */
#include "sequencer/SequencerTrack.h"

#include <algorithm>

#include "params/ParameterRouting.h"

namespace SequencerTrack {
namespace {
TrackOutlet defaultOutlet;

bool ValidStep(int step) { return step >= 0 && step < Steps; }
std::size_t At(int step) { return static_cast<std::size_t>(step); }
}

// Track 0 may reach RestStep, while the other tracks stop at ResetStep; negative values become 0.
int Limit(int value, int seqIndex) {
    const int highest = seqIndex == 0 ? RestStep : ResetStep;
    if (value > highest) return highest;
    if (value < 0) return 0;
    return value;
}

// Parameters run in blocks of 16 per track from 120: track 2 step 5 is 120 + 32 + 5 = 157.
int StepParameter(int seqIndex, int step) { return 120 + 16 * seqIndex + step; }

// Odd values drop by one: 7 becomes 6 and 6 stays. For negatives % gives -1, so -3 becomes -4.
int QuantizeMe(int value) { return value % 2 != 0 ? value - 1 : value; }

ButtonStep TopButton(int value, int kept, int seqIndex) {
    // A value at or below TopLevel jumps to ResetStep and keeps the old value. ResetStep on track
    // 0 moves to RestStep. Anything else returns to the kept value.
    if (value <= TopLevel) return {ResetStep, value};
    if (value == ResetStep && seqIndex == 0) return {RestStep, kept};
    return {kept, kept};
}

State::State() : outlet_(&defaultOutlet) {}

// A null outlet puts back the file-level default, so outlet_ is never null.
void State::SetOutlet(TrackOutlet* outlet) { outlet_ = outlet ? outlet : &defaultOutlet; }

// Only the size changes here; the position stays, and steps are not redrawn until setBounds.
void State::ScaleMe(float factor) {
    scale_ = factor;
    width_ = Scaled(TrackWidth, factor);
    height_ = Scaled(TrackHeight, factor);
}

void State::setBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    // The new bounds move every step, so the outlet is told about all 16.
    ChangeAllSteps();
}

void State::ChangeDrawMode(int mode) {
    drawMode_ = mode;
    ChangeAllSteps();
}

int State::SetValue(int step, int value, bool send) {
    if (!ValidStep(step)) return -1;
    const int stored = Limit(value, seqIndex_);
    values_[At(step)] = stored;
    outlet_->StepChanged(step);
    if (send) {
        const int p = StepParameter(seqIndex_, step);
        ParameterRouting::SendParamChange(ParameterRouting::KindValue, p, 0, p, stored);
    }
    return stored;
}

void State::SetValueS(const std::array<int, Steps>& values, bool send) {
    const auto copy = values;  // the caller may pass this track's own values
    // Each step is clamped and, with send, sent on its own.
    for (int step = 0; step < Steps; ++step) SetValue(step, copy[At(step)], send);
}

void State::SelectSliders(int from, int to, bool flag) {
    selected_.fill(false);
    // All steps are cleared first, then from..to, clipped to 0-15, takes flag; from above to
    // leaves nothing selected.
    for (int step = std::max(from, 0); step <= to && step < Steps; ++step) selected_[At(step)] = flag;
}

bool State::MouseDown(int x, int y) {
    // Cleared on every press, so the drag and release of an earlier gesture cannot act.
    labelDown_ = false;
    sliderDown_ = false;
    currentStep_ = FindIndex(x, scale_);
    // A point outside every step returns false and arms nothing.
    if (currentStep_ < 0) return false;
    switch (ZoneAt(y, height_, scale_)) {
    case Zone::TopButton: {
        const ButtonStep next = TopButton(values_[At(currentStep_)], kept_[At(currentStep_)], seqIndex_);
        kept_[At(currentStep_)] = next.kept;
        SetValue(currentStep_, next.value, true);
        break;
    }
    case Zone::Slider: sliderDown_ = true; break;
    case Zone::Label: labelDown_ = true; break;
    }
    return true;
}

void State::MouseDrag(int x, int y) {
    if (!sliderDown_) return;
    const int level = DragLevel(y, scale_);
    int target = -1;
    // In Sliders mode the drag stays on the pressed step; in Pen mode it follows x across steps;
    // any other mode changes nothing.
    if (drawMode_ == Sliders) {
        target = currentStep_;
    } else if (drawMode_ == Pen) {
        currentStep_ = FindIndex(x, scale_);
        target = currentStep_;
    }
    if (!ValidStep(target)) return;
    // Sends only when the level differs, so moving within one level sends nothing.
    if (values_[At(target)] != level) SetValue(target, level, true);
}

void State::MouseUp(int /*x*/, int /*y*/) {
    if (labelDown_ && keyMode_ && ValidStep(currentStep_))
        outlet_->ShowKeyPicker(StepParameter(seqIndex_, currentStep_));
}

bool State::MouseWheel(int x, int /*y*/, int delta, int wheelStep) {
    currentStep_ = FindIndex(x, scale_);
    if (currentStep_ < 0 || delta == 0) return false;
    const int value = values_[At(currentStep_)];
    // The value is passed unclamped, since SetValue clamps it. The result is false whenever a step
    // changes.
    SetValue(currentStep_, delta < 0 ? value - wheelStep : value + wheelStep, true);
    return false;
}

int State::Value(int step) const { return ValidStep(step) ? values_[At(step)] : 0; }
int State::Kept(int step) const { return ValidStep(step) ? kept_[At(step)] : 0; }
bool State::Selected(int step) const { return ValidStep(step) && selected_[At(step)]; }

StepPicture State::Picture(int step) const {
    return LayoutStep(step, Value(step), Selected(step), keyMode_, left_, top_, height_, scale_);
}

void State::ChangeAllSteps() {
    for (int step = 0; step < Steps; ++step) outlet_->StepChanged(step);
}
}
