#pragma once

#include <cstdint>
#include <string>

namespace corvane::test {

/// The six digits that an authenticator enrolled from `url` shows at `time`, in seconds since the epoch.
std::string authenticatorCode(const std::string& url, std::int64_t time);

} // namespace corvane::test
