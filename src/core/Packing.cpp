/*
 * Converts a 256-byte program block to and from its 293-byte 7-bit form. PackData takes the block
 * seven bytes at a time and moves each byte's top bit into that group's header. UnPackData walks
 * the 8-byte groups and puts the bits back.
 */
#include "core/Packing.h"

namespace Packing {

std::vector<std::uint8_t> PackData(std::span<const std::uint8_t> block) {
    std::vector<std::uint8_t> packed;
    packed.reserve(PackedSize + 7);
    for (std::size_t start = 0; packed.size() < PackedSize; start += 7) {
        std::uint8_t header = 0;
        std::uint8_t data[7];
        for (std::size_t k = 0; k < 7; ++k) {
            const std::size_t at = start + k;
            const std::uint8_t byte = at < block.size() ? block[at] : 0;
            if (byte & 0x80) header |= static_cast<std::uint8_t>(1u << k);
            data[k] = byte & 0x7F;
        }
        packed.push_back(header);
        packed.insert(packed.end(), data, data + 7);
    }
    // The 37 groups make 296 bytes; the three cut here are the last group's padding for block
    // indexes 256-258, which are always zero.
    packed.resize(PackedSize);
    return packed;
}

std::vector<std::uint8_t> UnPackData(std::span<const std::uint8_t> packed) {
    if (packed.size() != PackedSize) return {};
    std::vector<std::uint8_t> block;
    block.reserve(BlockSize);
    for (std::size_t offset = 0; offset < PackedSize; offset += 8) {
        const std::uint8_t header = packed[offset];
        // A header above 127 cannot come over MIDI; it marks all bytes of its group.
        const unsigned high = (header & 0x80) ? 0x7F : header;
        // The bound ends the final group after four data bytes: at offset 288, 289+k stays below
        // 293 only for k 0-3, which gives 36×7+4 = 256 bytes.
        for (std::size_t k = 0; k < 7 && offset + 1 + k < PackedSize; ++k) {
            const std::uint8_t low = packed[offset + 1 + k] & 0x7F;
            block.push_back(static_cast<std::uint8_t>(low | (((high >> k) & 1u) << 7)));
        }
    }
    return block;
}

}
