#include "backup/cron.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace corvane {
namespace {

constexpr size_t fieldCount = 6;
constexpr size_t longestText = 255;
constexpr int lateSunday = 7;

// A name stands for its position.
constexpr std::array<std::string_view, 7> dayNames{"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
constexpr std::array<std::string_view, 13> monthNames{"FOO", "JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                      "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

struct Field {
    int64_t minimum = 0;
    int64_t maximum = 0;
    std::span<const std::string_view> names{};
    bool takesQuestionMark = false;
};

constexpr Field secondOrMinute{.maximum = 59};
constexpr Field hour{.maximum = 23};
constexpr Field dayOfMonth{.minimum = 1, .maximum = 31, .takesQuestionMark = true};
constexpr Field month{.minimum = 1, .maximum = 12, .names = monthNames};
constexpr Field dayOfWeek{.maximum = lateSunday, .names = dayNames, .takesQuestionMark = true};

struct Range {
    int64_t first;
    int64_t last;
    int64_t step = 1;
};

struct SyntaxError {
    std::string_view message;
};

void require(bool condition, std::string_view message) {
    if (!condition)
        throw SyntaxError{message};
}

bool contains(std::string_view text, char character) {
    return text.find(character) != std::string_view::npos;
}

/// Leaves out white space and empty pieces.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator)
            pieces.emplace_back();
        else if (!contains(" \t\n\v\f\r", character))
            pieces.back() += character;
    }
    std::erase(pieces, std::string());
    return pieces;
}

std::string replaceNames(std::string text, std::span<const std::string_view> names) {
    std::ranges::transform(text, text.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    for (size_t number = 0; number < names.size(); ++number) {
        for (size_t at = text.find(names[number]); at != std::string::npos; at = text.find(names[number]))
            text.replace(at, names[number].size(), std::to_string(number));
    }
    return text;
}

/// Decimal, octal or hexadecimal, as in C.
int64_t readNumber(const std::string& text, std::string_view failure) {
    char* end = nullptr;
    const int64_t value = std::strtoll(text.c_str(), &end, 0);
    require(end == text.c_str() + text.size() && value >= 0 && value <= std::numeric_limits<int32_t>::max(),
            failure);
    return value;
}

Range readRange(const std::string& text, const Field& field) {
    Range range{field.minimum, field.maximum};
    if (contains(text, '-')) {
        const auto ends = split(text, '-');
        require(ends.size() == 2, "Specified range requires two fields");
        range.first = readNumber(ends.front(), "Unsigned integer parse error 2");
        range.last = readNumber(ends.back(), "Unsigned integer parse error 3");
    } else if (text != "*") {
        range.first = range.last = readNumber(text, "Unsigned integer parse error 1");
    }
    require(std::max(range.first, range.last) <= field.maximum, "Specified range exceeds maximum");
    require(std::min(range.first, range.last) >= field.minimum, "Specified range is less than minimum");
    require(range.first <= range.last, "Specified range start exceeds range end");
    return range;
}

Range readSteppedRange(const std::string& text, const Field& field) {
    const auto pieces = split(text, '/');
    require(pieces.size() == 2, "Incrementer must have two fields");
    Range range = readRange(pieces.front(), field);
    if (!contains(pieces.front(), '-'))
        range.last = field.maximum;
    range.step = readNumber(pieces.back(), "Unsigned integer parse error 4");
    require(range.step != 0, "Incrementer may not be zero");
    return range;
}

/// Bit n of the result allows the value n.
uint64_t readField(const std::string& text, const Field& field) {
    const auto items =
        split(field.takesQuestionMark && text == "?" ? "*" : replaceNames(text, field.names), ',');
    require(!items.empty(), "Comma split error");
    uint64_t allowed = 0;
    for (const std::string& item : items) {
        const Range range = contains(item, '/') ? readSteppedRange(item, field) : readRange(item, field);
        for (int64_t value = range.first; value <= range.last; value += range.step)
            allowed |= uint64_t{1} << value;
    }
    return allowed;
}

CronSchedule readSchedule(std::string_view expression) {
    const auto fields = split(expression, ' ');
    require(expression.size() <= longestText && fields.size() == fieldCount,
            "Invalid number of fields, expression must consist of 6 fields");
    auto text = fields.begin();
    CronSchedule schedule;
    schedule.seconds = readField(*text++, secondOrMinute);
    schedule.minutes = readField(*text++, secondOrMinute);
    schedule.hours = readField(*text++, hour);
    schedule.daysOfMonth = readField(*text++, dayOfMonth);
    schedule.months = readField(*text++, month) >> 1;
    const uint64_t weekdays = readField(*text, dayOfWeek);
    schedule.daysOfWeek = weekdays | weekdays >> lateSunday;
    return schedule;
}

} // namespace

std::optional<CronSchedule> cronParseExpression(std::string_view expression, std::string_view* error) {
    try {
        return readSchedule(expression);
    } catch (const SyntaxError& failure) {
        if (error)
            *error = failure.message;
        return std::nullopt;
    }
}

} // namespace corvane
