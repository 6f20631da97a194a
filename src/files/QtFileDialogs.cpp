#include "files/QtFileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "files/DataFolder.h"

namespace {
// "Zuziv Program (*.m_p *.syx)"
QString Filter(const FileTypes::FileType& type) {
    QStringList patterns;
    for (const auto& extension : type.extensions) patterns << "*" + QString::fromStdString(extension);
    return QString::fromStdString(type.name) + " (" + patterns.join(' ') + ")";
}

std::optional<std::string> Chosen(const QString& path) {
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

void QtFileNotices::Notice(const std::string& text) {
    QMessageBox::information(nullptr, QCoreApplication::applicationName(), QString::fromStdString(text));
}

int QtFileNotices::Ask(const std::string& text) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), QString::fromStdString(text));
    auto* ok = box.addButton("&OK", QMessageBox::AcceptRole);
    auto* no = box.addButton("&NO", QMessageBox::DestructiveRole);
    box.addButton("&Cancel", QMessageBox::RejectRole);
    box.exec();
    if (box.clickedButton() == ok) return 1;
    if (box.clickedButton() == no) return 2;
    return 0;
}

std::string QtDataFolder() {
    DataFolder::Facts facts;
    facts.zuzivHome = qEnvironmentVariable("ZUZIV_HOME").toStdString();
    facts.executableFolder = QCoreApplication::applicationDirPath().toStdString();
    facts.executableFolderWritable = QFileInfo(QCoreApplication::applicationDirPath()).isWritable();
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    facts.userDataFolder = user.toStdString();
    const std::string chosen = DataFolder::Choose(facts);
    QDir().mkpath(QString::fromStdString(chosen));
    return chosen;
}
