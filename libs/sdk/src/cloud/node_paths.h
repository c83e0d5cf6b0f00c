#pragma once

#include "cloud/root_nodes.h"

namespace corvane {

/// A path text, taken apart.
struct RootedPath {
    NodePtr root;      ///< Null if the text is malformed or its root is not known.
    std::string names; ///< Without the slashes before and after them.
};

RootedPath parsePath(std::string_view path, const RootNodes& roots);

/// The text of a node, given with all its ancestors, root last; empty if that is no root.
std::string formatPath(const NodeList& chain);

} // namespace corvane
