#pragma once

#include <QMenu>
#include <QPointer>
#include <QWindow>

/// The menu of the tray icon. Making it shows the icon.
class TrayMenu : public QMenu {
public:
    explicit TrayMenu(QWindow* mainWindow);

private:
    void onShowAction();
    static void confirmExit();
    static void restartWithScale(int percent);

    /// Without a tray a hidden window could never come back, nor Exit be reached: closing is Exit.
    bool eventFilter(QObject* watched, QEvent* event) override;

    QPointer<QWindow> window;
};
