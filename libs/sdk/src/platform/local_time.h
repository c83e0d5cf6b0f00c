#pragma once

#include <cstdint>

namespace corvane {

/// Takes note of a time zone that has changed since the last call.
void refreshTimeZone();

/// The seconds by which local time is ahead of UTC at an instant in Unix seconds.
int64_t getUtcOffset(int64_t instant);

} // namespace corvane
