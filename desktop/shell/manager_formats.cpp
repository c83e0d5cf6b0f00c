#include "shell/manager.h"

#include <QDateTime>

#include <chrono>

QString Manager::formatSize(quint64 bytes) {
    constexpr std::pair<quint64, const char*> units[] = {
        {1ULL << 40, " TB"}, {1ULL << 30, " GB"}, {1ULL << 20, " MB"}, {1ULL << 10, " KB"}};
    for (const auto& [size, name] : units) {
        if (bytes >= size)
            return QString::number(static_cast<double>(bytes) / static_cast<double>(size), 'f', 2) + name;
    }
    return QString::number(bytes) + " Bytes";
}

QString Manager::formatDuration(quint64 seconds, int maxParts) {
    using std::chrono::days;
    using namespace std::chrono_literals;
    constexpr std::pair<std::chrono::seconds, const char*> units[] = {
        {days(365), QT_TR_N_NOOP("%n year(s)")}, {days(30), QT_TR_N_NOOP("%n month(s)")},
        {days(7), QT_TR_N_NOOP("%n week(s)")},   {days(1), QT_TR_N_NOOP("%n day(s)")},
        {1h, QT_TR_N_NOOP("%n hour(s)")},        {1min, QT_TR_N_NOOP("%n minute(s)")},
        {1s, QT_TR_N_NOOP("%n second(s)")}};

    QStringList parts;
    for (const auto& [length, text] : units) {
        const auto count = static_cast<int>(seconds / length.count());
        seconds %= length.count();
        if (count != 0 || length == 1s)
            parts << tr(text, nullptr, count);
    }
    return (maxParts > 0 ? parts.mid(0, maxParts) : parts).join(", ");
}

QString Manager::formatEpochSeconds(qint64 seconds, const QString& format) {
    return QDateTime::fromSecsSinceEpoch(seconds).toString(format);
}
