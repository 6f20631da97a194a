#include <algorithm>
#include <filesystem>

#include "files/FileFormats.h"

namespace FileFormats {
std::vector<Bytes> SysexCol;
std::string DialogPath;
std::string DialogTitle;

namespace {
ByteView AsBytes(std::string_view text) { return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}; }

// Offset of the first occurrence of the marker at or after from, or npos.
std::size_t Find(ByteView data, ByteView marker, std::size_t from) {
    if (marker.empty() || from > data.size()) return std::string_view::npos;
    const auto found = std::search(data.begin() + static_cast<std::ptrdiff_t>(from), data.end(), marker.begin(), marker.end());
    return found == data.end() ? std::string_view::npos : static_cast<std::size_t>(found - data.begin());
}
}

int SortSysexFile(ByteView data) {
    SysexCol.clear();
    std::size_t position = 0;
    while (position < data.size()) {
        const auto start = std::find(data.begin() + static_cast<std::ptrdiff_t>(position), data.end(), 0xF0);
        if (start == data.end()) break;
        const auto end = std::find(start + 1, data.end(), 0xF7);
        if (end == data.end()) break;
        SysexCol.emplace_back(start, end + 1);
        position = static_cast<std::size_t>(end - data.begin()) + 1;
    }
    return static_cast<int>(SysexCol.size());
}

ByteView ContainerBody(std::string_view startMarker, std::string_view endMarker, ByteView data) {
    // The end marker is looked for from the 15th byte on, wherever the start is.
    constexpr std::size_t EndSearchFrom = 14;
    const std::size_t start = Find(data, AsBytes(startMarker), 0);
    const std::size_t end = Find(data, AsBytes(endMarker), EndSearchFrom);
    if (start == std::string_view::npos || end == std::string_view::npos) return {};
    const std::size_t bodyStart = start + startMarker.size();
    if (end <= bodyStart) return {};
    return data.subspan(bodyStart, end - bodyStart);
}

ByteView RecordBody(std::string_view startMarker, std::string_view endMarker, ByteView data, std::size_t record) {
    const std::size_t start = Find(data, AsBytes(startMarker), 0);
    if (start == std::string_view::npos || record == 0) return {};
    const std::size_t bodyStart = start + startMarker.size();
    const auto endsAt = [&](std::size_t at) {
        return std::equal(endMarker.begin(), endMarker.end(), data.begin() + static_cast<std::ptrdiff_t>(at));
    };
    if (data.size() < bodyStart + endMarker.size()) return {};
    const std::size_t lastAt = data.size() - endMarker.size();
    // The last end marker where a record ends: a record that spells the marker
    // (a template's name is its first bytes) lies before the real end.
    for (std::size_t at = bodyStart + (lastAt - bodyStart) / record * record;; at -= record) {
        if (endsAt(at)) return data.subspan(bodyStart, at - bodyStart);
        if (at < bodyStart + record) break;
    }
    // A body that is no whole number of records: the last end marker of all,
    // past any name that holds the marker's text.
    for (std::size_t at = lastAt + 1; at-- > bodyStart;)
        if (endsAt(at)) return data.subspan(bodyStart, at - bodyStart);
    return {};
}

Bytes MarkedBody(std::string_view startMarker, std::string_view endMarker, ByteView data) {
    const ByteView body = ContainerBody(startMarker, endMarker, data);
    return Bytes(body.begin(), body.end());
}

std::string GetFileName(const std::string& path) {
    constexpr std::size_t ListNameLength = 16;
    auto separator = path.find_last_of('/');
    if constexpr (std::filesystem::path::preferred_separator != '/') {
        const auto other = path.find_last_of(static_cast<char>(std::filesystem::path::preferred_separator));
        if (other != std::string::npos && (separator == std::string::npos || other > separator)) separator = other;
    }
    std::string name = separator == std::string::npos ? std::string() : path.substr(separator + 1);
    if (name.size() > 4 && name[name.size() - 4] == '.') name.resize(name.size() - 4);
    name.resize(ListNameLength, ' ');
    return name;
}

void Reset() {
    SysexCol.clear();
    DialogPath.clear();
    DialogTitle.clear();
}
}
