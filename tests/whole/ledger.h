#pragma once

#include "support/client.h"
#include "support/local_tree.h"
#include "whole/dice.h"

#include <set>

namespace corvane::test {

/// A file or a folder that can be made again from its seed.
struct Content {
    unsigned seed = 0;
    bool isFolder = false;

    /// What a folder holds once this content lies in it as `name`.
    LocalTree as(const std::string& name) const;
};

/// What the cloud owes for an upload or a backup that reported success.
struct Promise {
    /// The place of a node that was deleted.
    static constexpr Handle nowhere = 0;

    Handle node = 0;
    Content content;
    Handle place = nowhere; ///< By the last operation that reported success.

    /// Where operations would have put it that failed or were killed: the service may still carry those out.
    std::set<Handle> doubtfulPlaces;

    void noteMove(Handle target, bool succeeded);
    testing::AssertionResult isKeptFor(Client& witness) const;
};

/// The promises so far. Whoever works on a node takes its promise out meanwhile. Any thread may call.
class Ledger {
public:
    void put(Promise promise);
    /// One whose node has not been deleted, if there is any.
    std::optional<Promise> take(Dice& dice);
    std::vector<Promise> all() const;

private:
    mutable std::mutex mutex;
    std::vector<Promise> standing, deleted;
};

} // namespace corvane::test
