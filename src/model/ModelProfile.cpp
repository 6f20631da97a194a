/*
 * Builds the two model profiles lazily and hands one out by model code. Each profile's NRPN map is
 * the inverse of its catalogue. The map is built once in a function-local static before the
 * profile that refers to it, so that reference stays valid for the whole run.
 */
#include "model/ModelProfile.h"

#include "model/InstrumentModel.h"

namespace {
ModelProfile::NrpnMap InverseOf(const ParameterCatalogue::Catalogue& catalogue) {
    ModelProfile::NrpnMap map;
    map.fill(ModelProfile::NoParameter);
    // Rising index order, so a later control with the same number replaces an earlier one.
    for (const auto& row : catalogue.rows) {
        // Controls without an NRPN leave their number unmapped.
        if (!row.nrpn) continue;
        const int nrpn = *row.nrpn;
        // Numbers outside 0..116 are dropped rather than written past the map.
        if (nrpn >= 0 && nrpn <= ModelProfile::NrpnMapLast) map[static_cast<std::size_t>(nrpn)] = row.index;
    }
    return map;
}

const ModelProfile& Desktop() {
    static const ModelProfile::NrpnMap map = InverseOf(ParameterCatalogue::Desktop());
    // Declared after map, which it references. The Desktop reads its version low digit first and
    // has the driver tab, and its channel pop-up does not move the editor.
    static const ModelProfile profile{InstrumentModel::ModelDesktop,
                                      "Zuziv Desktop",
                                      ParameterCatalogue::Desktop(),
                                      InstrumentModel::DesktopRouting,
                                      map,
                                      "InitialProgramDK",
                                      "ravezoridaRE",
                                      "ASSIGN",
                                      true,
                                      true,
                                      false};
    return profile;
}

const ModelProfile& Keyboard() {
    static const ModelProfile::NrpnMap map = InverseOf(ParameterCatalogue::Keyboard());
    static const ModelProfile profile{InstrumentModel::ModelKeyboard,
                                      "Zuziv Keyboard",
                                      ParameterCatalogue::Keyboard(),
                                      InstrumentModel::KeyboardRouting,
                                      map,
                                      "InitialProgramKB",
                                      "zuzivbanksKB",
                                      "UNISON",
                                      false,
                                      false,
                                      true};
    return profile;
}
}

const ModelProfile* ModelProfile::For(int code) {
    if (code == InstrumentModel::ModelDesktop) return &Desktop();
    if (code == InstrumentModel::ModelKeyboard) return &Keyboard();
    // This includes 0, the code before any model is known.
    return nullptr;
}

const ModelProfile* ModelProfile::Current() { return For(InstrumentModel::Current); }
