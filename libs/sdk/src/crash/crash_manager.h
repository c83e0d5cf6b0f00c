#pragma once

#include "corvane/types.h"

#include <functional>

namespace corvane {

/// Turns a fatal error anywhere in the process into a report for the log and for the client.
class CrashManager {
public:
    using Callback = std::function<void(std::string_view text, std::string_view message)>;

    /// Only the first call counts.
    static void enable(std::string applicationName, std::string applicationVersion, Callback callback);

    /// The account that reports name; 0 for none. Safe on any thread.
    static void setAccountHandle(Handle account);
};

} // namespace corvane
