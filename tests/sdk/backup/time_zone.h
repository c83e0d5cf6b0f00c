#pragma once

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>

namespace corvane::test {

/// Clocks go forward at 02:00 on 31 March 2024, and back at 03:00 on 27 October.
inline constexpr const char* centralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

/// For the whole process: call it while no other thread runs.
inline void useTimeZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
}

/// "2024-05-01 12:00:00" in local time. Give a repeated time its offset: "2024-10-27 02:30:00 +0100".
inline int64_t at(const std::string& text) {
    std::tm fields{};
    if (strptime(text.c_str(), "%F %T %z", &fields)) {
        const int64_t offset = fields.tm_gmtoff;
        return timegm(&fields) - offset;
    }
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

} // namespace corvane::test
