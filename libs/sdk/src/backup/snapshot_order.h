#pragma once

#include "corvane/node_data.h"

namespace corvane {

/// By the service's clock. Within one second, the later handle is the newer one.
inline bool isNewerSnapshot(const NodePtr& one, const NodePtr& other) {
    return std::pair(one->getCreationTime(), one->getHandle()) >
           std::pair(other->getCreationTime(), other->getHandle());
}

} // namespace corvane
