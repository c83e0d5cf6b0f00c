#include "shell/tray_notifier.h"

#include <QCoreApplication>
#include <QSystemTrayIcon>

TrayNotifier& TrayNotifier::instance() {
    static auto* const notifier = new TrayNotifier(QCoreApplication::instance());
    return *notifier;
}

TrayNotifier::TrayNotifier(QObject* parent)
    : QObject(parent), icon(new QSystemTrayIcon(QIcon(":/img/img/corvane_tray_icon.png"), this)) {
    icon->setToolTip(QCoreApplication::organizationName());
}

void TrayNotifier::showMessage(const QString& title, const QString& message) {
    constexpr int shownMilliseconds = 5000;
    icon->showMessage(title, message, QSystemTrayIcon::NoIcon, shownMilliseconds);
    emit messageShown(title, message);
}
