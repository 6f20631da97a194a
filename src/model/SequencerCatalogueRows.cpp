// The sequencer panel's eight settings controls per model. Columns: index,
// caption, left, top, width, height, min, max, kind, caption kind, label
// width, NRPN, laid out. The models differ only in the indexes, the upper ends
// of the destination ranges and the destination captions.
#include "model/ParameterCatalogue.h"

namespace ParameterCatalogue {
const std::array<CatalogueRow, SequencerControlCount> DesktopSequencerRows = {{
    {101, "Destination", 16, 56, 115, 32, 0, 46, ControlKind::ValueBox, 40, 110, 77, true},
    {102, "Destination", 16, 224, 115, 32, 0, 47, ControlKind::ValueBox, 441, 110, 78, true},
    {103, "Destination", 16, 390, 115, 32, 0, 46, ControlKind::ValueBox, 40, 110, 79, true},
    {104, "Destination", 16, 550, 115, 32, 0, 47, ControlKind::ValueBox, 442, 110, 80, true},
    {95, "Tempo", 734, 33, 65, 64, 30, 250, ControlKind::Knob, 91, 0, 91, true},
    {96, "Clock Divide", 614, 132, 110, 32, 0, 12, ControlKind::ValueBox, 92, 100, 92, true},
    {99, "Sequencer Trigger", 614, 92, 110, 32, 0, 5, ControlKind::ValueBox, 94, 110, 94, true},
    {100, "Sequencer", 614, 70, 110, 16, 0, 1, ControlKind::LedLeft, 102, 110, 101, true},
}};

const std::array<CatalogueRow, SequencerControlCount> KeyboardSequencerRows = {{
    {107, "Destination", 16, 56, 115, 32, 0, 47, ControlKind::ValueBox, 400, 110, 77, true},
    {108, "Destination", 16, 224, 115, 32, 0, 48, ControlKind::ValueBox, 401, 110, 78, true},
    {109, "Destination", 16, 390, 115, 32, 0, 47, ControlKind::ValueBox, 400, 110, 79, true},
    {110, "Destination", 16, 550, 115, 32, 0, 48, ControlKind::ValueBox, 403, 110, 80, true},
    {101, "Tempo", 734, 33, 65, 64, 30, 250, ControlKind::Knob, 91, 0, 91, true},
    {102, "Clock Divide", 614, 132, 110, 32, 0, 12, ControlKind::ValueBox, 92, 100, 92, true},
    {105, "Sequencer Trigger", 614, 92, 110, 32, 0, 5, ControlKind::ValueBox, 94, 110, 94, true},
    {106, "Sequencer", 614, 70, 110, 16, 0, 1, ControlKind::LedLeft, 102, 110, 101, true},
}};
}
