#include "cloud/root_nodes.h"

#include "data/mutable_node_data.h"

namespace corvane {

void RootNodes::place(MutableNodePtr root, bool hasAccount) {
    using enum NodeType;
    const auto type = root->getType();
    if (type == Secret || (type == SharedDrive && hasAccount))
        spaces[root->getHandle()] = root;
    else
        fixed[type <= SharedRoot || type == ContactRoot ? type : CloudRoot] = std::move(root);
}

void RootNodes::clear() {
    fixed.clear();
    spaces.clear();
}

MutableNodePtr RootNodes::getFixed(NodeType type) const {
    const auto found = fixed.find(type);
    return found == fixed.end() ? nullptr : found->second;
}

NodeListPtr RootNodes::listFixed() const {
    using enum NodeType;
    auto roots = std::make_shared<NodeList>();
    for (const auto type : {CloudRoot, BackupRoot, RubbishRoot, RegisterRoot, SharedRoot})
        roots->push_back(getFixed(type));
    return roots;
}

NodePtr RootNodes::getSpace(NodeType kind, Handle handle) const {
    const auto found = spaces.find(handle);
    return found != spaces.end() && found->second->getType() == kind ? found->second : nullptr;
}

NodeListPtr RootNodes::listSpaces(NodeType kind) const {
    auto roots = std::make_shared<NodeList>();
    for (const auto& [handle, root] : spaces) {
        if (root->getType() == kind)
            roots->push_back(root);
    }
    return roots;
}

} // namespace corvane
