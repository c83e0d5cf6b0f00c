#include "backup/cron.h"
#include "time_zone.h"

#include <gmock/gmock.h>

namespace corvane::test {
namespace {

CronSchedule parse(std::string_view expression) {
    return cronParseExpression(expression).value();
}

struct Series {
    const char* expression;
    const char* from;
    std::vector<const char*> fireTimes;
};

/// The times must follow each other without a gap, in both directions.
void expectSeries(const std::vector<Series>& table) {
    for (const auto& [expression, from, fireTimes] : table) {
        SCOPED_TRACE(expression);
        const CronSchedule schedule = parse(expression);
        const char* previous = from;
        for (const char* time : fireTimes) {
            EXPECT_EQ(cronNextFireTime(schedule, at(previous)), at(time)) << "after " << previous;
            EXPECT_EQ(cronPreviousFireTime(schedule, at(time) + 1), at(time)) << time;
            if (previous != from) {
                EXPECT_EQ(cronPreviousFireTime(schedule, at(time)), at(previous)) << "before " << time;
            }
            previous = time;
        }
    }
}

TEST(CronParser, SetsTheBitOfEachValue) {
    const CronSchedule schedule = parse("0,59 1-3 23 1,31 1,12 1,6");
    EXPECT_EQ(schedule.seconds, 1ULL | 1ULL << 59);
    EXPECT_EQ(schedule.minutes, 0b1110);
    EXPECT_EQ(schedule.hours, 1U << 23);
    EXPECT_EQ(schedule.daysOfMonth, 2U | 1U << 31);
    EXPECT_EQ(schedule.months, 1U | 1U << 11);
    EXPECT_EQ(schedule.daysOfWeek, 0b1000010);
}

TEST(CronParser, ReadsEverySpelling) {
    const std::pair<const char*, const char*> sameMeaning[] = {
        {"*/15 5/20 2-10/4 * * *", "0,15,30,45 5,25,45 2,6,10 1-31 1-12 0-6"},
        {"0 0 0 ? */3 ?", "0 0 0 * 1,4,7,10 *"},
        {"0 0 0 * jan-Mar,DEC mon-FRI", "0 0 0 * 1,2,3,12 1,2,3,4,5"},
        {"0 0 0 * * 7", "0 0 0 * * sun"},
        {"0 0 0 * * 1/2", "0 0 0 * * 0,1,3,5"},
        {"010 0x10 +7 * * *", "8 16 7 * * *"},
        {"  1\t5   0,,1, 1--5 * * * ", "15 0,1 1-5 * * *"},
        {"59/2147483647 0 0 * * *", "59 0 0 * * *"},
    };
    for (const auto& [one, other] : sameMeaning)
        EXPECT_TRUE(parse(one) == parse(other)) << one;
}

TEST(CronParser, NamesWhatIsWrong) {
    const char* fieldCount = "Invalid number of fields, expression must consist of 6 fields";
    const std::string longest = std::string("0 0 0 * * *").append(244, ' ');
    EXPECT_TRUE(cronParseExpression(longest));
    const std::pair<std::string, const char*> refused[] = {
        {"", fieldCount},
        {"0 0 * * *", fieldCount},
        {"0 0 0 * * * 2024", fieldCount},
        {longest + ' ', fieldCount},
        {", 0 0 * * *", "Comma split error"},
        {"1/2/3 0 0 * * *", "Incrementer must have two fields"},
        {"*/0 0 0 * * *", "Incrementer may not be zero"},
        {"*/-1 0 0 * * *", "Unsigned integer parse error 4"},
        {"0 0 1-2-3 * * *", "Specified range requires two fields"},
        {"0 0 08 * * *", "Unsigned integer parse error 1"},
        {"0 0 4294967296 * * *", "Unsigned integer parse error 1"},
        {"0 0 0 L * *", "Unsigned integer parse error 1"},
        {"0 0 0 * ? *", "Unsigned integer parse error 1"},
        {"0 0 0 * * MONDAY", "Unsigned integer parse error 1"},
        {"x-1 0 0 * * *", "Unsigned integer parse error 2"},
        {"1-x 0 0 * * *", "Unsigned integer parse error 3"},
        {"60 0 0 * * *", "Specified range exceeds maximum"},
        {"0 0 0 * * 8", "Specified range exceeds maximum"},
        {"0 0 0 0 * *", "Specified range is less than minimum"},
        {"0 0 0 * FOO *", "Specified range is less than minimum"},
        {"0 0 5-1 * * *", "Specified range start exceeds range end"},
    };
    for (const auto& [expression, message] : refused) {
        std::string_view error;
        EXPECT_FALSE(cronParseExpression(expression, &error)) << expression;
        EXPECT_EQ(error, message) << expression;
    }
}

TEST(CronSearch, CrossesMonthEndsAndLeapYears) {
    useTimeZone(centralEurope);
    expectSeries({
        {"0 0 12 * * ?", "2024-12-31 11:59:59", {"2024-12-31 12:00:00", "2025-01-01 12:00:00"}},
        {"0 0 0 13 * FRI", "2024-01-01 00:00:00", {"2024-09-13 00:00:00", "2024-12-13 00:00:00"}},
        {"0 30 10 * * MON", "2024-05-14 09:00:00", {"2024-05-20 10:30:00", "2024-05-27 10:30:00"}},
        {"59 59 23 31 * *", "2024-01-01 00:00:00", {"2024-01-31 23:59:59", "2024-03-31 23:59:59"}},
        {"0 0 0 29 2 *", "2023-03-01 00:00:00", {"2024-02-29 00:00:00", "2028-02-29 00:00:00"}},
        {"0 0 0 29 * *", "2100-01-01 00:00:00", {"2100-01-29 00:00:00", "2100-03-29 00:00:00"}},
        {"0 0 12 * 6 *", "2024-05-31 08:00:00", {"2024-06-01 12:00:00", "2024-06-02 12:00:00"}},
        {"0 0 12 1 * MON", "2024-01-01 12:00:00", {"2024-04-01 12:00:00", "2024-07-01 12:00:00"}},
        {"0,30 5 * * * *",
         "2024-05-01 12:00:10",
         {"2024-05-01 12:05:00", "2024-05-01 12:05:30", "2024-05-01 13:05:00"}},
    });
}

TEST(CronSearch, NeitherLosesNorDoublesARunWhenTheClocksChange) {
    useTimeZone(centralEurope);
    expectSeries({
        {"0 0 12 * * *", "2024-03-30 00:00:00", {"2024-03-30 12:00:00", "2024-03-31 12:00:00"}},
        {"0 30 2 * * *",
         "2024-03-30 00:00:00",
         {"2024-03-30 02:30:00", "2024-03-31 03:30:00", "2024-04-01 02:30:00"}},
        {"0 10,40 2,3 * * *",
         "2024-03-31 00:00:00",
         {"2024-03-31 03:10:00", "2024-03-31 03:40:00", "2024-04-01 02:10:00"}},
        {"* * * * * *",
         "2024-03-31 01:59:58",
         {"2024-03-31 01:59:59", "2024-03-31 03:00:00", "2024-03-31 03:00:01"}},
        {"0 30 2 * * *", "2024-10-27 00:00:00", {"2024-10-27 02:30:00 +0200", "2024-10-28 02:30:00"}},
        {"0 30 2 * * *", "2024-10-27 02:10:00 +0100", {"2024-10-28 02:30:00"}},
        {"0 0,30 * * * *",
         "2024-10-27 01:45:00",
         {"2024-10-27 02:00:00 +0200", "2024-10-27 02:30:00 +0200", "2024-10-27 02:00:00 +0100",
          "2024-10-27 02:30:00 +0100", "2024-10-27 03:00:00"}},
    });

    useTimeZone("<-04>4<-03>,M9.1.6/24,M4.1.6/24"); // Here midnight itself is skipped.
    expectSeries({{"0 0 0 * * *",
                   "2024-09-06 12:00:00",
                   {"2024-09-07 00:00:00", "2024-09-08 01:00:00", "2024-09-09 00:00:00"}}});
}

TEST(CronSearch, GivesUp) {
    useTimeZone(centralEurope);
    EXPECT_EQ(cronNextFireTime(parse("0 0 0 29 2 *"), at("2097-03-01 00:00:00")), invalidInstant);
    EXPECT_EQ(cronPreviousFireTime(parse("0 0 0 29 2 *"), at("2103-03-01 00:00:00")), invalidInstant);
    EXPECT_EQ(cronNextFireTime(parse("0 0 0 31 2 *"), at("2024-01-01 00:00:00")), invalidInstant);
    for (const int64_t instant : {invalidInstant, std::numeric_limits<int64_t>::max()}) {
        EXPECT_EQ(cronNextFireTime(parse("* * * * * *"), instant), invalidInstant);
        EXPECT_EQ(cronPreviousFireTime(parse("* * * * * *"), instant), invalidInstant);
    }
}

} // namespace
} // namespace corvane::test
