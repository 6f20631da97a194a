/*
 * Reads and writes the line-per-value text of the settings files. Split cuts text into at most a
 * given number of lines, Number reads the leading integer of one line, and OneLine flattens a
 * value before it is written.
 */
#include "core/SettingsLines.h"

#include <climits>

namespace SettingsLines {

std::vector<std::string> Split(std::string_view text, std::size_t keep) {
    // Starts with one empty line, so an empty text gives a single "".
    std::vector<std::string> lines(1);
    // Stops once keep + 1 lines exist; the resize below drops the extra, unfinished one.
    for (std::size_t i = 0; i < text.size() && lines.size() <= keep; ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // CR LF is consumed as one break, so "a\r\nb" and "a\nb" split alike.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            // A break at the very end opens no line: "a\n" is one line, while "a\n\nb" is three.
            if (i + 1 < text.size()) lines.emplace_back();
        } else {
            lines.back().push_back(c);
        }
    }
    if (lines.size() > keep) lines.resize(keep);
    return lines;
}

int Number(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) negative = line[i++] == '-';
    long long value = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        value = value * 10 + (line[i] - '0');
        // The value is held at INT_MAX + 1 while digits accumulate, so long inputs cannot
        // overflow. After negation, "-2147483648" is exactly INT_MIN, and "99999999999" ends as
        // INT_MAX.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    // A lone sign with no digits stays 0.
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    if (value < INT_MIN) value = INT_MIN;
    return static_cast<int>(value);
}

std::string OneLine(std::string_view text) {
    std::string line(text);
    for (char& c : line)
        if (c == '\r' || c == '\n') c = ' ';
    return line;
}

}
