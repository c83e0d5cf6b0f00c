#include "shell/tray_menu.h"

#include "platform/machine.h"
#include "shell/shell_language.h"
#include "shell/tray_notifier.h"

#include <QMessageBox>
#include <QSystemTrayIcon>

TrayMenu::TrayMenu(QWindow* mainWindow) : window(mainWindow) {
    addAction(shellText("Show Corvane", "Mostrar Corvane"), this, &TrayMenu::onShowAction);
    addAction(shellText("Exit", "Salir"), this, &TrayMenu::confirmExit);
    addSeparator();
    for (const int percent : {100, 150, 200})
        addAction(shellText("Scale: %1%", "Escala: %1%").arg(percent), this,
                  [percent] { restartWithScale(percent); });

    QSystemTrayIcon* icon = TrayNotifier::instance().trayIcon();
    icon->setContextMenu(this);
    connect(icon, &QSystemTrayIcon::activated, this, &TrayMenu::onShowAction);
    icon->show();
    window->installEventFilter(this);
}

void TrayMenu::onShowAction() {
    if (window)
        window->show();
}

void TrayMenu::confirmExit() {
    QMessageBox box;
    box.setIconPixmap(QPixmap(":/img/img/corvane_favicon.png"));
    box.setWindowTitle(shellText("Exit Corvane", "Salir de Corvane"));
    box.setText(shellText(
        "Are you sure you want to leave Corvane? If you close the application, the next scheduled backups "
        "will be postponed and the changes you make to your synchronized folders will not be updated.",
        "¿Seguro que deseas salir de Corvane? Si cierras la aplicación, las próximas copias de seguridad "
        "programadas no se ejecutarán y los cambios que hagas en tus carpetas sincronizadas no se "
        "actualizarán."));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    box.setStyleSheet("QMessageBox { background-color: white; color: black; font-family: Sora; font-size: "
                      "12px; text-align: justify }");
    if (box.exec() == QMessageBox::Yes)
        platform::machine().exitProgram();
}

void TrayMenu::restartWithScale(int percent) {
    qputenv("QT_SCALE_FACTOR", QByteArray::number(percent / 100.0));
    platform::machine().restartProgram();
}

bool TrayMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window || event->type() != QEvent::Close || QSystemTrayIcon::isSystemTrayAvailable())
        return QMenu::eventFilter(watched, event);
    event->ignore();
    confirmExit();
    return true;
}
