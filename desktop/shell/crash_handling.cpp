#include "shell/crash_handling.h"

#include "corvane/corvane.h"
#include "platform/crash_handover.h"
#include "platform/machine.h"
#include "platform/private_folders.h"
#include "shell/crash_dialog.h"
#include "shell/logging.h"
#include "shell/settings.h"
#include "shell/version.h"

#include <QDir>

namespace {

/// A crash this soon after the last one is taken for a loop of crashes and restarts.
constexpr std::chrono::milliseconds crashLoopPeriod = std::chrono::minutes(2);

constexpr std::chrono::seconds longestWaitForLog{3};

std::atomic<bool> cleaningUp = false;

/// The log comes last, since it hangs if the failed thread holds its lock or the heap's.
[[noreturn]] void onCrash(platform::CrashHandover& handover, std::string_view text,
                          std::string_view message) {
    if (cleaningUp) {
        platform::exitAfter(longestWaitForLog);
        LOG_CRITICAL("Corvane has crashed during cleanup: {}", text);
    } else {
        const bool isStored = handover.storeReport(message);
        handover.startSuccessor(text);
        platform::exitAfter(longestWaitForLog);
        if (!isStored)
            LOG_CRITICAL("Unable to save crash report to {}", handover.getReportPath());
    }
    dumpLog();
    std::_Exit(EXIT_FAILURE);
}

/// It may be what the program crashed on, and the service can rebuild it.
void removeCloudCache() {
    QDir root(platform::privateRoot());
    for (const QString& name : root.entryList({"cloud-v*"}, QDir::Files))
        root.remove(name);
}

} // namespace

void enableCrashHandling() {
    corvane::Corvane::enableCrashHandler(
        [handover = std::make_shared<platform::CrashHandover>()](
            std::string_view text, std::string_view message) { onCrash(*handover, text, message); });
}

void beginCleanUp() {
    cleaningUp = true;
}

void recoverFromCrash(const QString& report, Settings& settings, const QDateTime& now) {
    LOG_CRITICAL("Corvane has crashed: {}", report.toStdString());
    dumpLog();
    removeCloudCache();
    const qint64 crashTime = now.toMSecsSinceEpoch();
    const bool isLoop =
        crashTime - settings.value(setting::lastCrash).toLongLong() <= crashLoopPeriod.count();
    const int choice = isLoop ? CrashDialog::Close : CrashDialog(report).exec();
    if (choice != CrashDialog::Dismissed)
        settings.setValue(setting::lastCrash, crashTime);

    if (choice == CrashDialog::Restart)
        LOG_INFO("Restarting...");
    LOG_INFO("Closing Corvane {} ()", version::full);
    dumpLog();
    if (choice == CrashDialog::Restart)
        platform::machine().restartProgram();
    else
        platform::machine().exitProgram();
}
