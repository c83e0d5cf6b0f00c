#include "cloud/node_paths.h"

#include "data/mutable_node_data.h"

#include <algorithm>

namespace corvane {
namespace {

struct Prefix {
    NodeType root;
    std::string_view text;

    /// There are many of these, so a handle text follows.
    bool namesSpace() const { return root == NodeType::Secret || root == NodeType::SharedDrive; }
};

constexpr Prefix prefixes[] = {
    {NodeType::RubbishRoot, "//bin/"},  {NodeType::BackupRoot, "//bak/"},  {NodeType::RegisterRoot, "//reg/"},
    {NodeType::SharedRoot, "//shd/"},   {NodeType::ContactRoot, "//cnt/"}, {NodeType::Secret, "//sec/"},
    {NodeType::SharedDrive, "//shdd/"},
};

NodePtr findSpace(NodeType kind, std::string_view handleText, const RootNodes& roots) {
    if (handleText.empty())
        return nullptr;
    if (auto space = roots.getSpace(kind, handleFromText(handleText)))
        return space;
    // The drive that a link opens stands in for the cloud root.
    auto cloudRoot = roots.getFixed(NodeType::CloudRoot);
    return cloudRoot && cloudRoot->getType() == kind ? cloudRoot : nullptr;
}

RootedPath below(NodePtr root, std::string_view names) {
    if (!root)
        return {};
    return {std::move(root), std::string(names.substr(0, names.find_last_not_of('/') + 1))};
}

std::string formatRoot(const NodeData& root) {
    for (const auto& prefix : prefixes) {
        if (prefix.root == root.getType())
            return std::string(prefix.text) + (prefix.namesSpace() ? root.getHandleBase64() + '/' : "");
    }
    return "/";
}

} // namespace

RootedPath parsePath(std::string_view path, const RootNodes& roots) {
    if (path.starts_with('/') && !path.starts_with("//"))
        return below(roots.getFixed(NodeType::CloudRoot), path.substr(1));

    for (const auto& prefix : prefixes) {
        if (!path.starts_with(prefix.text))
            continue;
        path.remove_prefix(prefix.text.size());
        if (!prefix.namesSpace())
            return below(roots.getFixed(prefix.root), path);
        const auto handleText = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(handleText.size() + 1, path.size()));
        return below(findSpace(prefix.root, handleText, roots), path);
    }
    return {};
}

std::string formatPath(const NodeList& chain) {
    if (chain.empty() || !chain.back()->isRoot())
        return {};
    auto path = formatRoot(*chain.back());
    for (auto node = chain.rbegin() + 1; node != chain.rend(); ++node) {
        path += (*node)->getName();
        if (node + 1 != chain.rend())
            path += '/';
    }
    return path;
}

} // namespace corvane
