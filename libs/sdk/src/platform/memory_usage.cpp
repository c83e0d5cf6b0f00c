#include "platform/memory_usage.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace corvane {
namespace {

std::uint64_t readStatusFigure(std::string_view label) {
    constexpr std::uint64_t kibPerMib = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(label))
            return std::strtoull(line.c_str() + label.size(), nullptr, 10) / kibPerMib;
    }
    return 0;
}

} // namespace

std::uint64_t getCurrentMemoryUsage() {
    return readStatusFigure("VmRSS:");
}

std::uint64_t getPeakMemoryUsage() {
    return readStatusFigure("VmHWM:");
}

} // namespace corvane
