#include "model/ParameterCatalogue.h"

namespace ParameterCatalogue {
namespace {
// The envelope graphs edit the same program bytes, under the same NRPNs, as the
// Attack, Decay, Sustain and Release knobs of their section.
constexpr EnvelopeWiring FilterEnvelope{{28, 29, 30, 31}, {23, 24, 25, 26}};
constexpr EnvelopeWiring VcaEnvelope{{36, 37, 38, 39}, {33, 34, 35, 36}};
}

const Catalogue& Desktop() {
    static const Catalogue catalogue{
        DesktopRows,
        {FilterEnvelope, VcaEnvelope, EnvelopeWiring{{65, 66, 67, 68}, {61, 62, 63, 64}}},
        "PARAM KNOBS",
        DesktopSequencerRows};
    return catalogue;
}

const Catalogue& Keyboard() {
    static const Catalogue catalogue{
        KeyboardRows,
        {FilterEnvelope, VcaEnvelope, EnvelopeWiring{{66, 67, 68, 69}, {61, 62, 63, 64}}},
        "UNISON",
        KeyboardSequencerRows};
    return catalogue;
}
}
