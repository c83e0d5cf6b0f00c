#include "platform/private_folders.h"

#include "shell/version.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {
namespace {

constexpr auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

QString folderBelowRoot(const QString& name) {
    QString path = privateRoot() + '/' + name;
    QDir().mkpath(path);
    return path;
}

} // namespace

QString privateRoot() {
    QString path = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/Corvane";
    QDir().mkpath(path);
    QFile::setPermissions(path, ownerOnly | QFile::ExeOwner);
    return path;
}

QString dataFolder() {
    return folderBelowRoot(version::full);
}

QString editedFilesFolder() {
    return folderBelowRoot(QString(version::full) + "/edited_files");
}

QString logFolder() {
    return folderBelowRoot("logger");
}

QString crashReportFolder() {
    return folderBelowRoot("CrashReports");
}

bool writePrivateFile(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    return file.open(QFile::WriteOnly) && file.setPermissions(ownerOnly) &&
           file.write(content) == content.size() && file.commit();
}

} // namespace platform
