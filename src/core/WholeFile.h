#pragma once
// Whole-file access shared by every reader and writer of our files.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ZZZZZ {
// The whole file at the path; empty when it names no file, an empty file or
// one that cannot be read.
std::vector<std::uint8_t> Open_File(const std::string& path);

// Replaces the file with exactly these bytes. They go to a temporary sibling
// that is then renamed over the old file, so a failed write leaves the old file
// whole. False when anything failed.
bool Save_File(const std::string& path, std::span<const std::uint8_t> data);
bool Save_File(const std::string& path, std::string_view text);
}
