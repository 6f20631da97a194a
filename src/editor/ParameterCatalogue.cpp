/*
 * Builds one catalogue per model from its row table, three envelope wirings and the name of
 * parameter group 12. Each catalogue is made once, on the first call, and kept for the program's
 * life. Publish then copies a catalogue's captions and ranges into the shared Declaration_Module
 * tables.
 */
#include "editor/ParameterCatalogue.h"

#include <string>

#include "core/Declaration_Module.h"
#include "params/ModuleNew.h"

namespace ParameterCatalogue {
namespace {
// The envelope graphs edit the same program bytes, under the same NRPNs, as the
// Attack, Decay, Sustain and Release knobs of their section.
constexpr EnvelopeWiring FilterEnvelope{{28, 29, 30, 31}, {23, 24, 25, 26}};
constexpr EnvelopeWiring VcaEnvelope{{36, 37, 38, 39}, {33, 34, 35, 36}};
}

const Catalogue& Desktop() {
    static const Catalogue catalogue{
        DesktopRows, {FilterEnvelope, VcaEnvelope, EnvelopeWiring{{65, 66, 67, 68}, {61, 62, 63, 64}}}, "PARAM KNOBS"};
    return catalogue;
}

const Catalogue& Keyboard() {
    static const Catalogue catalogue{
        KeyboardRows, {FilterEnvelope, VcaEnvelope, EnvelopeWiring{{66, 67, 68, 69}, {61, 62, 63, 64}}}, "UNISON"};
    return catalogue;
}

const Catalogue* ForModel(int model) {
    if (model == ModuleNew::ModelDesktop) return &Desktop();
    if (model == ModuleNew::ModelKeyboard) return &Keyboard();
    return nullptr;
}

void Publish(const Catalogue& catalogue) {
    using namespace Declaration_Module;
    for (const CatalogueRow& row : catalogue.rows) {
        const auto i = static_cast<std::size_t>(row.index);
        const bool parameter = ProposesChanges(row);
        // Rows that propose no change are blanked rather than skipped, so an earlier label or
        // range at that index does not remain.
        SndLab[i] = parameter ? std::string(row.caption) : std::string();
        sp_min[i] = parameter ? row.min : 0;
        sp_max[i] = parameter ? row.max : 0;
    }
    SndGroup[12] = std::string(catalogue.groupName);
}
}
