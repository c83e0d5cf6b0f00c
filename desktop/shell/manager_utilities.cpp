#include "shell/manager.h"

#include "corvane/corvane.h"
#include "corvane/log.h"
#include "platform/autostart.h"
#include "platform/machine.h"
#include "platform/private_folders.h"
#include "shell/settings.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QUrl>

QString Manager::toFolderPath(const QString& path) {
    return QFileInfo(path).isDir() && !path.endsWith('/') ? path + '/' : path;
}

void Manager::sendShutdown() {
    if (!platform::machine().powerOff())
        emit sendError(tr("The computer could not be shut down"));
}

void Manager::setupMailToNotify(QString email) {
    setSetting(setting::emailNotify, email);
    emit sendMessage(tr("Email address set successfully"));
}

QString Manager::getMailToNotify() {
    return getSetting(setting::emailNotify).toString();
}

void Manager::setReportStatus(bool reportStatus, bool notify) {
    setSetting(setting::reportStatus, reportStatus);
    if (notify)
        emit sendMessage(reportStatus ? tr("SMTP email notifications enabled successfully")
                                      : tr("SMTP email notifications disabled successfully"));
}

bool Manager::getReportStatus() {
    return getSetting(setting::reportStatus).toBool();
}

void Manager::cleanDataFolder() {
    QDir folder(getDataFolder());
    const bool removed = folder.removeRecursively();
    if (folder.mkpath(".") && removed)
        emit sendMessage(tr("The application data has been successfully cleaned"));
    else
        emit sendError(tr("The application data could not be cleaned"));
}

void Manager::openDataFolder() {
    openLocalPath(getDataFolder());
}

void Manager::openEditedFilesFolder() {
    openLocalPath(platform::editedFilesFolder());
}

void Manager::openFolder(QString path) {
    if (const QFileInfo entry(path); entry.exists())
        openLocalPath(entry.isDir() ? path : entry.path());
}

QString Manager::getDataFolder() {
    return platform::dataFolder();
}

void Manager::openLogFolder() {
    openLocalPath(platform::logFolder());
}

void Manager::setupLogger(bool enabled) {
    corvane::Corvane::setLogLevel(enabled ? corvane::log::Level::Debug : corvane::log::Level::Off);
    emit sendMessage(enabled ? tr("Logger enabled successfully") : tr("Logger disabled successfully"));
    setSetting(setting::logger, enabled);
    emit debugChanged(enabled);
}

void Manager::setupStartup(bool enabled) {
    if (platform::setAutostart(enabled)) {
        setSetting(setting::startup, enabled);
        emit sendMessage(enabled ? tr("Autostart is enabled") : tr("Autostart is disabled"));
    } else {
        emit sendError(tr("Autostart could not be changed"));
    }
    emit autostartChanged(getStartup());
}

bool Manager::getLogger() {
    return getSetting(setting::logger).toBool();
}

bool Manager::getStartup() {
    return getSetting(setting::startup).toBool();
}

bool Manager::isMacOS() {
    return QSysInfo::kernelType() == "darwin";
}

bool Manager::isWindows() {
    return QSysInfo::kernelType() == "winnt";
}

bool Manager::isLinux() {
    return QSysInfo::kernelType() == "linux";
}

bool Manager::isSnap() {
    return isLinux() && QCoreApplication::applicationDirPath().startsWith("/snap");
}

void Manager::openLocalPath(QString path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString Manager::getDesktopPath() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

void Manager::copyToClipboard(QString text) {
    QGuiApplication::clipboard()->setText(text);
    emit sendMessage(tr("Text copied to clipboard"));
}
