#pragma once

#include <QObject>

class QSystemTrayIcon;

/// Owns the program's one tray icon.
class TrayNotifier : public QObject {
    Q_OBJECT

public:
    /// Made on first use; it goes with the application object.
    static TrayNotifier& instance();

    QSystemTrayIcon* trayIcon() const { return icon; }

    void showMessage(const QString& title, const QString& message);

signals:
    void messageShown(QString title, QString message);

private:
    explicit TrayNotifier(QObject* parent);

    QSystemTrayIcon* icon;
};
