#pragma once
// The per-model tables that lay out the sound editor panel's 111 controls: every
// parameter of the panel described once (caption, place, range, control kind,
// caption kind, NRPN).
#include <array>
#include <optional>
#include <string_view>

#include "model/ControlKind.h"

namespace ParameterCatalogue {
inline constexpr int ControlCount = 111;
// The sequencer panel's settings: 0-3 the track destinations, 4 tempo, 5 clock
// divide, 6 trigger, 7 the sequencer switch.
inline constexpr int SequencerControlCount = 8;

struct CatalogueRow {
    int index;  // the program byte the control shows and edits
    std::string_view caption;
    int left, top, width, height;  // panel pixels at zoom 1.0
    int min, max;                  // inclusive
    int kind;                      // a ControlKind
    int captionKind;               // picks the value caption and the value menu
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
    const std::array<CatalogueRow, SequencerControlCount>& sequencer;
};

extern const std::array<CatalogueRow, ControlCount> DesktopRows;
extern const std::array<CatalogueRow, ControlCount> KeyboardRows;
extern const std::array<CatalogueRow, SequencerControlCount> DesktopSequencerRows;
extern const std::array<CatalogueRow, SequencerControlCount> KeyboardSequencerRows;

const Catalogue& Desktop();
const Catalogue& Keyboard();
}
