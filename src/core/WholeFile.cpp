#include "core/WholeFile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace ZZZZZ {

std::vector<std::uint8_t> Open_File(const std::string& path) {
    std::error_code error;
    if (path.empty() || !fs::is_regular_file(path, error)) return {};
    const auto expected = fs::file_size(path, error);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return {};
    // Read at the size the folder reports, and on to the end should the file have grown.
    std::vector<std::uint8_t> bytes(error ? 0 : static_cast<std::size_t>(expected));
    std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    bytes.resize(got);
    std::uint8_t chunk[4096];
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? std::vector<std::uint8_t>{} : bytes;
}

bool Save_File(const std::string& path, std::span<const std::uint8_t> data) {
    std::error_code error;
    if (path.empty() || fs::is_directory(path, error)) return false;
    const std::string temporary = path + ".zuziv-part";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;
    bool ok = data.empty() || std::fwrite(data.data(), 1, data.size(), file) == data.size();
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (ok) {
        fs::rename(temporary, path, error);
        ok = !error;
    }
    if (!ok) fs::remove(temporary, error);
    return ok;
}

bool Save_File(const std::string& path, std::string_view text) {
    return Save_File(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}
