#include "corvane/log.h"
#include "platform/crash_handover.h"
#include "shell/application.h"
#include "shell/crash_handling.h"
#include "shell/logging.h"
#include "shell/single_instance_guard.h"
#include "shell/tray_menu.h"

#include <QApplication>
#include <QQuickWindow>

namespace {

constexpr int mainPageFailed = -1;

int run(Application& application) {
    QQuickWindow* window = application.openWindow();
    if (!window)
        return mainPageFailed;
    TrayMenu trayMenu(window);
    enableCrashHandling();
    const int result = QApplication::exec();
    beginCleanUp();
    return result;
}

} // namespace

int main(int argc, char* argv[]) {
    const QApplication qtApplication(argc, argv);

    auto deployment = corvane::Deployment::fromEnvironment();
    if (!deployment || deployment->apiUrl.empty()) {
        qCritical("No service is configured: set CORVANE_DEPLOYMENT to a valid deployment file.");
        return EXIT_FAILURE;
    }

    if (const auto report = platform::CrashHandover::receive(QApplication::arguments())) {
        setUpLogging();
        Application application(std::move(*deployment));
        recoverFromCrash(*report, application.getSettings(), QDateTime::currentDateTime());
        return EXIT_FAILURE;
    }

    SingleInstanceGuard guard;
    if (!guard.acquire())
        return EXIT_FAILURE;
    setUpLogging();

    Application application(std::move(*deployment));
    const int result = run(application);
    LOG_INFO("Closing application");
    flushLog();
    return result;
}
