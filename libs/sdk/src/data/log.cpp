#include "corvane/log.h"

#include <spdlog/spdlog.h>

#include <iterator>

namespace corvane::log {
namespace {

spdlog::level::level_enum toSpdlog(Level level) {
    static_assert(static_cast<int>(Level::Off) == spdlog::level::off);
    return static_cast<spdlog::level::level_enum>(level);
}

} // namespace

bool isEnabled(Level level) {
    const spdlog::logger* logger = spdlog::default_logger_raw();
    return logger &&
           (logger->should_log(toSpdlog(level)) || (level != Level::Trace && logger->should_backtrace()));
}

void writeFormatted(Level level, Place place, fmt::string_view format, fmt::format_args arguments) {
    fmt::memory_buffer line;
    fmt::vformat_to(std::back_inserter(line), format, arguments);
    spdlog::default_logger_raw()->log({place.file, place.line, place.function}, toSpdlog(level),
                                      spdlog::string_view_t{line.data(), line.size()});
}

} // namespace corvane::log
