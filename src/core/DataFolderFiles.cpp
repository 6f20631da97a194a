/*
 * Reads and writes whole files of the data folder so that what the user had is not overwritten.
 * Read tells a missing file apart from one that is there but unreadable or damaged, which it moves
 * aside or, when that fails, adds to the held set. Save refuses held names and writes nothing
 * while the shared flag is set. Both the flag and the set live here, and Reset clears them.
 */
#include "core/DataFolderFiles.h"

#include <set>

#include "core/Asker.h"
#include "core/Session.h"

namespace DataFolderFiles {
namespace {
// Set when start-up finds another editor using the folder. Read then only reports, and Save and
// RemoveStaleTemporaries do nothing.
bool shared = false;
// Files that could not be read nor moved aside: never saved over in this run.
std::set<std::string> held;

std::string PathOf(const std::string& name) { return Session::DataFolderPath + name; }
}

void SetShared(bool value) { shared = value; }
bool Shared() { return shared; }

WholeFile::FileRead Read(const std::string& name, std::size_t most, const std::string& consequence,
                     const DamageCheck& damage) {
    const std::string path = PathOf(name);
    WholeFile::FileRead file = WholeFile::Read_File(path, most);
    // The damage check runs only on bytes that were actually read; the reason it returns goes into
    // the failure message below.
    if (file && damage) file.reason = damage(file.bytes);
    // Only what is there can be lost (a path too long holds nothing).
    if (file || !WholeFile::SomethingAt(path)) {
        // Nothing at the path is reported as missing, not damaged, and nothing is told to the
        // user.
        if (!file) file.missing = true;
        return file;
    }
    const std::string failure = WholeFile::ReadFailure(path, file.reason) + Session::LineBreak;
    // In a shared folder the unreadable file is left where it is and not held, since Save writes
    // nothing in such a run anyway.
    if (shared) {
        Outlets::Messages->Notice(failure + consequence);
        return file;
    }
    // Aside before anything can write there, so that the quit cannot save
    // defaults over what the user had.
    std::string reason;
    const std::string kept = WholeFile::MoveAside(path, DamagedSuffix, reason);
    if (!kept.empty()) {
        Outlets::Messages->Notice(failure + "It was kept as " + kept + ". " + consequence);
        return file;
    }
    // A held name blocks every later Save of that file until Reset.
    held.insert(name);
    Outlets::Messages->Notice(failure + "It could not be kept aside (" + reason + "), so the editor will not save " +
                              name + " when it quits. " + consequence);
    return file;
}

bool Save(const std::string& name, std::span<const std::uint8_t> data, const std::string& what) {
    if (shared) return false;
    const std::string path = PathOf(name);
    if (Held(name)) {
        Outlets::Messages->Notice("Couldn't save " + what + ": " + path +
                                  " could not be read at start-up and stays as it was.");
        return false;
    }
    const WholeFile::FileWrite written = WholeFile::Write_File(path, data);
    if (!written) Outlets::Messages->Notice("Couldn't save " + what + ": " + path + " (" + written.reason + ")");
    return static_cast<bool>(written);
}

bool Save(const std::string& name, std::string_view text, const std::string& what) {
    // Views the text's characters as bytes, with no terminator added.
    return Save(name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), what);
}

bool Held(const std::string& name) { return held.contains(name); }

void RemoveStaleTemporaries() {
    if (!shared && !Session::DataFolderPath.empty()) WholeFile::RemoveStaleTemporaries(Session::DataFolderPath);
}

// Clears the shared flag and the held set too, so a following run may write files that this run
// held.
void Reset() {
    shared = false;
    held.clear();
}
}
