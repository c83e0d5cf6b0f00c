#pragma once

#include <bitset>
#include <stdexcept>
#include <string>
#include <string_view>

/// Reads schedules in order to describe them. The SDK, which runs them, has a grammar of its own.
namespace cron {

/// Bit i stands for the field's lowest value plus i; weekdays count from Sunday.
struct parsed_cron {
    std::bitset<60> second_bits;
    std::bitset<60> minute_bits;
    std::bitset<24> hour_bits;
    std::bitset<7> weekday_bits;
    std::bitset<31> month_day_bits;
    std::bitset<12> month_bits;
    std::string source_text;
};

struct bad_cronexpr : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Seconds, minutes, hours, day of month, month and day of week, between blanks. Throws `bad_cronexpr`.
parsed_cron parse_cron_text(std::string_view text);

/// The six sets in the order of an expression, between blanks, each with its highest bit first.
std::string to_bit_strings(const parsed_cron& schedule);

} // namespace cron
