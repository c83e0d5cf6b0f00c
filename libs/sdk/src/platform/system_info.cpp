#include "platform/system_info.h"

#include <sys/utsname.h>

namespace corvane {

SystemInfo getSystemInfo() {
    utsname system{};
    if (uname(&system) != 0)
        return {.name = "Unknown", .version = "0.0.0", .architecture = "unknown"};
    return {.name = system.sysname, .version = system.release, .architecture = system.machine};
}

} // namespace corvane
