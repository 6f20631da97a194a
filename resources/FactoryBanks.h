#pragma once
// Our factory banks: 384 programs per model made by a seeded generator from
// each model's parameter ranges, in the all-banks container form.
#include <cstdint>
#include <vector>

namespace FactoryBanks {
// The whole container: start marker, 3 x 128 blocks of 256 bytes, end marker.
std::vector<std::uint8_t> Make(int model);
}
