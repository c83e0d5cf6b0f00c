#pragma once

#include <fmt/core.h>

/// The process's one log, written through spdlog's default logger. Safe on any thread.
namespace corvane::log {

enum class Level { Trace, Debug, Info, Warning, Error, Critical, Off };

struct Place {
    const char* file;
    int line;
    const char* function;
};

/// Whether a line would be written, or kept in the crash ring. Trace lines are never kept for the ring alone.
bool isEnabled(Level level);

void writeFormatted(Level level, Place place, fmt::string_view format, fmt::format_args arguments);

template <class... Arguments>
void write(Level level, Place place, fmt::format_string<const Arguments&...> format,
           const Arguments&... arguments) {
    writeFormatted(level, place, format, fmt::make_format_args(arguments...));
}

} // namespace corvane::log

/// The arguments are evaluated only if the level is enabled.
#define CORVANE_LOG(level, ...)                                                                              \
    (::corvane::log::isEnabled(level)                                                                        \
         ? ::corvane::log::write(level, {__FILE__, __LINE__, __func__}, __VA_ARGS__)                         \
         : void())

#define LOG_TRACE(...) CORVANE_LOG(::corvane::log::Level::Trace, __VA_ARGS__)
#define LOG_DEBUG(...) CORVANE_LOG(::corvane::log::Level::Debug, __VA_ARGS__)
#define LOG_INFO(...) CORVANE_LOG(::corvane::log::Level::Info, __VA_ARGS__)
#define LOG_WARN(...) CORVANE_LOG(::corvane::log::Level::Warning, __VA_ARGS__)
#define LOG_ERROR(...) CORVANE_LOG(::corvane::log::Level::Error, __VA_ARGS__)
#define LOG_CRITICAL(...) CORVANE_LOG(::corvane::log::Level::Critical, __VA_ARGS__)
