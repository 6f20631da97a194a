#pragma once
// One sequencer track as the panel shows it: the track's values and mouse
// editing (SequencerTrack::State) and one picture per step, drawn in code at the
// track's zoom. The track has no window of its own; its panel places it,
// forwards the mouse in track coordinates and draws the pictures.
#include <QImage>
#include <QRect>
#include <array>
#include <functional>

#include "sequencer/SequencerTrack.h"

class SequencerTrackControl : public SequencerTrack::TrackOutlet {
public:
    // stepShown is told when a step's picture changed, with its place in the panel.
    using StepShown = std::function<void(const QRect& place)>;

    SequencerTrackControl();
    SequencerTrackControl(const SequencerTrackControl&) = delete;
    SequencerTrackControl& operator=(const SequencerTrackControl&) = delete;

    void SetStepShown(StepShown shown) { stepShown_ = std::move(shown); }
    SequencerTrack::State& State() { return state_; }
    const SequencerTrack::State& State() const { return state_; }

    // The picture of step 0-15, where the panel draws it; drawn here when its
    // step changed since, so a hidden panel or several changes between two
    // paints draw nothing or once.
    const QImage& SliderP(int step);
    QRect Place(int step) const;
    QRect Bounds() const { return {state_.Left(), state_.Top(), state_.Width(), state_.Height()}; }
    // Renders step 0-15 anew from its state.
    void PaintME(int step);

    // TrackOutlet
    void StepChanged(int step) override;
    void ShowKeyPicker(int target) override;

private:
    SequencerTrack::State state_;
    std::array<QImage, SequencerTrack::Steps> pictures_;
    std::array<bool, SequencerTrack::Steps> stale_{};
    StepShown stepShown_;
};
