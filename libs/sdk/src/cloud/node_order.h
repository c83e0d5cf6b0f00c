#pragma once

#include "cloud/cloud_types.h"
#include "corvane/sort_order.h"

namespace corvane {

/// Files come last in either direction, and handles decide between equal keys. An unknown order changes
/// nothing.
void sortNodes(NodeList& nodes, SortOrder order);

/// -1, 0 or 1. Ignores ASCII case and repeated spaces, and compares runs of digits as numbers, or as
/// fractions after a dot.
int compareNatural(std::string_view first, std::string_view second);

// Of siblings with one name, the current one is no file if possible, and then the newest.

NodesByName currentNodesByName(const NodeList& siblings);
/// Null for an empty name.
NodePtr currentNodeNamed(std::string_view name, const NodeList& siblings);

} // namespace corvane
