#pragma once
// The file types the open and save dialogs filter by, and the file kinds that
// callers pass to UserFiles::Load and Save.
#include <string>
#include <vector>

namespace FileTypes {
struct FileType {
    std::string name;
    // With their dots: ".m_p", ".syx".
    std::vector<std::string> extensions;
};

const FileType& ApplicationVevM_p();
const FileType& ApplicationDsM_m();
const FileType& ApplicationVevM_b();
const FileType& ApplicationDsM_l();
const FileType& ApplicationVevM_s();
const FileType& ApplicationVevSyx();
const FileType& ApplicationZuzivData();
const FileType& ZuzivProgramsM_L();
}

namespace UserFiles {
enum FileKind : int {
    KindMainSettings = 5,
    KindAllBanks = 6,
    KindOfflineBank = 7,
    KindBank = 8,
    KindLibrarySave = 9,
    KindLibraryLoad = 10,
    KindSingleProgram = 11,
    KindSequenceTemplates = 12,
    KindSnapshotsLoad = 13,
    KindSnapshotsSave = 14,
    KindRawSysex = 15,
};

// The file type of a kind, or null for a kind outside 5-15.
const FileTypes::FileType* TypeOfKind(int kind);
}
