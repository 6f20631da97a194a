/*
 * Holds the received-NRPN lookup table. Load copies a model's 117-entry map into its front,
 * leaving entries 117-300 at NoParameter.
 */
#include "params/MapModule.h"

#include <algorithm>

#include "model/ModelProfile.h"

namespace MapModule {
static_assert(LookedUpLast == ModelProfile::NrpnMapLast && NoParameter == ModelProfile::NoParameter);

std::array<int, 301> PAMP = [] {
    std::array<int, 301> empty{};
    empty.fill(NoParameter);
    return empty;
}();

void Load(const ModelProfile& model) {
    Reset();
    std::copy(model.nrpnMap.begin(), model.nrpnMap.end(), PAMP.begin());
}

void Reset() { PAMP.fill(NoParameter); }
}
