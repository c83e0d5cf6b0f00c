#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string_view>

// Six-field cron expressions in local time. Instants are Unix seconds. Any thread may call.
namespace corvane {

/// Stands for "no such time".
inline constexpr int64_t invalidInstant = -1;

/// The values that each field allows. A day must be allowed by both of its fields.
struct CronSchedule {
    std::bitset<60> seconds;
    std::bitset<60> minutes;
    std::bitset<24> hours;
    std::bitset<7> daysOfWeek;   ///< Sunday is 0.
    std::bitset<32> daysOfMonth; ///< From 1.
    std::bitset<12> months;      ///< January is 0.

    bool operator==(const CronSchedule&) const = default;
};

/// Reads "second minute hour day month weekday". If that fails, `error` gets a constant text with the reason.
std::optional<CronSchedule> cronParseExpression(std::string_view expression,
                                                std::string_view* error = nullptr);

/// The nearest fire time after or before `instant`; invalid if it is five or more calendar years away.
///
/// A time that the clocks skip fires as much later as they went forward. A time that they repeat fires once,
/// unless the schedule allows every hour.
int64_t cronNextFireTime(const CronSchedule& schedule, int64_t instant);
int64_t cronPreviousFireTime(const CronSchedule& schedule, int64_t instant);

} // namespace corvane
