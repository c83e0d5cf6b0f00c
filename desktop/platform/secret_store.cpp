#include "platform/secret_store.h"

#include "corvane/log.h"
#include "platform/private_folders.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QEventLoop>
#include <QStandardPaths>

#include <qt6keychain/keychain.h>

namespace platform {
namespace {

const QString keyStoreService = "com.corvane.desktop";

/// At log-in this program may start before the key store, which the bus then starts on demand.
bool keyStoreAnswers() {
    const auto* bus = QDBusConnection::sessionBus().interface();
    if (!bus)
        return false;
    const QStringList names = bus->registeredServiceNames().value() + bus->activatableServiceNames().value();
    return names.contains("org.freedesktop.secrets") || names.contains("org.kde.kwalletd5");
}

QKeychain::Job* newStoringJob(const QString& secret, QObject* parent) {
    if (secret.isEmpty())
        return new QKeychain::DeletePasswordJob(keyStoreService, parent);
    auto* job = new QKeychain::WritePasswordJob(keyStoreService, parent);
    job->setTextData(secret);
    return job;
}

QString readKeyStore(const QString& name) {
    QKeychain::ReadPasswordJob job(keyStoreService);
    job.setAutoDelete(false);
    job.setKey(name);
    QEventLoop waiting;
    QObject::connect(&job, &QKeychain::Job::finished, &waiting, &QEventLoop::quit);
    job.start();
    waiting.exec();
    return job.textData();
}

} // namespace

SecretStore::SecretStore(QString secretName) : name(std::move(secretName)), hasKeyStore(keyStoreAnswers()) {
    // The file exists only while it is newer than what the key store holds.
    if (QFile file(filePath()); file.open(QFile::ReadOnly)) {
        secret = QString::fromUtf8(file.readAll());
        if (hasKeyStore)
            setValue(secret);
    } else if (hasKeyStore) {
        secret = readKeyStore(name);
    }
}

void SecretStore::setValue(const QString& value) {
    secret = value;
    // An empty file outvotes a key store that is away or locked, until that has removed the secret too. A
    // file that is there outvotes it as well, so it must not keep an older secret while the key store catches
    // up.
    if (!hasKeyStore || secret.isEmpty() || QFile::exists(filePath()))
        writeFile();
    if (!hasKeyStore)
        return;

    QKeychain::Job* job = newStoringJob(secret, this);
    job->setKey(name);
    connect(job, &QKeychain::Job::finished, this, [this, stored = secret](QKeychain::Job* finished) {
        if (stored != secret)
            return;
        const bool wasAbsent = secret.isEmpty() && finished->error() == QKeychain::EntryNotFound;
        if (finished->error() == QKeychain::NoError || wasAbsent)
            QFile::remove(filePath());
        else
            writeFile();
    });
    job->start();
}

QString SecretStore::filePath() const {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Corvane/" + name;
}

void SecretStore::writeFile() const {
    QDir().mkpath(QFileInfo(filePath()).path());
    if (!writePrivateFile(filePath(), secret.toUtf8()))
        LOG_ERROR("Cannot write {}", filePath().toStdString());
}

} // namespace platform
