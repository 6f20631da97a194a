#pragma once
// A windowless panel control (knob, LED switch, value box) that paints itself
// into its own picture; the host panel draws that picture at (Left, Top) and
// forwards the mouse to it (see ControlHost).
#include <QImage>

#include "controls/PanelControl.h"

class QelVirCont : public PanelControl {
public:
    // Background and body (LED, knob, value box with its text), then the label.
    void Paint() override;
    void PaintCnt();
    void PaintCap();

    QImage ImageX;

protected:
    void ImageResized() override;
};
