#pragma once

#include "platform/machine.h"
#include "support/temp_folder.h"

#include <QObject>
#include <QUrl>

namespace corvane::test {

/// Gives the program a home folder of its own, and records what it would do to the machine and the browser.
class PrivateDesktop : public QObject, private platform::Machine {
    Q_OBJECT

public:
    PrivateDesktop();
    ~PrivateDesktop() override;

    const TempFolder home;
    QList<QUrl> openedUrls;
    QStringList balloons; ///< "title: message"
    int powerOffs = 0;
    int exits = 0;
    int restarts = 0;

private slots:
    void recordUrl(const QUrl& url) { openedUrls << url; }

private:
    bool powerOff() override { return ++powerOffs; }
    void exitProgram() override { ++exits; }
    void restartProgram() override { ++restarts; }
};

} // namespace corvane::test
