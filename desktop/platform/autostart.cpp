#include "platform/autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {
namespace {

/// One argument of a desktop entry's Exec line, which is unescaped twice: as a value, then as a command.
QString execArgument(QString argument) {
    static const QRegularExpression special(R"((["`$\\]))");
    argument.replace(special, R"(\\1)").replace('\\', R"(\\)").replace('%', "%%").replace('\n', R"(\n)");
    return '"' + argument + '"';
}

QString commandLine() {
    QString program = execArgument(QCoreApplication::applicationFilePath());
    const QString deployment = qEnvironmentVariable("CORVANE_DEPLOYMENT");
    if (deployment.isEmpty())
        return program;
    return "env " + execArgument("CORVANE_DEPLOYMENT=" + QFileInfo(deployment).absoluteFilePath()) + ' ' +
           program;
}

} // namespace

bool setAutostart(bool enabled) {
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart");
    const QString path = folder.filePath("Corvane.desktop");
    if (!enabled)
        return !QFile::exists(path) || QFile::remove(path);

    const QByteArray entry = "[Desktop Entry]\nType=Application\nName=Corvane\nComment=Start Corvane\nExec=" +
                             commandLine().toUtf8() + '\n';
    QSaveFile file(path);
    return folder.mkpath(".") && file.open(QFile::WriteOnly) && file.write(entry) == entry.size() &&
           file.commit();
}

} // namespace platform
