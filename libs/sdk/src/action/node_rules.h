#pragma once

#include "corvane/types.h"

#include <functional>

// Rules that the actions of several families apply to nodes.
namespace corvane {

class Cloud;

/// Not empty, and without any of the characters \ / : * ? " < > |
bool isValidNodeName(std::string_view name);

/// Whether the node is a device, a backup or a snapshot, or lies in a snapshot. May answer at once.
void liesInBackups(Cloud& cloud, const NodeData& node, std::function<void(bool)> done);

} // namespace corvane
