#pragma once
// The per-model tables that lay out the sound editor panel's 111 controls, and the
// step that publishes their labels and ranges into the shared parameter tables.
#include <array>
#include <optional>
#include <string_view>

namespace ParameterCatalogue {
inline constexpr int ControlCount = 111;

// Control kinds (the painted control's CntType).
inline constexpr int KindValueBox = 0;
inline constexpr int KindSwitchLedLeft = 1;
inline constexpr int KindKnob = 3;
inline constexpr int KindSwitchLedCentred = 101;
inline constexpr int KindNone = -1;  // paints its background only, takes no click

struct CatalogueRow {
    int index;  // the program byte the control shows and edits
    std::string_view caption;
    int left, top, width, height;  // panel pixels at zoom 1.0
    int min, max;                  // inclusive
    int kind;
    int captionKind;  // picks the value caption and the value menu
    int labelWidth;
    std::optional<int> nrpn;  // none: the control has no parameter on the instrument
    bool laidOut;             // false: the control keeps the state of a newly made one
};

// A control stands for a parameter only when it is on the panel and has an NRPN;
// any other control shows values but proposes no change.
constexpr bool ProposesChanges(const CatalogueRow& row) { return row.laidOut && row.nrpn.has_value(); }

// Parameter indexes and NRPNs of one envelope editor's attack, decay, sustain, release.
struct EnvelopeWiring {
    std::array<int, 4> parameters;
    std::array<int, 4> nrpns;
};

struct Catalogue {
    const std::array<CatalogueRow, ControlCount>& rows;
    std::array<EnvelopeWiring, 3> envelopes;  // Env0 filter, Env1 VCA, Env2 envelope 3
    std::string_view groupName;               // the name of parameter group 12
};

extern const std::array<CatalogueRow, ControlCount> DesktopRows;
extern const std::array<CatalogueRow, ControlCount> KeyboardRows;

const Catalogue& Desktop();
const Catalogue& Keyboard();
// The catalogue of a model code, or null for a code that is no model.
const Catalogue* ForModel(int model);

// Writes SndLab, sp_min and sp_max 0-110 and SndGroup(12) from the catalogue.
// A control that proposes no change publishes an empty label and the range 0-0.
void Publish(const Catalogue& catalogue);
}
