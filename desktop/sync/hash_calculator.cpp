#include "sync/hash_calculator.h"

#include <QDir>

#include <mutex>

namespace {

constexpr qint64 blockSize = 1 << 20;

std::mutex registryMutex;
std::map<QString, HashCalculator*> running;

bool comesFirst(const QFileInfo& entry, const QFileInfo& other) {
    const int order = entry.fileName().compare(other.fileName(), Qt::CaseInsensitive);
    return order != 0 ? order < 0 : entry.fileName() < other.fileName();
}

} // namespace

HashCalculator::HashCalculator(QString path, bool resync, bool saveHash, bool overwrite)
    : path(std::move(path)), resync(resync), saveHash(saveHash), overwrite(overwrite) {}

HashCalculator::~HashCalculator() {
    const std::lock_guard lock(registryMutex);
    std::erase_if(running, [this](const auto& entry) { return entry.second == this; });
}

void HashCalculator::run() {
    if (!enterRegistry())
        return;
    hash = hashFolder(path);
    emit hashCalculated(path, hash, resync, saveHash);
}

void HashCalculator::stopRunning(const QString& path) {
    const std::lock_guard lock(registryMutex);
    if (const auto entry = running.find(path); entry != running.end())
        entry->second->stop();
}

bool HashCalculator::enterRegistry() {
    const std::lock_guard lock(registryMutex);
    HashCalculator*& holder = running[path];
    if (holder && !overwrite)
        return false;
    if (holder)
        holder->stop();
    holder = this;
    return true;
}

QByteArray HashCalculator::hashFolder(const QString& folder) {
    const QDir directory(folder);
    const QString realPath = directory.canonicalPath();
    if (stopped || !directory.exists() || ancestors.contains(realPath))
        return {};

    QCryptographicHash digest(QCryptographicHash::Md4);
    digest.addData(folder.toUtf8());
    auto entries = directory.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    std::ranges::sort(entries, comesFirst);

    ancestors << realPath;
    for (const QFileInfo& entry : entries) {
        if (stopped)
            break;
        digest.addData(entry.fileName().toUtf8());
        if (entry.isDir())
            digest.addData(hashFolder(entry.filePath()));
        else if (entry.isFile())
            addFile(digest, entry.filePath());
    }
    ancestors.removeLast();
    return stopped ? QByteArray() : digest.result();
}

void HashCalculator::addFile(QCryptographicHash& digest, const QString& file) const {
    QFile content(file);
    if (!content.open(QIODevice::ReadOnly))
        return;
    for (QByteArray block; !stopped && !(block = content.read(blockSize)).isEmpty();)
        digest.addData(block);
}
