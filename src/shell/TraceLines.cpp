/*
 * Builds the trace window's text lines. Each message becomes its byte count in brackets, then its
 * hex form, then CR LF, with an optional prefix and an optional cut to the first bytes.
 */
#include "shell/TraceLines.h"

#include <algorithm>
#include <cstdio>

namespace TraceLines {
namespace {
constexpr const char* CrLf = "\r\n";

std::string counted(const char* prefix, Bytes message, Bytes shown) {
    return prefix + std::string("(") + std::to_string(message.size()) + ") " + HexForm(shown) + CrLf;
}
}

std::string Hex(int value) {
    char text[16];
    // %X on the unsigned value writes no leading zeros, so 6 gives "6" and 37 gives "25".
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(value));
    return text;
}

std::string HexForm(Bytes message) {
    std::string text;
    text.reserve(message.size() * 3);
    for (const std::uint8_t byte : message) text += Hex(byte) + " ";
    return text;
}

std::string Line(Bytes message) { return counted("", message, message); }

std::string LineOfFirst(Bytes message, int first) {
    // first is clamped to the range 0 to size, so -3 shows no bytes and 100 on a 5-byte message
    // shows all five; the count still reads 5.
    const auto shown = static_cast<std::size_t>(std::clamp<long long>(first, 0, static_cast<long long>(message.size())));
    return counted("", message, message.first(shown));
}

std::string SentLine(Bytes message) { return counted("TRN ", message, message); }

std::string ReceivedLine(Bytes message) { return counted("REC ", message, message); }

std::string ValuesLine(int a, int b, int c, const std::string& nl) { return Hex(a) + " " + Hex(b) + " " + Hex(c) + nl; }
}
