/*
 * Builds each dialog file type once, on first use, as a function-local static, so every caller
 * gets a reference to the same object. TypeOfKind maps a file kind to one of these types, and the
 * open and save dialogs filter by it.
 */
#include "files/FileTypes.h"

namespace FileTypes {
const FileType& ApplicationVevM_p() {
    static const FileType type{"Zuziv Program", {".m_p", ".syx"}};
    return type;
}
const FileType& ApplicationDsM_m() {
    static const FileType type{"Zuziv Main Settings", {".m_m"}};
    return type;
}
const FileType& ApplicationVevM_b() {
    static const FileType type{"Zuziv Program Bank", {".m_b", ".syx"}};
    return type;
}
const FileType& ApplicationDsM_l() {
    static const FileType type{"Zuziv Program Library", {".m_l"}};
    return type;
}
const FileType& ApplicationVevM_s() {
    static const FileType type{"Sequence Templates", {".m_s"}};
    return type;
}
const FileType& ApplicationVevSyx() {
    static const FileType type{"Raw Sysex Data", {".syx"}};
    return type;
}
const FileType& ApplicationZuzivData() {
    static const FileType type{"Zuziv All Banks Data", {".zuz"}};
    return type;
}
const FileType& ZuzivProgramsM_L() {
    static const FileType type{"Zuziv Programs", {".m_l", ".m_b", ".m_p", ".syx"}};
    return type;
}
}

namespace UserFiles {
// Some kinds share a type: offline and ordinary bank files both use the bank type. A library or
// snapshot save offers only ".m_l", while a load of either accepts ".m_l", ".m_b", ".m_p" and
// ".syx".
const FileTypes::FileType* TypeOfKind(int kind) {
    using namespace FileTypes;
    switch (kind) {
    case KindMainSettings: return &ApplicationDsM_m();
    case KindAllBanks: return &ApplicationZuzivData();
    case KindOfflineBank:
    case KindBank: return &ApplicationVevM_b();
    case KindLibrarySave:
    case KindSnapshotsSave: return &ApplicationDsM_l();
    case KindLibraryLoad:
    case KindSnapshotsLoad: return &ZuzivProgramsM_L();
    case KindSingleProgram: return &ApplicationVevM_p();
    case KindSequenceTemplates: return &ApplicationVevM_s();
    case KindRawSysex: return &ApplicationVevSyx();
    // A null here makes SetFileDial return false before any dialog is shown.
    default: return nullptr;
    }
}
}
