#include "params/MapModule.h"

#include <cstddef>

#include "editor/ParameterCatalogue.h"

namespace MapModule {
std::array<int, 301> PAMP = [] {
    std::array<int, 301> empty{};
    empty.fill(NoParameter);
    return empty;
}();

// The inverse of the catalogue's NRPN column.
static void Fill(const ParameterCatalogue::Catalogue& catalogue) {
    Reset();
    // Rising index order, so a later control with the same number replaces an earlier one.
    for (const auto& row : catalogue.rows) {
        if (!row.nrpn) continue;
        const int nrpn = *row.nrpn;
        if (nrpn >= 0 && static_cast<std::size_t>(nrpn) < PAMP.size()) PAMP[static_cast<std::size_t>(nrpn)] = row.index;
    }
}

void ZuzPamDK() { Fill(ParameterCatalogue::Desktop()); }
void ZuzPamKB() { Fill(ParameterCatalogue::Keyboard()); }

void Reset() { PAMP.fill(NoParameter); }
}
