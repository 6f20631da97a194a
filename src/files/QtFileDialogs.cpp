/*
 * Shows Qt's open and save dialogs for a file type and hands back the chosen file as an absolute
 * path, or nothing when the dialog was cancelled. QtDataFolder gathers the environment variable,
 * the executable's folder and the user's data location for DataFolder::Choose, then creates the
 * chosen folder.
 */
#include "files/QtFileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "files/DataFolder.h"

namespace {
// "Zuziv Program (*.m_p *.syx)"
QString Filter(const FileTypes::FileType& type) {
    QStringList patterns;
    // Each extension gets a leading "*", and the patterns are joined with blanks.
    for (const auto& extension : type.extensions) patterns << "*" + QString::fromStdString(extension);
    return QString::fromStdString(type.name) + " (" + patterns.join(' ') + ")";
}

std::optional<std::string> Chosen(const QString& path) {
    // QFileDialog returns an empty string on cancel.
    if (path.isEmpty()) return std::nullopt;
    return QFileInfo(path).absoluteFilePath().toStdString();
}
}

std::optional<std::string> QtFileDialogs::ShowOpen(const std::string& title, const FileTypes::FileType& type) {
    return Chosen(QFileDialog::getOpenFileName(nullptr, QString::fromStdString(title), QString(), Filter(type)));
}

std::optional<std::string> QtFileDialogs::ShowSave(const std::string& title, const FileTypes::FileType& type,
                                                   const std::string& suggestedName) {
    // Program names arrive as raw bytes.
    const QString name = QString::fromLatin1(suggestedName.data(), static_cast<qsizetype>(suggestedName.size())).trimmed();
    return Chosen(QFileDialog::getSaveFileName(nullptr, QString::fromStdString(title), name, Filter(type)));
}

std::string QtDataFolder() {
    DataFolder::Facts facts;
    facts.zuzivHome = qEnvironmentVariable("ZUZIV_HOME").toStdString();
    facts.executableFolder = QCoreApplication::applicationDirPath().toStdString();
    facts.executableFolderWritable = QFileInfo(QCoreApplication::applicationDirPath()).isWritable();
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    facts.userDataFolder = user.toStdString();
    const std::string chosen = DataFolder::Choose(facts);
    // mkpath creates missing parents too. Its result is not checked, and the path is returned
    // either way.
    QDir().mkpath(QString::fromStdString(chosen));
    return chosen;
}
