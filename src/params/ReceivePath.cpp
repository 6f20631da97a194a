// The receive path of both models: a change made on the instrument moves its
// own displays and byte, never a linked member, and is not sent back. The
// value is shown as received; the byte keeps what fits.
#include "params/RoutingSteps.h"

namespace ParameterRouting {
void Receive(const InstrumentModel::ModelRouting& routing, int index, int value) {
    if (const EnvelopeHit envelope = FindEnvelope(routing, index); envelope.setting) {
        if (envelope.setting->stage >= 0) ShowEnvelopeStage(envelope.member, envelope.setting->stage, value);
    } else {
        SequencerRow(routing, index, value, Road::Receive, Transmission::UnlessGuarded);
    }
    ShowAndStore(index, value, InstrumentModel::SoundPanelLast);
}
}
