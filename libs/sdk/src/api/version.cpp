#include "api/version.h"

#include "build_identity.h"
#include "platform/system_info.h"

#include <fmt/core.h>

namespace corvane {

std::string_view getBuildId() {
    return CORVANE_BUILD_ID;
}

std::string_view getBuildType() {
    return CORVANE_BUILD_TYPE;
}

std::string composeUserAgent(std::string_view client) {
    const SystemInfo system = getSystemInfo();
    return fmt::format("{}{}CorvaneSDK/{} ({}) {}/{} ({})", client, client.empty() ? "" : " ", sdkVersion,
                       getBuildId(), system.name, system.version, system.architecture);
}

} // namespace corvane
