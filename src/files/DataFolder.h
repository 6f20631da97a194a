#pragma once
// Where the settings and the bank data file live: ZUZIV_HOME when set, else the
// executable's folder when it is writable, else the user's data folder.
#include <string>

namespace DataFolder {
struct Facts {
    std::string zuzivHome;          // the ZUZIV_HOME variable, empty when unset
    std::string executableFolder;
    bool executableFolderWritable = false;
    std::string userDataFolder;     // the platform's per-user application data folder
};

// The chosen folder, ending with the path separator, for Session::DataFolderPath.
std::string Choose(const Facts& facts);
}
