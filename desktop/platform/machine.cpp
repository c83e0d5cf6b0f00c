#include "platform/machine.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QProcess>

#include <spdlog/spdlog.h>

#include <cstdlib>

namespace platform {
namespace {

Machine* replaced = nullptr;

} // namespace

bool Machine::powerOff() {
    constexpr bool mayAskForPassword = false;
    auto call = QDBusMessage::createMethodCall("org.freedesktop.login1", "/org/freedesktop/login1",
                                               "org.freedesktop.login1.Manager", "PowerOff");
    call << mayAskForPassword;
    return QDBusConnection::systemBus().call(call).type() == QDBusMessage::ReplyMessage;
}

void Machine::exitProgram() {
    // Settings are written as they change; only the log may have something left to write.
    spdlog::default_logger()->flush();
    std::_Exit(EXIT_FAILURE);
}

void Machine::restartProgram() {
    // The new copy waits in the single-instance guard until this one is gone.
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {}, QDir::currentPath());
    exitProgram();
}

Machine& machine() {
    static Machine real;
    return replaced ? *replaced : real;
}

void replaceMachine(Machine* replacement) {
    replaced = replacement;
}

} // namespace platform
