/*
 * Holds the table from received NRPN number to parameter index. Load clears it, then copies the
 * profile's map over its first entries, so the entries past that map stay NoParameter.
 */
#include "params/NrpnMap.h"

#include <algorithm>

#include "model/ModelProfile.h"

namespace NrpnMap {
static_assert(LookedUpLast == ModelProfile::NrpnMapLast && NoParameter == ModelProfile::NoParameter);

std::array<int, 301> ParameterOfNrpn = [] {
    std::array<int, 301> empty{};
    empty.fill(NoParameter);
    return empty;
}();

void Load(const ModelProfile& model) {
    Reset();
    std::copy(model.nrpnMap.begin(), model.nrpnMap.end(), ParameterOfNrpn.begin());
}

void Reset() { ParameterOfNrpn.fill(NoParameter); }
}
