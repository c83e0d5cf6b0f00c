#include "sync/kept_edits.h"

#include "platform/private_folders.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QStandardPaths>

namespace kept_edits {
namespace {

/// Copies of two cloud folders may share a name.
QString freeName(const QDir& folder, const QString& name) {
    const QFileInfo file(name);
    const QString suffix = file.suffix().isEmpty() ? QString() : '.' + file.suffix();
    QString candidate = name;
    for (int number = 2; folder.exists(candidate); ++number)
        candidate = QString("%1 (%2)%3").arg(file.completeBaseName()).arg(number).arg(suffix);
    return candidate;
}

} // namespace

QStringList all() {
    QStringList copies;
    for (QDirIterator found(platform::editedFilesFolder(), QDir::Files, QDirIterator::Subdirectories);
         found.hasNext();)
        copies << found.next();
    return copies;
}

Outcome moveToDocuments() {
    return moveToDocuments(all());
}

Outcome moveToDocuments(const QStringList& copies) {
    if (copies.isEmpty())
        return {};

    const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                         "/Corvane edits/" + QDateTime::currentDateTime().toString("yyyy-MM-dd hh.mm.ss");
    const QDir folder(path);
    if (!folder.mkpath("."))
        return {.unmoved = copies};
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    Outcome outcome{.folder = path};
    for (const QString& copy : copies) {
        if (!QFile::rename(copy, folder.filePath(freeName(folder, QFileInfo(copy).fileName()))))
            outcome.unmoved << copy;
    }
    if (outcome.unmoved.size() == copies.size())
        outcome.folder.clear();
    return outcome;
}

} // namespace kept_edits
