#pragma once
// Min and Max of every panel parameter (0-110) of a model, as start-up
// publishes them from its catalogue: a control that stands for no parameter
// has the range 0-0.
#include <vector>

#include "model/ModelProfile.h"

struct Range {
    int min;
    int max;
};

inline std::vector<Range> panelRanges(int model) {
    std::vector<Range> ranges;
    for (const auto& row : ModelProfile::For(model)->catalogue.rows)
        ranges.push_back(ParameterCatalogue::ProposesChanges(row) ? Range{row.min, row.max} : Range{0, 0});
    return ranges;
}
