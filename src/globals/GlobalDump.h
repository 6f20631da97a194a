#pragma once
// Reading the instrument's global dump:
//   offset 0-3   F0 01 <model 25 or 27> 0F
//   offset 4-37  17 values, value n = byte (4 + 2n) + 16 x byte (5 + 2n), taken as they stand
//   offset 38    F7
// A damaged dump gives only the complete pairs of data bytes (00-7F) that stand
// before its end byte or its first other byte, and a reason.
#include <cstdint>
#include <string>
#include <vector>

namespace GlobalDump {
using Bytes = std::vector<std::uint8_t>;

struct Result {
    // False when the message is no global dump at all; then values is empty.
    bool header = false;
    // Value n is the value of global index n; at most 17.
    std::vector<int> values;
    // Empty for a whole, well-formed dump; otherwise a short text of what was wrong.
    std::string reason;
    bool Whole() const { return header && reason.empty(); }
};

Result Decode(const Bytes& message);
}
