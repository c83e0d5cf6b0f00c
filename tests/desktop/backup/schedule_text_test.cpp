#include "desktop/support/private_desktop.h"
#include "desktop/support/window.h"
#include "shell/cron_parser.h"
#include "shell/manager.h"

namespace corvane::test {
namespace {

TEST(CronParser, SetsTheBitsOfListsRangesStepsAndNames) {
    const auto seconds = [](const std::string& field) {
        return cron::parse_cron_text(field + " * * * * *").second_bits.to_ullong();
    };
    EXPECT_EQ(seconds("5/20"), 1ULL << 5 | 1ULL << 25 | 1ULL << 45);
    EXPECT_EQ(seconds("10-39/15,010,+1"), 1ULL << 1 | 1ULL << 10 | 1ULL << 25);
    EXPECT_EQ(seconds("2/4294967295"), 1ULL << 2);

    const cron::parsed_cron schedule = cron::parse_cron_text("  0   0 3 15W jan,Mar mon-FRIDAY  ");
    EXPECT_EQ(schedule.hour_bits, 1U << 3);
    EXPECT_EQ(schedule.month_day_bits, 1U << 14);
    EXPECT_EQ(schedule.month_bits, 0b101U);
    EXPECT_EQ(schedule.weekday_bits, 0b0111110U);
}

TEST(CronParser, NamesTheFirstFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "Invalid empty cron expression"},
        {"0 0 3 * *", "cron expression must have six fields"},
        {"1, * * * 13 *", "Value cannot end with comma"},
        {"5/ * * * * *", "Incrementer must have two fields"},
        {"*/0 * * * * *", "Incrementer must be a positive value"},
        {"1-2-3 * * * * *", "Specified range requires two fields"},
        {"0 0 12 0 * 7", "Specified range exceeds maximum"},
        {"0 0 12 * NIL *", "Specified range is less than minimum"},
        {"0 0 22-2 * * *", "Specified range start exceeds range end"},
        {"0 0 12 * * MON,MON", "invalid stoul argument"},
        {"0 0 12 * ? *", "invalid stoul argument"},
        {"99999999999 * * * * *", "stoul argument out of range"}};
    for (const auto& [expression, message] : cases) {
        EXPECT_THAT([text = expression] { cron::parse_cron_text(text); },
                    testing::ThrowsMessage<cron::bad_cronexpr>(testing::StrEq(message)))
            << expression;
    }
}

TEST(ScheduleText, ReadsAsASentence) {
    const PrivateDesktop desktop;
    const Window window(Deployment{});
    Manager manager;
    const std::pair<QString, QString> cases[] = {
        {"*/10 * * ? * ?", "Fires at every minute, past every hour, on every day-of-month, in every month, "
                           "on every day-of-week."},
        {"0 0 9-17 1,15 * 7", "Fires at minute 0, past every hour from hour 9 through hour 17, on "
                              "day-of-month 1, on day-of-month 15, in every month, on Sunday."},
        {"5,6 2 29-31 JAN-MAR,12 1-5",
         "Fires at every minute from minute 5 through minute 6, past hour 2, on every day-of-month from 29 "
         "through 31, in every month from the month of January through the month of March, in December, on "
         "every day-of-week from Monday through Friday."},
        {"", "Invalid cron expression"},
        {"0  0 * * *", "Invalid cron expression"},
        {"0 0 * * 1-7", "Invalid cron expression"}};
    for (const auto& [expression, sentence] : cases)
        EXPECT_EQ(manager.parseCronExpr(expression), sentence);

    QTranslator spanish;
    ASSERT_TRUE(spanish.load(":/i18n/Backup_es_ES.qm"));
    QCoreApplication::installTranslator(&spanish);
    EXPECT_EQ(manager.parseCronExpr("0 30 2 * * *"),
              "Inicia en el minuto 30, cada hora 2, cada día, cada mes, cada día de la semana.");
}

} // namespace
} // namespace corvane::test
