#pragma once

#include "support/client.h"

#include <fmt/format.h>

#include <set>

namespace corvane::test {

inline constexpr char listingSeparator = ';';

/// Every node that a client shows below its roots, as one line of text. Nothing if a folder cannot be listed.
inline std::optional<std::string> listCloud(Client& client) {
    const ActionPtr roots = client.call(&Corvane::getRootOfType9);
    if (roots->getError().isFailure())
        return std::nullopt;

    std::multiset<std::string> entries;
    std::set<Handle> seen;
    for (NodeList pending = *roots->getNodes(); !pending.empty();) {
        const NodePtr node = pending.back();
        pending.pop_back();
        if (!node) // A root that the account lacks.
            continue;
        entries.insert(fmt::format("{} in {}: {}, {} bytes, {}, status {}{}", node->getHandle(),
                                   node->getParentHandle(), node->getName(), node->getSize(),
                                   node->getFullHashBase64(), node->getStatus(), listingSeparator));
        if (node->isFile() || !seen.insert(node->getHandle()).second)
            continue;
        const ActionPtr children = client.call(&Corvane::getChildren, node->getHandle());
        if (children->getError().isFailure())
            return std::nullopt;
        const NodeListPtr nodes = children->getNodes();
        pending.insert(pending.end(), nodes->begin(), nodes->end());
    }

    std::string listing;
    for (const std::string& entry : entries)
        listing += entry;
    return listing;
}

} // namespace corvane::test
