#include "shell/cron_parser.h"
#include "shell/manager.h"

namespace {

QString monthName(int index) {
    const QStringList names{Manager::tr("January"), Manager::tr("February"), Manager::tr("March"),
                            Manager::tr("April"),   Manager::tr("May"),      Manager::tr("June"),
                            Manager::tr("July"),    Manager::tr("August"),   Manager::tr("September"),
                            Manager::tr("October"), Manager::tr("November"), Manager::tr("December")};
    return names.value(index);
}

QString weekdayName(int index) {
    const QStringList names{Manager::tr("Sunday"),    Manager::tr("Monday"),   Manager::tr("Tuesday"),
                            Manager::tr("Wednesday"), Manager::tr("Thursday"), Manager::tr("Friday"),
                            Manager::tr("Saturday")};
    return names.value(index);
}

QString countedFromZero(int index) {
    return QString::number(index);
}

QString countedFromOne(int index) {
    return QString::number(index + 1);
}

/// How one field is put into words.
struct Wording {
    QString single;
    QString whole;
    QString from;
    QString through;
    QString (*name)(int index);
};

/// For the fields after the seconds, of which nothing is said.
QList<Wording> wordings() {
    return {{Manager::tr("at minute "), Manager::tr("at every minute"),
             Manager::tr("at every minute from minute "), Manager::tr(" through minute "), countedFromZero},
            {Manager::tr("past hour "), Manager::tr("past every hour"),
             Manager::tr("past every hour from hour "), Manager::tr(" through hour "), countedFromZero},
            {Manager::tr("on day-of-month "), Manager::tr("on every day-of-month"),
             Manager::tr("on every day-of-month from "), Manager::tr(" through "), countedFromOne},
            {Manager::tr("in "), Manager::tr("in every month"),
             Manager::tr("in every month from the month of "), Manager::tr(" through the month of "),
             monthName},
            {Manager::tr("on "), Manager::tr("on every day-of-week"),
             Manager::tr("on every day-of-week from "), Manager::tr(" through "), weekdayName}};
}

QList<int> bitsToIndices(const QString& bits) {
    QList<int> indices;
    for (int index = 0; index < bits.size(); ++index) {
        if (bits[bits.size() - 1 - index] == '1')
            indices << index;
    }
    return indices;
}

/// The first and last index of each unbroken run.
QList<std::pair<int, int>> indicesToRanges(const QList<int>& indices) {
    QList<std::pair<int, int>> runs;
    for (const int index : indices) {
        if (!runs.isEmpty() && runs.last().second == index - 1)
            runs.last().second = index;
        else
            runs.emplaceBack(index, index);
    }
    return runs;
}

QStringList describeCronField(const QString& bits, const Wording& wording) {
    if (!bits.contains('0'))
        return {wording.whole};
    QStringList phrases;
    for (const auto& [first, last] : indicesToRanges(bitsToIndices(bits))) {
        phrases << (first == last
                        ? wording.single + wording.name(first)
                        : wording.from + wording.name(first) + wording.through + wording.name(last));
    }
    return phrases;
}

/// Users may leave out the seconds, and write Sunday as 7.
QString toParserDialect(const QString& expression) {
    constexpr qsizetype fieldsWithoutSeconds = 5;
    QStringList fields = expression.split(' ');
    fields.last().replace('7', '0');
    if (fields.size() == fieldsWithoutSeconds)
        fields.prepend("0");
    return fields.join(' ');
}

std::optional<cron::parsed_cron> readSchedule(const QString& expression) {
    try {
        return cron::parse_cron_text(toParserDialect(expression).toStdString());
    } catch (const cron::bad_cronexpr&) {
        return std::nullopt;
    }
}

} // namespace

bool Manager::isReadableCronExpr(const QString& cronExpr) {
    return readSchedule(cronExpr).has_value();
}

QString Manager::parseCronExpr(QString cronExpr) {
    const auto schedule = readSchedule(cronExpr);
    if (!schedule)
        return tr("Invalid cron expression");
    QStringList fields = toQString(cron::to_bit_strings(*schedule)).split(' ').mid(1);

    QStringList phrases;
    for (const Wording& wording : wordings())
        phrases << describeCronField(fields.takeFirst(), wording);
    return tr("Fires ") + phrases.join(", ") + '.';
}
