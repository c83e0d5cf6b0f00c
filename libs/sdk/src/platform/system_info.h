#pragma once

#include <string>

namespace corvane {

/// The running operating system, as it names itself.
struct SystemInfo {
    std::string name;
    std::string version;
    std::string architecture;
};

SystemInfo getSystemInfo();

} // namespace corvane
