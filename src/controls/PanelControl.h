#pragma once
// State and input of one windowless panel control (knob, LED switch, value box):
// what it shows, its geometry at the panel's zoom and the values it proposes from
// presses, drags and wheel turns. It never stores a value of its own accord: it
// proposes through its listener, and the value comes back through setValue.
// Drawing belongs to the widget layer, which overrides Paint and ImageResized.
#include <optional>
#include <string>

#include "controls/ControlListener.h"
#include "model/ControlKind.h"

class PanelControl {
public:
    PanelControl() = default;
    virtual ~PanelControl() = default;
    PanelControl(const PanelControl&) = delete;
    PanelControl& operator=(const PanelControl&) = delete;

    void SetServices(ControlServices services) { services_ = std::move(services); }

    void InitializeMe(int xIndex, const std::string& caption, int left, int top, int width, int height, int min,
                      int max, int cntType, int param, int labWidth);
    void ScaleMe(float factor);
    // The only way a value enters the control. With send, the control also
    // proposes the (clamped) value itself. True when the picture changed; a
    // value and text already shown paint nothing.
    bool setValue(int value, bool send);
    // Setters whose caller brings the value text; neither proposes.
    void ValueChanged(int value, const std::string& text);
    void ValueChanging(int value, const std::string& text);

    int GetValueK(int value) const;
    void MoveSlider(int value);
    int GetValueV(int y) const;
    // Offset from Min for a pointer at (x, y) around the centre (c, c); nothing at the centre.
    std::optional<int> KnobImg_Turn(int x, int y, int c) const;

    // Input from the host panel, in control coordinates. MouseDown's result
    // claims the press: only then do drags and the release follow.
    bool MouseDown(int x, int y);
    void MouseDrag(int x, int y);
    void MouseUp(int x, int y);
    bool MouseWheel(int delta);

    virtual void Paint() {}
    // Brings the picture up to the shown state and size: pictures are drawn
    // when the panel first paints them, not on every change before that.
    void UpdatePicture();
    // Only the part of it that does not show the value, when the size changed.
    void UpdateFace();
    // The picture is to be made anew at the present size before it is next shown.
    bool PictureResizing() const { return resized_; }
    // Counts the changes of what the control shows: a host that keeps its own
    // copy of the picture knows when that copy is behind.
    unsigned ShownSerial() const { return shownSerial_; }

    // Shown state.
    int KnobIndex = 0;
    int ThumbPosition = 0;
    int Range = 0;
    int THUMBSize = 0;
    int LedType = 0;
    int CntType = 0;  // a ControlKind
    std::string xCaption;
    int LabWidth = 0;
    std::string Caption;
    int Param = 0;
    int xValue = 0;
    int xIndex = 0;
    int Min = 0;
    int Max = 0;
    int NRPN = 0;

    // Input state.
    int X_onMouseDown = 0;
    int Y_onMouseDown = 0;
    bool DragOn = false;
    bool DownOn = false;
    int chValue = 0;
    int bValue = 0;

    // Geometry: unscaled, and at the panel's zoom.
    float mLeft = 0, mTop = 0, mWidth = 0, mHeight = 0;
    float ScaleWN = 0;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool IsSetUp() const { return setUp_; }

protected:
    // The picture must now be Width x Height.
    virtual void ImageResized() {}

private:
    void Send_Change();
    void Toggle();
    void Show(int clamped);
    // The picture no longer shows the control's state.
    void Stale();

    ControlServices services_;
    bool setUp_ = false;
    // The picture does not show xValue and xCaption yet.
    bool stale_ = true;
    // The picture is to be resized, or drawn again, before it is next shown.
    bool resized_ = false;
    bool pictureStale_ = false;
    unsigned shownSerial_ = 0;
};
