#include "corvane/corvane.h"
#include "login/login_manager.h"
#include "platform/machine.h"
#include "platform/private_folders.h"
#include "shell/version.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

// What is done regularly while a user is signed in, and the updates and crash reports.

namespace {

constexpr std::chrono::seconds reminderDelay = std::chrono::days(3);

/// 3110000 reads "3.11".
QString majorAndMinor(int number) {
    return QString("%1.%2").arg(number / 1'000'000).arg(number / 10'000 % 100);
}

} // namespace

void LoginManager::onRegularChecksTimer() {
    // Offline, the checks would only pile up.
    if (!getSession().isEmpty() && !offline)
        sdk->getAccountInfo(onFinish(std::bind_front(&LoginManager::checkAccount, this)));
}

void LoginManager::checkAccount(const Action& action) {
    if (failed(action))
        return;
    const auto account = action->getAccountInfo();
    if (!account->hasCredit()) {
        emit sendError(
            "Your account has expired. Please update your payment method from the website or contact " +
            toQString(getDeployment().supportEmail));
        return logout();
    }
    if (QDateTime::currentSecsSinceEpoch() < nextUpdateCheck)
        return;

    sdk->checkUpdate(version::applicationId, version::number,
                     onFinish(std::bind_front(&LoginManager::offerUpdate, this)));
    if (account->getAccessLevel() != corvane::AccessLevel::ReadWrite)
        return;
    sdk->ping(onFinish([this](const Action& ping) {
        if (failed(ping))
            return showActionError(ping);
        sdk->getSessionInfo(onFinish(std::bind_front(&LoginManager::reportPing, this)));
    }));
}

void LoginManager::reportPing(const Action& action) {
    if (failed(action))
        return;
    const auto sessions = action->getLoginSessions();
    int64_t latest = sessions->empty() ? 0 : sessions->front()->getLastPing();
    for (const auto& session : *sessions) {
        if (session->getUserAgent().find("Desktop") != std::string::npos)
            latest = std::max(latest, session->getLastPing());
    }
    emit sendPingStatus(formatEpochSeconds(latest));
}

void LoginManager::offerUpdate(const Action& action) {
    const int newest = action->getNumber();
    if (failed(action) || newest <= version::number)
        return;
    regularChecksTimer.stop();
    emit updateApp(majorAndMinor(newest), toQString(action->getText()));
}

void LoginManager::rescheduleUpdate() {
    nextUpdateCheck = QDateTime::currentSecsSinceEpoch() + reminderDelay.count();
    regularChecksTimer.start();
}

void LoginManager::installUpdate() {
    setLoading(true);
    QDir downloads(getDataFolder() + "/update_files");
    downloads.removeRecursively();
    sdk->installUpdate(version::applicationId, version::number, downloads.path().toStdString(),
                       QCoreApplication::applicationDirPath().toStdString(),
                       onFinish(std::bind_front(&LoginManager::finishInstallation, this)));
}

void LoginManager::finishInstallation(const Action& action) {
    setLoading(false);
    if (!failed(action))
        return emit updateInstalled();
    showActionError(action);
    emit updateError(toQString(action->getErrorMessage()));
    rescheduleUpdate();
}

void LoginManager::finishUpdate() {
    platform::machine().restartProgram();
}

void LoginManager::sendCrashReports() {
    if (getSession().isEmpty())
        return;
    const QFileInfoList reports = QDir(platform::crashReportFolder()).entryInfoList(QDir::Files, QDir::Time);
    if (reports.isEmpty())
        LOG_INFO("No crash reports found");
    else
        LOG_INFO("Sending {} crash reports", reports.size());

    for (const QFileInfo& report : reports) {
        const QString path = report.absoluteFilePath();
        sdk->sendCrashReports(path.toStdString(), onFinish([path](const Action& action) {
                                  if (!failed(action))
                                      QFile::remove(path);
                              }));
    }
}
