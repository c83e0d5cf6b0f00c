#pragma once

#include <cstdint>

namespace corvane {

/// The process's resident memory in MiB, rounded down; 0 if the system does not tell.
std::uint64_t getCurrentMemoryUsage();
std::uint64_t getPeakMemoryUsage();

} // namespace corvane
