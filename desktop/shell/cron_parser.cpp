#include "shell/cron_parser.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <span>
#include <sstream>
#include <vector>

namespace cron {
namespace {

// A name's place is its number.
constexpr std::string_view WEEKDAY_NAMES[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
constexpr std::string_view MONTH_NAMES[] = {"NIL", "JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                            "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

struct Range {
    std::uint32_t first;
    std::uint32_t last;
};

/// Keeps empty pieces, except one at the very end.
std::vector<std::string> split_text(const std::string& text, char delimiter) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, delimiter);)
        pieces.push_back(piece);
    return pieces;
}

std::string upper_text(std::string text) {
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z')
            letter = static_cast<char>(letter - 'a' + 'A');
    }
    return text;
}

/// Only the first occurrence of each name.
std::string replace_names(std::string text, std::span<const std::string_view> names) {
    for (std::size_t number = 0; number < names.size(); ++number) {
        if (const auto place = text.find(names[number]); place != std::string::npos)
            text.replace(place, names[number].size(), std::to_string(number));
    }
    return text;
}

/// As `strtoul` would with 32 bits: white space and a sign may lead, and anything may follow.
std::uint32_t parse_number(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);

    std::uint32_t number = 0;
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), number).ec;
    if (error == std::errc::result_out_of_range)
        throw bad_cronexpr("stoul argument out of range");
    if (error != std::errc())
        throw bad_cronexpr("invalid stoul argument");
    return negative ? 0 - number : number;
}

bool holds(std::string_view text, char character) {
    return text.find(character) != std::string_view::npos;
}

Range parse_range(const std::string& text, Range bounds) {
    if (text == "*")
        return bounds;

    const auto ends = holds(text, '-') ? split_text(text, '-') : std::vector{text, text};
    if (ends.size() != 2)
        throw bad_cronexpr("Specified range requires two fields");
    const Range range{parse_number(ends[0]), parse_number(ends[1])};
    if (std::max(range.first, range.last) > bounds.last)
        throw bad_cronexpr("Specified range exceeds maximum");
    if (std::min(range.first, range.last) < bounds.first)
        throw bad_cronexpr("Specified range is less than minimum");
    if (range.first > range.last)
        throw bad_cronexpr("Specified range start exceeds range end");
    return range;
}

/// One piece of a list: a range, and the step through it.
std::pair<Range, std::uint32_t> parse_piece(const std::string& text, Range bounds) {
    if (!holds(text, '/'))
        return {parse_range(text, bounds), 1};

    const auto parts = split_text(text, '/');
    if (parts.size() != 2)
        throw bad_cronexpr("Incrementer must have two fields");
    Range range = parse_range(parts[0], bounds);
    if (!holds(parts[0], '-'))
        range.last = bounds.last;
    const std::uint32_t step = parse_number(parts[1]);
    if (step == 0)
        throw bad_cronexpr("Incrementer must be a positive value");
    return {range, step};
}

template <std::size_t Width>
void parse_field_list(const std::string& text, std::bitset<Width>& bits, std::uint32_t lowest) {
    if (text.ends_with(','))
        throw bad_cronexpr("Value cannot end with comma");
    for (const std::string& piece : split_text(text, ',')) {
        const auto [range, step] = parse_piece(piece, {lowest, lowest + std::uint32_t{Width} - 1});
        // Wider than the step, so that the sum cannot wrap around.
        for (std::uint64_t value = range.first; value <= range.last; value += step)
            bits.set(value - lowest);
    }
}

std::string any_for_question_mark(const std::string& text) {
    return text == "?" ? "*" : text;
}

} // namespace

parsed_cron parse_cron_text(std::string_view text) {
    enum Field { Second, Minute, Hour, MonthDay, Month, Weekday, FieldCount };

    if (text.empty())
        throw bad_cronexpr("Invalid empty cron expression");
    parsed_cron schedule{.source_text = std::string(text)};
    auto fields = split_text(upper_text(schedule.source_text), ' ');
    std::erase(fields, "");
    if (fields.size() != FieldCount)
        throw bad_cronexpr("cron expression must have six fields");

    parse_field_list(fields[Second], schedule.second_bits, 0);
    parse_field_list(fields[Minute], schedule.minute_bits, 0);
    parse_field_list(fields[Hour], schedule.hour_bits, 0);
    parse_field_list(any_for_question_mark(replace_names(fields[Weekday], WEEKDAY_NAMES)),
                     schedule.weekday_bits, 0);
    parse_field_list(any_for_question_mark(fields[MonthDay]), schedule.month_day_bits, 1);
    parse_field_list(replace_names(fields[Month], MONTH_NAMES), schedule.month_bits, 1);
    return schedule;
}

std::string to_bit_strings(const parsed_cron& schedule) {
    std::ostringstream text;
    text << schedule.second_bits << ' ' << schedule.minute_bits << ' ' << schedule.hour_bits << ' '
         << schedule.month_day_bits << ' ' << schedule.month_bits << ' ' << schedule.weekday_bits;
    return text.str();
}

} // namespace cron
