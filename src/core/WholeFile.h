#pragma once
// Whole-file access shared by every reader and writer of our files.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace WholeFile {
// The most any of our files can hold (a full program library is about 82 MB);
// readers of one kind pass the largest file of that kind.
inline constexpr std::size_t LargestFile = std::size_t{128} << 20;

// A whole file, or why it could not be read.
struct FileRead {
    std::vector<std::uint8_t> bytes;
    // Empty when the file was read.
    std::string reason;
    // Nothing at all is at the path (no file, no folder, no link).
    bool missing = false;
    explicit operator bool() const { return reason.empty(); }
};

// The whole file at the path. A file larger than `most` bytes is refused
// before anything of it is read; so are folders, devices and pipes. Symbolic
// links are followed.
FileRead Read_File(const std::string& path, std::size_t most = LargestFile);

// The whole file at the path; empty when it names no file, an empty file or
// one that cannot be read.
std::vector<std::uint8_t> Open_File(const std::string& path);

// A write, or why it failed.
struct FileWrite {
    std::string reason;  // empty when written
    explicit operator bool() const { return reason.empty(); }
};

// Replaces the file with exactly these bytes. They go to a temporary file of a
// name of its own in the same folder, are flushed to the disk, and the
// temporary file is renamed over the old one, so a failed or killed write
// leaves the old file whole and two writes to one path never mix. A symbolic
// link is followed and its target replaced; a replaced file keeps its
// permissions.
FileWrite Write_File(const std::string& path, std::span<const std::uint8_t> data);
// The same for a text, its bytes as they stand.
FileWrite Write_File(const std::string& path, std::string_view text);

// Temporary files of ours in the folder that a killed write left behind, and
// that are older than `olderThanSeconds`, are removed. How many were removed.
int RemoveStaleTemporaries(const std::string& folder, long olderThanSeconds = 600);

// True when anything (a file, a folder, a link) is at the path itself.
bool SomethingAt(const std::string& path);

// Renames whatever is at the path to path + suffix, or when that name is taken
// to path + suffix + ".1", ".2" and so on: the first free name. Gives the new
// path, or empty with the reason in `reason`.
std::string MoveAside(const std::string& path, const std::string& suffix, std::string& reason);

// "The file could not be read: " with the path and the reason, on one line.
std::string ReadFailure(const std::string& path, const std::string& reason);
// "The file could not be saved: " with the path and the reason, on one line.
std::string WriteFailure(const std::string& path, const std::string& reason);
}
