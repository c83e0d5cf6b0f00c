#include "shell/single_instance_guard.h"

#include "corvane/log.h"
#include "shell/shell_language.h"

#include <QDir>
#include <QMessageBox>
#include <QScopeGuard>
#include <QThread>

SingleInstanceGuard::SingleInstanceGuard()
    : semaphore("CorvaneDesktopSemaphore" + QDir::home().dirName(), 1),
      segment("CorvaneDesktopShdMemory" + QDir::home().dirName()) {}

bool SingleInstanceGuard::acquire() {
    constexpr int attempts = 5;
    for (int count = 0; count < attempts; ++count) {
        if (attempt())
            return true;
        QThread::sleep(1);
    }

    QMessageBox box;
    box.setWindowTitle("Corvane");
    box.setText(shellText("Corvane is already running in the background. If you want to show the "
                          "application, use the taskbar icon to start it.",
                          "Corvane ya se está ejecutando en segundo plano. Si deseas mostrar la aplicación, "
                          "usa el icono de la barra de tareas para iniciarla."));
    box.exec();
    LOG_INFO("Unable to start. Bye!");
    return false;
}

bool SingleInstanceGuard::attempt() {
    semaphore.acquire();
    const auto release = qScopeGuard([this] { semaphore.release(); });

    // A segment outlives a killed copy; the last to detach removes it.
    QSharedMemory(segment.key()).attach();

    if (segment.attach()) {
        segment.detach();
        LOG_INFO("App already started");
        return false;
    }
    if (segment.create(1))
        return true;
    LOG_INFO("Unable to start. Restart in progress?");
    return false;
}
