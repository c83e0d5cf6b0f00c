#include "desktop/support/private_desktop.h"

#include "shell/tray_notifier.h"

#include <QDesktopServices>
#include <QSettings>

namespace corvane::test {
namespace {

const QStringList schemes = {"file", "https", "mailto"};

} // namespace

PrivateDesktop::PrivateDesktop() {
    qputenv("HOME", home.path().c_str());
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        qunsetenv(variable);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(home / ".config"));
    std::filesystem::create_directory(home / "Desktop");

    platform::replaceMachine(this);
    for (const QString& scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, this, "recordUrl");
    connect(&TrayNotifier::instance(), &TrayNotifier::messageShown, this,
            [this](const QString& title, const QString& message) { balloons << title + ": " + message; });
}

PrivateDesktop::~PrivateDesktop() {
    for (const QString& scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    platform::replaceMachine(nullptr);
}

} // namespace corvane::test
