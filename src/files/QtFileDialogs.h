#pragma once
// The Qt side of the file links: QFileDialog and the data folder.
#include <string>

#include "files/FileLinks.h"

class QtFileDialogs : public UserFiles::FileDialogProvider {
public:
    std::optional<std::string> ShowOpen(const std::string& title, const FileTypes::FileType& type) override;
    std::optional<std::string> ShowSave(const std::string& title, const FileTypes::FileType& type,
                                        const std::string& suggestedName) override;
};

// ZUZIV_HOME, the executable's folder or the user's data folder (created when missing).
std::string QtDataFolder();
