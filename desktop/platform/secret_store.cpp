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

bool keyStoreRuns() {
    const auto* bus = QDBusConnection::sessionBus().interface();
    return bus && (bus->isServiceRegistered("org.freedesktop.secrets") ||
                   bus->isServiceRegistered("org.kde.kwalletd5"));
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

SecretStore::SecretStore(QString secretName) : name(std::move(secretName)), hasKeyStore(keyStoreRuns()) {
    // The file exists only while it is newer than what the key store holds.
    if (QFile file(filePath()); file.open(QFile::ReadOnly))
        secret = QString::fromUtf8(file.readAll());
    else if (hasKeyStore)
        secret = readKeyStore(name);
}

void SecretStore::setValue(const QString& value) {
    secret = value;
    if (!hasKeyStore) {
        writeFile();
        return;
    }

    QFile::remove(filePath());
    if (secret.isEmpty()) {
        auto* job = new QKeychain::DeletePasswordJob(keyStoreService, this);
        job->setKey(name);
        job->start();
        return;
    }
    auto* job = new QKeychain::WritePasswordJob(keyStoreService, this);
    job->setKey(name);
    job->setTextData(secret);
    connect(job, &QKeychain::Job::finished, this, [this](QKeychain::Job* finished) {
        if (finished->error() != QKeychain::NoError)
            writeFile();
    });
    job->start();
}

QString SecretStore::filePath() const {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Corvane/" + name;
}

void SecretStore::writeFile() const {
    if (secret.isEmpty()) {
        QFile::remove(filePath());
        return;
    }
    QDir().mkpath(QFileInfo(filePath()).path());
    if (!writePrivateFile(filePath(), secret.toUtf8()))
        LOG_ERROR("Cannot write {}", filePath().toStdString());
}

} // namespace platform
