#pragma once

#include "corvane/task_manager.h"
#include "corvane/types.h"

namespace corvane {

class Cloud;

/// Backups and snapshots carry the name of their device, in the cache alone. This gives them its new one.
/// Call it while a request is applied, so that no other change to them comes in between.
void spreadDeviceName(Cloud& cloud, const NodeData& device, Task done);

} // namespace corvane
