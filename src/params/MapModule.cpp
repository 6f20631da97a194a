#include "params/MapModule.h"

#include <cstddef>

#include "params/ModelRouting.h"

namespace MapModule {
std::array<int, 301> PAMP = [] {
    std::array<int, 301> empty{};
    empty.fill(NoParameter);
    return empty;
}();

static void Fill(const ModuleNew::ModelRouting& routing) {
    Reset();
    // Rising index order, so a later control with the same number replaces an earlier one.
    for (std::size_t index = 0; index < routing.controlNrpn.size(); ++index) {
        const int nrpn = routing.controlNrpn[index];
        if (nrpn >= 0 && static_cast<std::size_t>(nrpn) < PAMP.size()) {
            PAMP[static_cast<std::size_t>(nrpn)] = static_cast<int>(index);
        }
    }
}

void ZuzPamDK() { Fill(ModuleNew::DesktopRouting); }
void ZuzPamKB() { Fill(ModuleNew::KeyboardRouting); }

void Reset() { PAMP.fill(NoParameter); }
}
