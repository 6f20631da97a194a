/*
 * Turns typed UTF-8 into the printable ASCII a program name can hold, then stores it through
 * Zuziv_program::SetName. Printable walks the text once: each printable byte is copied, and
 * everything else gives exactly one '?'.
 */
#include "core/TypedName.h"

#include <cstdint>

#include "core/Zuziv_program.h"

namespace TypedName {
namespace {
constexpr char Replacement = '?';

bool continuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// Length of the UTF-8 character this byte starts; 1 for a byte that starts none.
std::size_t sequenceLength(std::uint8_t lead) {
    // C0, C1, F5-FF and lone continuation bytes start no character, so each of them gives a length
    // of 1.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 1;
}
}

std::string Printable(std::string_view typed) {
    std::string printable;
    printable.reserve(typed.size());
    std::size_t at = 0;
    while (at < typed.size()) {
        const auto byte = static_cast<std::uint8_t>(typed[at]);
        if (byte >= 0x20 && byte <= 0x7E) {
            printable.push_back(static_cast<char>(byte));
            ++at;
            continue;
        }
        std::size_t length = sequenceLength(byte);
        // A lead byte whose continuation bytes are missing or cut off by the end counts as one
        // byte. With E2 82 at the end of the text, E2 gives '?' and 82 gives another, two in all.
        for (std::size_t k = 1; k < length; ++k) {
            if (at + k >= typed.size() || !continuation(static_cast<std::uint8_t>(typed[at + k]))) {
                length = 1;
                break;
            }
        }
        printable.push_back(Replacement);
        // "é" (C3 A9) advances two bytes and yields a single '?'.
        at += length;
    }
    return printable;
}

void SetName(Zuziv_program& program, std::string_view typed) { program.SetName(Printable(typed)); }
}
