/*
 * Holds a panel control's value, geometry and mouse handling. Mouse gestures never set the value:
 * they clamp a proposal and send it to the listener, and the value arrives through setValue. Three
 * flags drive redrawing: resized_ makes UpdateFace rebuild the face, pictureStale_ makes
 * UpdatePicture call Paint, and stale_ forces the next setValue to count as a change.
 */
#include "controls/PanelControl.h"

#include "controls/ControlMath.h"

using namespace ControlMath;

void PanelControl::InitializeMe(int xIndex_, const std::string& caption, int left, int top, int width, int height,
                                int min, int max, int cntType, int param, int labWidth) {
    ScaleWN = 1.0f;
    Width = width;
    Height = height;
    Left = left;
    Top = top - 16;  // the catalogue gives the top of the body; the control starts 16 above
    xIndex = xIndex_;
    Caption = caption;
    Min = min;
    Max = max;
    CntType = cntType;
    Param = param;
    LabWidth = labWidth;
    xValue = 0;
    LedType = 1;
    mLeft = static_cast<float>(Left);
    mTop = static_cast<float>(Top);
    mWidth = static_cast<float>(Width);
    mHeight = static_cast<float>(Height);
    switch (CntType) {
    case ControlKind::Knob:
        KnobIndex = 0;
        Range = Max - Min;
        break;
    case ControlKind::DragBox: KnobIndex = 2; break;
    case ControlKind::Slider:
        THUMBSize = PanelSliderThumb;
        Range = PanelSliderRange(Min, Max);
        MoveSlider(Min);
        break;
    default: break;
    }
    setUp_ = true;
    stale_ = true;
    resized_ = true;
}

void PanelControl::ScaleMe(float factor) {
    ScaleWN = factor;
    Left = Scaled(mLeft, factor);
    Top = Scaled(mTop, factor);
    Width = Scaled(mWidth, factor);
    Height = Scaled(mHeight, factor);
    resized_ = true;
    Stale();
    // The resize has marked the picture stale already, so a following setValue with the same value
    // and caption reports no change.
    stale_ = false;
}

void PanelControl::Stale() {
    pictureStale_ = true;
    ++shownSerial_;
}

void PanelControl::UpdateFace() {
    if (!resized_) return;
    resized_ = false;
    ImageResized();
    Stale();
}

void PanelControl::UpdatePicture() {
    // The face comes first, so Paint works at the current size.
    UpdateFace();
    if (!pictureStale_) return;
    pictureStale_ = false;
    Paint();
}

void PanelControl::Show(int clamped) {
    xValue = clamped;
    if (CntType == ControlKind::Knob) KnobIndex = GetValueK(clamped);
    else if (CntType == ControlKind::Slider) MoveSlider(clamped);
}

bool PanelControl::setValue(int value, bool send) {
    const int v = Clamp(value, Min, Max);
    // The caption comes from the value before clamping, while the shown value is clamped.
    std::string caption = services_.Caption(Param, value);
    // With the same clamped value, a new caption alone still counts as a change.
    const bool changed = stale_ || v != xValue || caption != xCaption;
    Show(v);
    xCaption = std::move(caption);
    if (changed) {
        Stale();
        stale_ = false;
    }
    if (send && services_.listener) services_.listener->SendParamChange(1, xIndex, Param, NRPN, v, true);
    return changed;
}

void PanelControl::ValueChanged(int value, const std::string& text) {
    const int v = Clamp(value, Min, Max);
    // A text arriving with the same clamped value is not taken.
    if (v == xValue) return;
    ValueChanging(value, text);
    Stale();
    stale_ = false;
}

void PanelControl::ValueChanging(int value, const std::string& text) {
    Show(Clamp(value, Min, Max));
    xCaption = text;
    // Left true so the next setValue counts as a change; ValueChanged clears it after marking the
    // picture stale.
    stale_ = true;
}

int PanelControl::GetValueK(int value) const { return KnobFrame(value, Min, Max); }

void PanelControl::MoveSlider(int value) { ThumbPosition = PanelSliderPosition(value, Max, Range); }

int PanelControl::GetValueV(int y) const { return PanelSliderValue(y, Max, Range); }

std::optional<int> PanelControl::KnobImg_Turn(int x, int y, int c) const { return KnobTurn(x, y, c, Min, Max); }

bool PanelControl::MouseDown(int x, int y) {
    X_onMouseDown = x;
    Y_onMouseDown = y;
    switch (CntType) {
    case ControlKind::ValueBox:
        // A value box takes the press only on its box row; a knob takes every press, while sliders
        // and drag boxes start dragging without taking it.
        if (!OnValueBox(y, ScaleWN)) return false;
        DownOn = true;
        return true;
    case ControlKind::Knob:
        DragOn = true;
        // The value at the press, from which the linear drag modes count.
        bValue = xValue;
        return true;
    case ControlKind::DragBox:
    case ControlKind::Slider:
        DragOn = true;
        bValue = xValue;
        return false;
    case ControlKind::ClickToggle: Toggle(); return false;
    case ControlKind::LedLeft:
        if (OnLeftLed(x, ScaleWN)) Toggle();
        return false;
    case ControlKind::LedCentred:
        if (OnCentredLed(x, mWidth, ScaleWN)) Toggle();
        return false;
    default: return false;
    }
}

void PanelControl::Toggle() {
    // Any state other than 0 proposes 0.
    chValue = xValue == 0 ? 1 : 0;
    Send_Change();
}

void PanelControl::MouseDrag(int x, int y) {
    if (!DragOn) return;
    if (CntType == ControlKind::Slider) {
        chValue = GetValueV(y);
        Send_Change();
        return;
    }
    if (CntType != ControlKind::Knob) return;
    const int mode = services_.Prefs().dragMode;
    if (mode == 0) {
        const auto turn = KnobImg_Turn(x, y, Width / 2);
        // When KnobImg_Turn finds no turn for the position, nothing changes.
        if (!turn) return;
        const int v = Clamp(Min + *turn, Min, Max);
        if (v == chValue) return;
        chValue = v;
        // A move across the dead sector keeps the new chValue but sends nothing, so repeating that
        // value is ignored too.
        if (CrossesDeadSector(v, xValue, Min, Max)) return;
        Send_Change();
        return;
    }
    // Other modes work from the distance moved since the press, counted from bValue.
    const auto v = LinearKnobValue(mode, bValue, Max, x - X_onMouseDown, y - Y_onMouseDown);
    if (!v) return;
    chValue = *v;
    Send_Change();
}

void PanelControl::MouseUp(int, int y) {
    if (CntType == ControlKind::ValueBox && DownOn && OnValueBox(y, ScaleWN)) {
        // A release on the box row after a press on it sends 99 with Max instead of a value.
        if (services_.listener) services_.listener->SendParamChange(99, xIndex, Param, NRPN, Max, true);
    }
    DragOn = false;
    DownOn = false;
}

bool PanelControl::MouseWheel(int delta) {
    const auto v = WheelValue(xValue, delta, services_.Prefs().wheelStep);
    if (v) {
        chValue = *v;
        Send_Change();
    }
    return false;
}

void PanelControl::Send_Change() {
    chValue = Clamp(chValue, Min, Max);
    // No message when the clamped proposal equals the shown value.
    if (chValue == xValue) return;
    if (services_.listener) services_.listener->SendParamChange(1, xIndex, Param, NRPN, chValue, true);
}
