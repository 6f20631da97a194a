#pragma once
// The Qt side of the file links: QFileDialog, QMessageBox and the data folder.
#include <string>

#include "files/FileLinks.h"

class QtFileDialogs : public Files_Module::FileDialogProvider {
public:
    std::optional<std::string> ShowOpen(const std::string& title, const FileTypes::FileType& type) override;
    std::optional<std::string> ShowSave(const std::string& title, const FileTypes::FileType& type,
                                        const std::string& suggestedName) override;
};

class QtFileNotices : public Files_Module::Notices {
public:
    void Notice(const std::string& text) override;
    int Ask(const std::string& text) override;
};

// ZUZIV_HOME, the executable's folder or the user's data folder (created when missing).
std::string QtDataFolder();
