/*
 * Picks the data folder by precedence and makes sure a non-empty result ends with a slash.
 */
#include "files/DataFolder.h"

namespace DataFolder {
std::string Choose(const Facts& facts) {
    std::string folder = !facts.zuzivHome.empty()          ? facts.zuzivHome
                         : facts.executableFolderWritable ? facts.executableFolder
                                                          : facts.userDataFolder;
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}
}
