#pragma once
// The sequencer panel: four tracks of 16 steps, the eight settings controls of
// the model in force (track destinations, tempo, clock divide, trigger, the
// sequencer switch) and, per track, the "Functions", "Reset" and "Edit"
// buttons, over a background drawn in code. It routes the mouse itself: a
// press goes to the control or track under it, which keeps the drag and the
// release; a contextual click on a track's row asks for the pop-up on that
// track. Laid out at 1150 x 670 and drawn at the panel's zoom.
#include <array>
#include <functional>
#include <memory>

#include "controls/ControlHost.h"
#include "params/PanelView.h"
#include "sequencer/SequencerPanelLayout.h"
#include "sequencer/SequencerTrackControl.h"

class PushButton;

class SequencerPanel : public ControlHost, public ParameterRouting::PanelView {
    Q_OBJECT
public:
    // Builds the tracks, buttons and controls of the model in force; controls
    // propose and buttons send through services.listener.
    explicit SequencerPanel(const ControlServices& services, QWidget* parent = nullptr);
    ~SequencerPanel() override;

    SequencerTrackControl& Track(int track) { return *SeqC_[static_cast<std::size_t>(track)]; }
    const SequencerTrackControl& Track(int track) const { return *SeqC_[static_cast<std::size_t>(track)]; }
    PushButton& Button(SequencerPanelLayout::Button kind, int track) const;

    float ScaleWN() const { return ScaleFactor(); }
    // Rescales controls, tracks and buttons; a factor equal to the current one,
    // or not above 0, changes nothing.
    void ScaleMe(float factor);
    void setBounds(int left, int top, int width, int height) { setGeometry(left, top, width, height); }

    // Step 0-63 (16 x track + step); with send the track proposes the value too.
    // Other steps change nothing.
    using ControlHost::Par_SetValue;
    void Seq_SetValue(int step, int value, bool send);
    // Track -1 (all) or 0-3: steps from..to selected, the others not.
    void SelectSteps(int track, int from, int to, bool flag);
    // Leaving the sequencer page: no step selected, the functions window hidden.
    void CloseMe();
    // The draw-mode menu at a screen point; the choice applies to the next drags.
    void SelectPenMode(int x, int y);
    // The target under a point: 0-7 a settings control, 1000-1003 a track, -1 none.
    int FindControl(int x, int y) const;
    // Track number 1-4 whose pop-up zone holds the point, or -1.
    int FindFlash(int x, int y) const;
    // Asks the owner of the pop-up to fill and show it on track number 1-4.
    void FlashMe(int trackNumber);
    using FlashHandler = std::function<void(int trackNumber)>;
    void SetFlashHandler(FlashHandler handler) { flashHandler_ = std::move(handler); }
    // Buttons whose command cannot run are disabled.
    void UpdateCommands();

    // The mouse in panel coordinates, as the events deliver it.
    bool Event_MouseDown(int x, int y);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);
    bool Event_MouseWheel(int x, int y, int dx, int dy);
    // The target of the last press that hit something.
    int CurControl = 0;

    // PanelView: values shown, nothing proposed.
    void SeqKnob_SetValue(int knob, int value) override;
    void Seq_SetValue(int step, int value) override { Seq_SetValue(step, value, false); }
    bool KeyMode(int track) const override;
    void SetKeyMode(int track, bool on) override;
    std::array<int, 16> TrackValues(int track) const override;
    void SetTrackValues(int track, const std::array<int, 16>& values) override;
    void RefreshSeq(int track) override;

protected:
    void PaintBackground(QPainter& painter) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void SetInitial(const ControlServices& services);
    void PlaceChildren();
    static bool ValidTrack(int track) { return track >= 0 && track < SequencerPanelLayout::Tracks; }

    std::array<std::unique_ptr<SequencerTrackControl>, SequencerPanelLayout::Tracks> SeqC_;
    std::array<std::array<PushButton*, SequencerPanelLayout::Tracks>, 3> buttons_{};
    ControlServices services_;
    FlashHandler flashHandler_;
    bool gesture_ = false;  // the last press was taken: its drag and release follow
};
