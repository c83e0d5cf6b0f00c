#include "cloud/cloud_components.h"

#include "corvane/log.h"
#include "data/mutable_node_data.h"

#include <utility>

namespace corvane {

Cloud::Cloud(CryptoManager* crypto, DatabaseModule* database, Loop* callbackLoop, std::string basePath)
    : components(std::make_unique<Components>(*crypto, database, *callbackLoop, std::move(basePath))) {}

Cloud::~Cloud() = default;

void Cloud::initialize(Bytes accountKey, Bytes fingerprintKey, Bytes linkRootKey, Bytes accountPrivateKey,
                       std::string_view session, Handle account, uint8_t cryptoScheme, Callback done) {
    components->forgetSession();
    components->keys.setRing({.accountKey = std::move(accountKey),
                              .fingerprintKey = std::move(fingerprintKey),
                              .linkRootKey = std::move(linkRootKey),
                              .accountPrivateKey = std::move(accountPrivateKey)});
    auto& fresh = components->account.edit();
    fresh.setHandle(account);
    fresh.setCrypto(cryptoScheme);

    components->cache.open(
        session, account, [this, done = components->later(std::move(done))](CloudCache::AccountPtr cached) {
            if (cached) {
                LOG_DEBUG("[cloud] Database cache available with state {}", cached->getStatus());
                components->account.set(std::move(cached));
                components->cacheAvailable = true;
            }
            LOG_INFO("[cloud] Initialization completed");
            done();
        });
}

bool Cloud::isInitialized() const {
    return components->cacheAvailable;
}

void Cloud::loadCache(FlagCallback done) {
    done = components->later(std::move(done));
    if (!std::exchange(components->cacheAvailable, false))
        return done(false);

    components->queue.add([this, done](ChangeQueue::Turn turn) {
        components->cache.loadFoundation(
            [this, turn, done](const std::optional<CloudCache::Foundation>& foundation) {
                const bool loaded = foundation && !turn.isAbandoned();
                if (loaded)
                    components->restore(*foundation);
                turn.end();
                done(loaded);
            });
    });
}

void Cloud::Components::restore(const CloudCache::Foundation& foundation) {
    keys.put(foundation.filesystems);
    for (const auto& node : foundation.parentless) {
        if (!node->isRoot()) {
            LOG_WARN("Non root node without parent id");
            continue;
        }
        writer.restoreRoot(node);
        if (node->getType() == NodeType::Secret)
            changes.closeSpace(NodeType::Secret, node->getHandle(), [] {});
    }
    LOG_DEBUG("Database load finished. Nodes: {}", tree.size());
    writer.purge();
}

void Cloud::beginTransaction() {
    components->cache.begin();
}

void Cloud::endTransaction(uint64_t status, Callback done) {
    if (status != getAccountStatus())
        components->account.edit().setStatus(static_cast<int64_t>(status));
    // In its turn, so that the status never vouches for a change that is yet to be written.
    components->queue.add([this, account = getAccountInfo(),
                           done = components->later(std::move(done))](ChangeQueue::Turn turn) {
        turn.isAbandoned() ? done() : components->cache.commit(account, done);
        turn.end();
    });
}

void Cloud::truncate(Callback done) {
    LOG_INFO("[cloud] Truncating cloud cache");
    components->forgetTree();
    components->cache.truncate(components->later(std::move(done)));
}

void Cloud::reset(Callback done) {
    LOG_INFO("[cloud] Resetting cloud cache");
    components->forgetSession();
    components->cache.close(components->later(std::move(done)));
}

void Cloud::remove(Callback done) {
    LOG_INFO("[cloud] Removing cloud cache");
    components->forgetSession();
    components->cache.remove(components->later(std::move(done)));
}

void Cloud::Components::forgetTree() {
    queue.abandonAll();
    tree.clear();
    roots.clear();
    keys.clearFilesystems();
    cacheAvailable = false;
}

void Cloud::Components::forgetSession() {
    forgetTree();
    keys.setRing({});
    account.clear();
}

std::shared_ptr<MutableAccountInfoData> Cloud::getAccountInfo() const {
    return components->account.get();
}

AccessLevel Cloud::getAccessLevel() const {
    return getAccountInfo()->getAccessLevel();
}

uint8_t Cloud::getCryptoScheme() const {
    return getAccountInfo()->getCrypto();
}

uint64_t Cloud::getAccountStatus() const {
    return static_cast<uint64_t>(getAccountInfo()->getStatus());
}

void Cloud::setAccountInfo(const MutableAccountInfoData& account) {
    auto copy = std::make_shared<MutableAccountInfoData>(account);
    copy->setStatus(getAccountInfo()->getStatus());
    components->account.set(std::move(copy));
}

void Cloud::setAccessLevel(AccessLevel level) {
    components->account.edit().setAccessLevel(level);
}

void Cloud::setCryptoScheme(uint8_t scheme) {
    components->account.edit().setCrypto(scheme);
}

} // namespace corvane
