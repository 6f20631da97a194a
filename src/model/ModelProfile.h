#pragma once
// Everything that differs between the Zuziv Desktop and the Zuziv Keyboard, one
// profile per model, reached by model code: a Desktop/Keyboard difference lives
// here, not in an if on the model elsewhere.
#include <array>
#include <string_view>

#include "model/ModelRouting.h"
#include "model/ParameterCatalogue.h"

struct ModelProfile {
    // Received NRPN numbers 0..NrpnMapLast are looked up; NoParameter where no control carries one.
    static constexpr int NrpnMapLast = 116;
    static constexpr int NoParameter = -1;
    using NrpnMap = std::array<int, NrpnMapLast + 1>;

    int code;               // the model code, also the System Exclusive device byte
    std::string_view name;  // "Zuziv Desktop"
    const ParameterCatalogue::Catalogue& catalogue;
    const InstrumentModel::ModelRouting& routing;
    // NRPN number -> parameter index, the inverse of the catalogue's NRPN column;
    // where two controls carry one number the higher index wins.
    const NrpnMap& nrpnMap;
    std::string_view initialProgram;  // resource names
    std::string_view factoryBanks;
    // The title of the panel's last section (assignable knobs or unison).
    std::string_view lastSectionTitle;
    // The identity reply's main software version reads low digit first.
    bool versionLowDigitFirst;
    // The MIDI Setup window has its third tab, the driver settings.
    bool setupDriverTab;
    // The MIDI Setup channel pop-up also moves the editor's own channel (the
    // Keyboard's channel routine); otherwise it sends the global channel alone.
    bool setupChannelMovesEditor;

    // The profile of a model code, or null for a code that is no model.
    static const ModelProfile* For(int code);
    // The profile of InstrumentModel::Current, or null while no model is known.
    static const ModelProfile* Current();
};
