#pragma once
// The editor's one source of random numbers. Everything that draws goes
// through Random::Current(), so a test can script the draws and the
// application can seed it from the clock at start-up.
#include <cstdint>
#include <memory>
#include <random>

namespace Random {

class Generator {
public:
    virtual ~Generator() = default;
    // A uniformly distributed integer from low to high, both ends included.
    // Callers pass low <= high.
    virtual int InRange(int low, int high) = 0;
};

// Mersenne Twister (its output is fixed by the C++ standard) mapped to a range
// by rejection, so a seed gives the same draws with every compiler and library.
class SeededGenerator final : public Generator {
public:
    explicit SeededGenerator(std::uint32_t seed) : engine_(seed) {}
    // Ends given in the wrong order are swapped.
    int InRange(int low, int high) override;

private:
    std::mt19937 engine_;
};

// The seed of the generator in place before anyone seeds it.
inline constexpr std::uint32_t DefaultSeed = 5489;

// The generator in use; never missing.
Generator& Current();
// Puts a generator in place; null puts a fresh default-seeded one back.
void SetCurrent(std::unique_ptr<Generator> generator);
// Puts a fresh seeded generator in place.
void Seed(std::uint32_t seed);
// A draw from the current generator.
inline int InRange(int low, int high) { return Current().InRange(low, high); }

// Back to a default-seeded generator.
void Reset();
}
