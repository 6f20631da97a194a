/*
 * Stores the 256 category names; an out-of-range number gives an empty name, and Reset empties
 * every entry.
 */
#include "core/Categories.h"

namespace ProgramLibrary {
std::array<std::string, 256> CatLabel;

std::string CategoryName(int category) {
    if (category < 0 || category >= static_cast<int>(CatLabel.size())) return {};
    return CatLabel[static_cast<std::size_t>(category)];
}

void Reset() { CatLabel.fill({}); }
}
