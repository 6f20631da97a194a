#pragma once
// The one pair of entry points for every file the user picks in a dialog.
// A file kind (FileTypes.h) selects the file type, the dialog title, the
// suggested name and the reader or builder of the bytes.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "files/FileLinks.h"
#include "files/FileTypes.h"

namespace UserFiles {
// The file last read by an open dialog (empty after a cancelled one), or the
// bytes being saved.
extern std::vector<std::uint8_t> DialogBytes;

// Shows the open dialog of the kind, reads the chosen file whole and hands it
// to the kind's reader; files under 10 bytes reach no reader. bank goes to the
// bank readers. A file that cannot be read, is larger than any file of its
// kind or is refused by its reader is reported with "The file could not be
// read: ", the file and the reason; damaged entries left out are reported too.
void Load(int kind, const std::string& name, int bank, int unused = 0);
// Tells what a reader of the kind made of the file: its refusal, or the
// entries it skipped; nothing for a file taken whole.
void ReportRead(int kind, const std::string& path, const FileFormats::ReadResult& result);
// Builds the kind's contents (data for kind 11, and for kinds 9 and 14 when
// given) and, when there are any, shows the save dialog and writes the file.
// True when a file was written; a failed write is reported to the user.
bool Save(int kind, const std::string& name, int bank, std::span<const std::uint8_t> data = {});
// One dialog: mode 1 opens (true when a file was chosen and read; one that
// cannot be read is reported), mode 2 saves DialogBytes (true when written).
bool RunDialog(int kind, int mode, const std::string& name);

// The largest file a kind's reader takes; a larger one is refused unread.
std::size_t LargestFile(int kind);

// The whole file at a path, empty when it is missing or empty.
std::vector<std::uint8_t> Load_File(const std::string& path);

void Reset();
}
