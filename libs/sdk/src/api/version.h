#pragma once

#include <string>
#include <string_view>

namespace corvane {

inline constexpr std::string_view sdkVersion = "2.2.0";

/// The short revision that the build was configured from; "00000000" if it is not known.
std::string_view getBuildId();
std::string_view getBuildType();

/// The client's own part, which may be empty, then the SDK's and the system's.
std::string composeUserAgent(std::string_view client);

} // namespace corvane
