#pragma once
// The kinds of painted panel control (a control's CntType), as the catalogues
// and the panels name them.
namespace ControlKind {
enum : int {
    None = -1,  // paints its background only, takes no click
    ValueBox = 0,
    LedLeft = 1,
    Knob = 3,
    Slider = 4,
    ClickToggle = 5,
    DragBox = 9,
    LedCentred = 101,
};
}
