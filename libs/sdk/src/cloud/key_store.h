#pragma once

#include "cloud/change_queue.h"
#include "cloud/cloud_cache.h"
#include "cloud/key_ring.h"

namespace corvane {

class CryptoManager;

/// Keeps the session's key ring, and enters and removes its filesystems. The ring is replaced, never changed,
/// so work on the crypto loop takes the current one along.
class KeyStore {
public:
    /// A received filesystem and the way to its keys.
    struct Entry {
        enum class Kind {
            OwnedByAccount, ///< `key` wraps both of its keys.
            Wrapped,        ///< `key` wraps its node key, and that its filesystem key.
            Unwrapped,      ///< `key` is its node key.
        };

        FilesystemPtr filesystem;
        Kind kind;
        Bytes key;
    };

    KeyStore(CryptoManager& crypto, CloudCache& cache, ChangeQueue& queue)
        : crypto(crypto), cache(cache), queue(queue) {}

    const std::shared_ptr<const KeyRing>& getRing() const { return ring; }
    void setRing(KeyRing given) { ring = std::make_shared<const KeyRing>(std::move(given)); }

    /// How a filesystem from one of the service's lists is opened.
    Entry entryForListed(FilesystemPtr filesystem, bool hasAccount) const;
    /// Tells whether all were entered. Of two with one id, the later stays.
    void enter(std::vector<Entry> entries, std::function<void(bool)> done);

    // These take no turn of their own.

    /// Takes filesystems whose keys are plain.
    void put(const CloudCache::Filesystems& filesystems);
    void remove(FilesystemId id, std::function<void(bool)> done);
    /// False if no filesystem starts at the node.
    void removeStartedBy(Handle node, std::function<void(bool)> done);
    void clearFilesystems();

private:
    struct Opened {
        CloudCache::Filesystems all;
        CloudCache::Filesystems cached;
    };

    Opened open(const std::vector<Entry>& entries) const;
    FilesystemPtr unwrap(const Entry& entry) const;
    void store(Opened opened, std::size_t expected, ChangeQueue::Turn turn, std::function<void(bool)> done);

    CryptoManager& crypto;
    CloudCache& cache;
    ChangeQueue& queue;
    std::shared_ptr<const KeyRing> ring = std::make_shared<const KeyRing>();
};

} // namespace corvane
