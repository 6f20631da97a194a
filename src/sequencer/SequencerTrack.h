#pragma once
// One sequencer track's values and its mouse and wheel editing, free of drawing:
// the track control paints the steps this keeps and forwards the panel's events
// here in track coordinates. An edit is stored, the step painted again, then
// proposed to the parameter routing under the step's parameter index.
#include <array>

#include "sequencer/SequencerTrackGeometry.h"

namespace SequencerTrack {
// Highest value a track keeps: the rest step only on the first track.
int Limit(int value, int seqIndex);
// Parameter index, and NRPN number, of a step: 120 + 16 track + step.
int StepParameter(int seqIndex, int step);
// An odd value lowered to the whole semitone below it.
int QuantizeMe(int value);

// The top button: a level is kept and the step goes to reset; from reset the
// first track goes to rest and the others back to the kept level; from rest
// back to the kept level.
struct ButtonStep {
    int value;
    int kept;
    friend bool operator==(const ButtonStep&, const ButtonStep&) = default;
};
ButtonStep TopButton(int value, int kept, int seqIndex);

// What a track reaches above it; every default does nothing.
class TrackOutlet {
public:
    virtual ~TrackOutlet() = default;
    // A step's value or look changed: render its picture again.
    virtual void StepChanged(int /*step*/) {}
    // A click on a step's note label: open the key picker for parameter target.
    virtual void ShowKeyPicker(int /*target*/) {}
};

enum DrawModes { Sliders = 0, Pen = 1 };

class State {
public:
    State();
    // nullptr sets the do-nothing default.
    void SetOutlet(TrackOutlet* outlet);

    // Track number 0-3.
    void SetIndex(int seqIndex) { seqIndex_ = seqIndex; }
    int Index() const { return seqIndex_; }
    void SetKeyMode(bool on) { keyMode_ = on; }
    bool KeyMode() const { return keyMode_; }

    // Zoom: the track's own size at the factor; the panel places it after.
    void ScaleMe(float factor);
    void setBounds(int left, int top, int width, int height);
    // The next drag edits the pressed step (Sliders) or the step under the pointer (Pen).
    void ChangeDrawMode(int mode);

    // Stores the value limited for the track, has the step painted and, with
    // send, proposes it even when it did not change. Returns the stored value;
    // a step outside 0-15 changes nothing (-1).
    int SetValue(int step, int value, bool send);
    void SetValueS(const std::array<int, Steps>& values, bool send);
    // Steps from..to selected (none when from > to), all others not.
    void SelectSliders(int from, int to, bool flag);

    // Press in track coordinates: true when the drag and release should follow.
    bool MouseDown(int x, int y);
    void MouseDrag(int x, int y);
    void MouseUp(int x, int y);
    // wheelStep is what the wheel preference adds per turn. Always false.
    bool MouseWheel(int x, int y, int delta, int wheelStep);

    int Value(int step) const;
    int Kept(int step) const;
    bool Selected(int step) const;
    const std::array<int, Steps>& Values() const { return values_; }
    float Scale() const { return scale_; }
    int DrawMode() const { return drawMode_; }
    // The step the last press, pen drag or wheel turn found; -1 for none.
    int CurrentStep() const { return currentStep_; }
    bool LabelPressed() const { return labelDown_; }
    bool SliderPressed() const { return sliderDown_; }
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // A step's picture with its parts.
    StepPicture Picture(int step) const;

private:
    // Asks the track to redraw every step.
    void ChangeAllSteps();

    TrackOutlet* outlet_;
    float scale_ = 1.0f;
    int drawMode_ = Sliders;
    int seqIndex_ = 0;
    int currentStep_ = -1;
    bool labelDown_ = false;
    bool sliderDown_ = false;
    bool keyMode_ = false;
    std::array<int, Steps> kept_{};
    std::array<int, Steps> values_{};
    std::array<bool, Steps> selected_{};
    int left_ = 0;
    int top_ = 0;
    int width_ = TrackWidth;
    int height_ = TrackHeight;
};
}
