#pragma once

#include "cloud/node_finder.h"

/// Lookups that visit many nodes. Each loops while memory can answer, and waits only for the cache, so the
/// callback may run before the call returns.
namespace corvane::walk {

/// Gives the node, its parent and so on, up to a root, to `last`, or to the last one that is known.
void ancestors(NodeFinder& finder, Handle node, Handle last, std::function<void(NodeList)> done);

/// Appends all below the node: each folder's children together, and of files only the current versions. Gives
/// null if a listing fails.
void descendants(NodeFinder& finder, Handle top, NodeListPtr nodes, NodeFinder::ListCallback done);

/// Gives all that lies exactly `depth` levels below the node, or null if the node cannot be listed.
void level(NodeFinder& finder, Handle top, int depth, NodeFinder::ListCallback done);

/// Follows names that are separated by slashes. Gives the last node reached, and the names not found.
void path(NodeFinder& finder, Handle from, std::string names, std::function<void(NodePtr, std::string)> done);

} // namespace corvane::walk
