#pragma once

#include "core/commands.h"

namespace corvane::service {

void addLogCommands(Commands& commands);

} // namespace corvane::service
