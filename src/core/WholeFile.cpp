/*
 * Reads and writes whole files on POSIX. Read_File reads a regular file up to a size limit and
 * tells a missing file apart from one that cannot be read. Write_File resolves symbolic links,
 * writes to a unique temporary file in the target's folder, syncs it and renames it over the
 * target, so the target only ever holds the old or the new contents whole. RemoveStaleTemporaries
 * clears temporaries left behind. MoveAside, ReadFailure and WriteFailure support callers that
 * report or keep old files.
 */
#include "core/WholeFile.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace WholeFile {
namespace {
constexpr const char* TemporaryPrefix = ".zuziv-part-";
constexpr const char* OldTemporarySuffix = ".zuziv-part";  // earlier saves named theirs after the file
// The most symbolic links FollowLinks follows before giving up with ELOOP.
constexpr int MostLinks = 40;

std::string ErrorText(int error) { return std::generic_category().message(error); }

// missing is set only when nothing at all exists at the path.
FileRead ReadFailed(std::string reason, bool missing = false) {
    FileRead result;
    result.reason = std::move(reason);
    result.missing = missing;
    return result;
}

FileWrite WriteFailed(std::string reason) { return {std::move(reason)}; }

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, reporting the result.
    bool Close() {
        const int fd = fd_;
        // fd_ is cleared before closing so the destructor does not close the same descriptor
        // again.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool NothingThere(const std::string& path) {
    struct stat entry {};
    // lstat does not follow links, so a dangling link counts as something there. ENOTDIR covers a
    // path part that is a file rather than a folder.
    return ::lstat(path.c_str(), &entry) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

std::string FolderOf(const std::string& path) {
    const std::string folder = fs::path(path).parent_path().string();
    // A bare name such as "bank.syx" gives ".", the current folder.
    return folder.empty() ? "." : folder;
}

// The file a path names once its symbolic links are followed; the path itself
// when it is no link. Empty with the reason when the links go round.
std::string FollowLinks(const std::string& path, std::string& reason) {
    std::string target = path;
    for (int hops = 0;; ++hops) {
        struct stat entry {};
        // A target that does not exist yet is returned as is, so saving under a new name still
        // works.
        if (::lstat(target.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return target;
        if (hops == MostLinks) {
            reason = ErrorText(ELOOP);
            return {};
        }
        std::string link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        // readlink adds no terminator. A result that fills the whole buffer may have been cut, so
        // it is treated as too long.
        if (length < 0 || static_cast<std::size_t>(length) >= link.size()) {
            reason = ErrorText(length < 0 ? errno : ENAMETOOLONG);
            return {};
        }
        link.resize(static_cast<std::size_t>(length));
        // A relative link is taken from the link's own folder: /a/b pointing to "c" becomes /a/c.
        target = !link.empty() && link.front() == '/' ? link : FolderOf(target) + "/" + link;
    }
}

// Makes the folder's entries durable. Some file systems cannot sync a folder;
// the write stands then on the file's own sync.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Errors are ignored here; the file's own fsync already holds its data.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

mode_t NewFileMode() {
    // The mask is read once; nothing else of the editor changes it.
    static const mode_t mask = [] {
        // The mask can only be read by setting it, so it is set and put straight back. With a mask
        // of 022 new files get 0644.
        const mode_t current = ::umask(022);
        ::umask(current);
        return current;
    }();
    return static_cast<mode_t>(0666 & ~mask);
}

bool WriteAll(int fd, std::span<const std::uint8_t> data) {
    std::size_t done = 0;
    while (done < data.size()) {
        // write may take fewer bytes than asked, so the loop continues from where it stopped;
        // EINTR is retried.
        const ssize_t written = ::write(fd, data.data() + done, data.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}
}

FileRead Read_File(const std::string& path, std::size_t most) {
    if (path.empty()) return ReadFailed("no file name", true);
    // Not blocking, so that a pipe in the file's place cannot hang the editor.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) {
        const int error = errno;
        // A dangling link fails with ENOENT, but NothingThere still finds the link, so missing
        // stays false.
        return ReadFailed(ErrorText(error), (error == ENOENT || error == ENOTDIR) && NothingThere(path));
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return ReadFailed(ErrorText(errno));
    if (S_ISDIR(status.st_mode)) return ReadFailed("it is a folder");
    if (!S_ISREG(status.st_mode)) return ReadFailed("it is not a regular file");
    const auto tooLarge = [most] { return "it is larger than " + std::to_string(most) + " bytes"; };
    // Rejected before any reading when the size reported already exceeds the limit.
    if (static_cast<std::uintmax_t>(status.st_size) > most) return ReadFailed(tooLarge());

    FileRead result;
    // The buffer starts at the reported size. A reported size of 0 is grown by 4096 on the first
    // pass and read all the same.
    result.bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t got = 0;
    // On to the end should the file have grown since, but never past the limit.
    while (true) {
        if (got == result.bytes.size()) {
            if (got > most) return ReadFailed(tooLarge());
            // When the buffer is full, 4096 more bytes are added to look for data past the
            // reported size. With most = 100 and a 100-byte file, the next read returns 0 and 100
            // bytes are kept.
            result.bytes.resize(got + 4096);
        }
        const ssize_t count = ::read(file.get(), result.bytes.data() + got, result.bytes.size() - got);
        if (count < 0) {
            if (errno == EINTR) continue;
            return ReadFailed(ErrorText(errno));
        }
        if (count == 0) break;
        got += static_cast<std::size_t>(count);
    }
    // The last read may go up to 4096 bytes past the limit, so the limit is checked again.
    if (got > most) return ReadFailed(tooLarge());
    result.bytes.resize(got);
    return result;
}

// On failure the bytes are empty, the same as for an empty file.
std::vector<std::uint8_t> Open_File(const std::string& path) { return Read_File(path).bytes; }

FileWrite Write_File(const std::string& path, std::span<const std::uint8_t> data) {
    if (path.empty()) return WriteFailed("no file name");
    std::string reason;
    const std::string target = FollowLinks(path, reason);
    if (target.empty()) return WriteFailed(reason);

    struct stat old {};
    // The stat follows no further links, since target is already resolved; an absent target means
    // a new file.
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (!replacing && errno != ENOENT) return WriteFailed(ErrorText(errno));
    if (replacing && S_ISDIR(old.st_mode)) return WriteFailed("it is a folder");
    if (replacing && !S_ISREG(old.st_mode)) return WriteFailed("it is not a regular file");

    // A name of our own, unique in the folder and short whatever the file's
    // name, so that two saves never share it and a long name still fits.
    const std::string folder = FolderOf(target);
    std::string temporary = folder + "/" + TemporaryPrefix + "XXXXXX";
    Descriptor file(::mkstemp(temporary.data()));
    if (file.get() < 0) return WriteFailed(ErrorText(errno));
    const auto fail = [&temporary](int error) {
        ::unlink(temporary.c_str());
        return WriteFailed(ErrorText(error));
    };
    // A replaced file keeps its permission bits, including set-id and sticky (07777). A new file
    // gets 0666 less the umask.
    if (::fchmod(file.get(), replacing ? (old.st_mode & 07777) : NewFileMode()) != 0) return fail(errno);
    if (!WriteAll(file.get(), data)) return fail(errno);
    if (::fsync(file.get()) != 0) return fail(errno);
    // Closed explicitly so a close error fails the save. The temporary is then unlinked, and the
    // destructor closes nothing.
    if (!file.Close()) return fail(errno);
    // Data and folder entry are made durable before the rename, so the old contents are replaced
    // only once the new ones are on disk.
    SyncFolder(folder);
    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(errno);
    // Makes the rename itself durable.
    SyncFolder(folder);
    return {};
}

FileWrite Write_File(const std::string& path, std::string_view text) {
    // The text's characters are written as their bytes, unchanged.
    return Write_File(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

int RemoveStaleTemporaries(const std::string& folder, long olderThanSeconds) {
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) return 0;
    const auto now = fs::file_time_type::clock::now();
    int removed = 0;
    for (; entries != fs::directory_iterator(); entries.increment(error)) {
        if (error) break;
        const std::string name = entries->path().filename().string();
        // Matches both "prefix + six characters" names and names ending in the older suffix. A
        // file named only ".zuziv-part" does not match.
        const bool ours = name.rfind(TemporaryPrefix, 0) == 0 ||
                          (name.size() > std::string_view(OldTemporarySuffix).size() &&
                           name.ends_with(OldTemporarySuffix));
        // A per-entry error or an entry that is not a regular file is skipped. An error while
        // advancing stops the scan, and the count so far is returned.
        if (!ours || !entries->is_regular_file(error)) continue;
        const auto written = entries->last_write_time(error);
        // Only files whose last write is at least olderThanSeconds ago are removed, so a save in
        // progress is spared.
        if (error || now - written < std::chrono::seconds(olderThanSeconds)) continue;
        if (fs::remove(entries->path(), error)) ++removed;
    }
    return removed;
}

bool SomethingAt(const std::string& path) {
    struct stat entry {};
    // Any entry counts, even a dangling link; an empty path is nothing.
    return !path.empty() && ::lstat(path.c_str(), &entry) == 0;
}

std::string MoveAside(const std::string& path, const std::string& suffix, std::string& reason) {
    constexpr int MostTries = 1000;
    for (int number = 0; number < MostTries; ++number) {
        // Tries path + suffix, then ".1" to ".999" after it: "a.syx" with ".bak" gives
        // "a.syx.bak", then "a.syx.bak.1".
        const std::string aside = path + suffix + (number == 0 ? "" : "." + std::to_string(number));
        struct stat entry {};
        if (::lstat(aside.c_str(), &entry) == 0) continue;
        if (errno != ENOENT) {
            reason = ErrorText(errno);
            return {};
        }
        // A failed rename ends the search with its reason; no further name is tried.
        if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
        reason = ErrorText(errno);
        return {};
    }
    reason = "no free name beside it";
    return {};
}

std::string ReadFailure(const std::string& path, const std::string& reason) {
    // The message shown to the user, with the path and the system's reason in parentheses.
    return "The file could not be read: " + path + " (" + reason + ")";
}

std::string WriteFailure(const std::string& path, const std::string& reason) {
    return "The file could not be saved: " + path + " (" + reason + ")";
}
}
