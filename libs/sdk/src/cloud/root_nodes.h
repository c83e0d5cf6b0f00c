#pragma once

#include "cloud/cloud_types.h"

#include <map>

namespace corvane {

/// Where each tree starts: the six fixed roots, the open secret spaces and the shared drives.
class RootNodes {
public:
    /// Without an account, that is in a link session, a shared drive stands in for the cloud root. So does
    /// any folder, record or share without a parent.
    void place(MutableNodePtr root, bool hasAccount);
    void clear();

    MutableNodePtr getFixed(NodeType type) const;
    /// By type, from the cloud root to the shared root.
    NodeListPtr listFixed() const;

    // `kind` is `NodeType::Secret` or `NodeType::SharedDrive`.
    NodePtr getSpace(NodeType kind, Handle handle) const;
    NodeListPtr listSpaces(NodeType kind) const;
    void removeSpace(Handle handle) { spaces.erase(handle); }

private:
    std::map<NodeType, MutableNodePtr> fixed;
    std::map<Handle, NodePtr> spaces;
};

} // namespace corvane
