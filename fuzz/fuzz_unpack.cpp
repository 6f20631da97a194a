#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/Packing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto block = Packing::UnPackData(std::span<const std::uint8_t>(data, size));
    if (!block.empty() && block.size() != Packing::BlockSize) std::abort();
    // A well-formed packed form (7-bit bytes, no header bits past byte 255)
    // survives a round trip.
    if (!block.empty()) {
        bool wellFormed = (data[288] & 0x70) == 0;
        for (std::size_t i = 0; i < size; ++i) wellFormed = wellFormed && data[i] < 0x80;
        if (wellFormed && Packing::PackData(block) != std::vector<std::uint8_t>(data, data + size)) std::abort();
    }
    return 0;
}
