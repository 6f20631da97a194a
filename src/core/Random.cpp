#include "core/Random.h"

#include <utility>

namespace Random {
namespace {
std::unique_ptr<Generator> current;
}

int SeededGenerator::InRange(int low, int high) {
    if (low > high) std::swap(low, high);
    constexpr std::uint64_t outputs = std::uint64_t{1} << 32;  // mt19937 gives 32 bits
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
    // Outputs below the threshold would favour the low end of the range; the
    // remaining count is a whole multiple of the span.
    const std::uint64_t threshold = outputs % span;
    std::uint64_t drawn = engine_();
    while (drawn < threshold) drawn = engine_();
    return static_cast<int>(static_cast<std::int64_t>(low) + static_cast<std::int64_t>(drawn % span));
}

Generator& Current() {
    if (!current) current = std::make_unique<SeededGenerator>(DefaultSeed);
    return *current;
}

void SetCurrent(std::unique_ptr<Generator> generator) { current = std::move(generator); }

void Seed(std::uint32_t seed) { current = std::make_unique<SeededGenerator>(seed); }

void Reset() { current.reset(); }
}
