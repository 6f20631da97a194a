#pragma once
// The instrument's 7-bit form of a 256-byte program block: 36 groups of a
// header byte and seven data bytes, then a short group of a header and four.
// Bit k of a header holds bit 7 of the k-th data byte after it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Packing {
inline constexpr std::size_t BlockSize = 256;
inline constexpr std::size_t PackedSize = 293;

// Always 293 bytes; input past byte 255 is not carried, missing input counts as 0.
std::vector<std::uint8_t> PackData(std::span<const std::uint8_t> block);
// The 256-byte block, or an empty vector when the input is not exactly 293 bytes.
// Data bytes with bit 7 set (only a damaged file has them) are masked to 7 bits.
std::vector<std::uint8_t> UnPackData(std::span<const std::uint8_t> packed);
}
