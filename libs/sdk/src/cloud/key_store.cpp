#include "cloud/key_store.h"

#include "cloud/filesystem_data.h"
#include "corvane/log.h"
#include "crypto/crypto_manager.h"
#include "crypto/crypto_module.h"

namespace corvane {

KeyStore::Entry KeyStore::entryForListed(FilesystemPtr filesystem, bool hasAccount) const {
    if (filesystem->getType() != NodeType::SharedDrive)
        return {filesystem, Entry::Kind::OwnedByAccount, ring->accountKey};
    if (!hasAccount)
        return {filesystem, Entry::Kind::Unwrapped, ring->accountKey};
    const bool asymmetric = filesystem->getCrypto() == SchemeId::Asymmetric;
    return {filesystem, Entry::Kind::Wrapped, asymmetric ? ring->accountPrivateKey : ring->accountKey};
}

void KeyStore::enter(std::vector<Entry> entries, std::function<void(bool)> done) {
    queue.add([this, entries = std::move(entries), done = std::move(done)](ChangeQueue::Turn turn) {
        crypto.getModule().run([this, entries] { return open(entries); },
                               [this, expected = entries.size(), turn, done](Opened opened) {
                                   store(std::move(opened), expected, turn, done);
                               });
    });
}

KeyStore::Opened KeyStore::open(const std::vector<Entry>& entries) const {
    Opened opened;
    for (const auto& entry : entries) {
        const auto type = entry.filesystem->getType();
        const auto filesystem = unwrap(entry);
        if (!filesystem) {
            LOG_DEBUG("Error setting up filesystem of type {}", type);
            continue;
        }
        LOG_DEBUG("Filesystem of type {} {} filesystemKey correctly added", type,
                  filesystem->getFilesystemKey().empty() ? "without" : "with");
        opened.all.push_back(filesystem);
        // Keys that a password opened must not outlast the session.
        if (entry.kind == Entry::Kind::OwnedByAccount || type == NodeType::SharedDrive)
            opened.cached.push_back(filesystem);
    }
    return opened;
}

FilesystemPtr KeyStore::unwrap(const Entry& entry) const {
    const auto decrypt = [this](uint8_t schemeId, ByteView wrapped, ByteView key) {
        const auto* scheme = crypto.getScheme(schemeId);
        return scheme && !wrapped.empty() ? scheme->decryptKey(wrapped, key).value_or(Bytes{}) : Bytes{};
    };

    const auto& received = *entry.filesystem;
    const auto nodeKey = entry.kind == Entry::Kind::Unwrapped
                             ? entry.key
                             : decrypt(received.getCrypto(), received.getNodeKey(), entry.key);
    if (nodeKey.empty())
        return nullptr;

    auto filesystem = std::make_shared<FilesystemData>(received);
    filesystem->setNodeKey(nodeKey);
    filesystem->setFilesystemKey(decrypt(SchemeId::Default, received.getFilesystemKey(),
                                         entry.kind == Entry::Kind::OwnedByAccount ? entry.key : nodeKey));
    return filesystem;
}

void KeyStore::store(Opened opened, std::size_t expected, ChangeQueue::Turn turn,
                     std::function<void(bool)> done) {
    if (turn.isAbandoned()) {
        done(false);
    } else {
        put(opened.all);
        cache.storeFilesystems(std::move(opened.cached),
                               std::bind_front(done, opened.all.size() == expected));
    }
    turn.end();
}

void KeyStore::put(const CloudCache::Filesystems& filesystems) {
    auto changed = *ring;
    for (const auto& filesystem : filesystems)
        changed.filesystems[filesystem->getId()] = filesystem;
    setRing(std::move(changed));
}

void KeyStore::remove(FilesystemId id, std::function<void(bool)> done) {
    auto changed = *ring;
    changed.filesystems.erase(id);
    setRing(std::move(changed));
    cache.removeFilesystem(id, std::move(done));
}

void KeyStore::removeStartedBy(Handle node, std::function<void(bool)> done) {
    const auto first = ring->filesystems.lower_bound(filesystemStartedBy(node));
    if (first == ring->filesystems.end() || first->second->getRootHandle() != node)
        return done(false);
    remove(first->first, std::move(done));
}

void KeyStore::clearFilesystems() {
    auto changed = *ring;
    changed.filesystems.clear();
    setRing(std::move(changed));
}

} // namespace corvane
