#pragma once

#include "corvane/log.h"

#include <source_location>
#include <string_view>

namespace corvane {

/// Returns `holds`, and logs the complaint if it is false, so that checks chain with `&&`.
inline bool checkArgument(bool holds, log::Level level, std::string_view complaint,
                          std::source_location place = std::source_location::current()) {
    if (!holds && log::isEnabled(level))
        log::write(level, {place.file_name(), static_cast<int>(place.line()), place.function_name()}, "{}",
                   complaint);
    return holds;
}

} // namespace corvane
