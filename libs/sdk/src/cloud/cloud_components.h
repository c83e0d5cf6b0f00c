#pragma once

#include "cloud/cloud.h"
#include "cloud/tree_changes.h"
#include "loop/loop.h"

namespace corvane {

/// What `Cloud` is made of, for the files that define it.
struct Cloud::Components {
    Components(CryptoManager& crypto, DatabaseModule* database, Loop& loop, std::string basePath)
        : crypto(crypto), loop(loop), cache(database, loop, std::move(basePath)) {}

    /// The components answer as soon as they can. This makes a caller's callback fit for them: it runs in a
    /// task of its own, and may be empty.
    template <class... Values>
    std::function<void(Values...)> later(std::function<void(Values...)> done) {
        return [&target = loop, done = std::move(done)](Values... values) {
            if (done)
                target.post([done, ... values = std::move(values)]() mutable { done(std::move(values)...); });
        };
    }

    /// Calls `work` with a `Cipher` that has the keys of this moment, on the crypto loop unless it is quick.
    template <class Cipher, class Work, class Done>
    void runCipher(Work work, Done done, bool quick = false);

    void forgetTree();
    void forgetSession();
    void restore(const CloudCache::Foundation& foundation);

    CryptoManager& crypto;
    Loop& loop;
    AccountState account;
    ChangeQueue queue;
    NodeTree tree;
    RootNodes roots;
    CloudCache cache;
    KeyStore keys{crypto, cache, queue};
    NodeFinder finder{tree, cache, queue};
    NodeWriter writer{tree, roots, cache, keys, account};
    TreeChanges changes{crypto, keys, roots, finder, writer, queue};
    bool cacheAvailable = false;
};

} // namespace corvane
