// The send path of both models: a value menu for a caption click, the linked
// hand-off, the parameter rows, the displays and the byte, then the NRPN.
// Everything of one change lives in the call, because the sequencer rows
// route a second change while the first is still under way.
#include <cmath>
#include <optional>

#include "params/ParameterRouting.h"
#include "params/RoutingSteps.h"

namespace ParameterRouting {
namespace {
// The key picker opens below and to the left of the note box, so that at zoom
// 1 its 676 pixels end at the panel's right edge. Its place counts from the
// window's top, which lies 20 above the panel: the picker's top is 2 below the
// box. The anchor's geometry is already zoomed; only the fixed offsets are
// scaled here.
void OpenKeyPicker(const InstrumentModel::ModelRouting& routing, int target) {
    const ControlPlace place = Panels::Of(Panel::Sound).Place(routing.noteBox);
    const double top = place.windowTop + place.top + place.height + 22.0 * place.zoom;
    const double left = place.windowLeft + place.left - 610.0 * place.zoom;
    Outlets::ValueMenus->ShowKeyPicker(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)), target);
}

// The value chosen for a caption click, or nothing when the menu was dismissed
// or the key picker took over.
std::optional<int> MenuStep(const InstrumentModel::ModelRouting& routing, int index, int valueDescription, int maximum) {
    ValueChooser& chooser = Outlets::ValueMenus.Get();
    int chosen = -1;
    bool destination = false;
    for (const InstrumentModel::DestinationMenuRow& row : routing.destinationMenus) {
        if (row.valueDescription == valueDescription) {
            MenuFlag = row.menuFlag;
            destination = true;
            break;
        }
    }
    if (destination) {
        chosen = chooser.DestinationMenu();
    } else if (valueDescription == InstrumentModel::AssignCaption) {
        chosen = chooser.AssignMenu();
    } else if (valueDescription == InstrumentModel::NoteCaption) {
        OpenKeyPicker(routing, index);
        return std::nullopt;
    } else if (valueDescription == InstrumentModel::ClockCaption) {
        chosen = chooser.ClockMenu();
    } else {
        chosen = chooser.ParameterMenus(valueDescription, maximum);
    }
    if (chosen < 0) return std::nullopt;
    return chosen;
}
}

void Route(const InstrumentModel::ModelRouting& routing, int kind, int index, int valueDescription, int nrpn, int value,
           Linking linking, Transmission transmission) {
    if (kind == KindMenu) {
        const std::optional<int> chosen = MenuStep(routing, index, valueDescription, value);
        if (!chosen) return;
        value = *chosen;
    }
    const bool linked = linking == Linking::BySwitches;
    if (linked && SYNCosc && IsLinkedOscillator(index)) {
        SYNC_OSC(index, value);
        return;
    }
    if (const EnvelopeHit envelope = FindEnvelope(routing, index); envelope.setting) {
        if (linked && SYNCenv) {
            SYNC_ENV(*envelope.setting, envelope.member, value);
            return;
        }
        if (envelope.setting->stage >= 0) ShowEnvelopeStage(envelope.member, envelope.setting->stage, value);
    } else {
        SequencerRow(routing, index, value, Road::Send, transmission);
    }
    ShowAndStore(index, value, routing.sendPanelLast);
    Transmit(nrpn, value, transmission);
}
}
