#include "backup/cron.h"
#include "platform/local_time.h"

#include <algorithm>
#include <chrono>
#include <vector>

// The search runs on what a wall clock reads, where every day has 24 hours. Only the readings that the
// schedule allows are turned into instants.
namespace corvane {
namespace {

using namespace std::chrono;
using Reading = local_seconds;

constexpr int yearsSearched = 5;
constexpr sys_seconds endOfTime = sys_days{year{3001} / January / 1};

/// Longer than any offset and any change of it, shorter than the time between two changes.
constexpr days changeWindow{2};

enum Direction { Backwards = -1, Forwards = 1 };

seconds offsetAt(sys_seconds instant) {
    return seconds{getUtcOffset(instant.time_since_epoch().count())};
}

Reading readingOf(sys_seconds instant, seconds offset) {
    return Reading{instant.time_since_epoch() + offset};
}

sys_seconds instantOf(Reading reading, seconds offset) {
    return sys_seconds{reading.time_since_epoch() - offset};
}

year_month_day dateOf(Reading reading) {
    return year_month_day{floor<days>(reading)};
}

/// The offsets from UTC on both sides of a time. They differ near a change of the clocks.
struct Offsets {
    explicit Offsets(sys_seconds near)
        : before(offsetAt(near - changeWindow)), after(offsetAt(near + changeWindow)) {}

    seconds least() const { return std::min(before, after); }
    seconds greatest() const { return std::max(before, after); }

    seconds before;
    seconds after;
};

class Search {
public:
    Search(const CronSchedule& schedule, sys_seconds start, Direction direction)
        : schedule(schedule),
          start(start),
          direction(direction),
          startYear(dateOf(readingOf(start, offsetAt(start))).year()) {}

    /// Near a change of the clocks, readings and instants are not in one order: the search begins early
    /// enough and goes on long enough for either offset.
    std::optional<sys_seconds> run() const {
        const Offsets atStart(start);
        const Reading first = readingOf(start, direction == Forwards ? atStart.least() : atStart.greatest());

        std::optional<sys_seconds> nearest;
        for (auto reading = findAllowed(first); reading; reading = findAllowed(leave<seconds>(*reading))) {
            const Offsets offsets(instantOf(*reading, {}));
            for (const sys_seconds time : fireTimesOf(*reading, offsets)) {
                if (precedes(start, time) && (!nearest || precedes(time, *nearest)))
                    nearest = time;
            }
            const seconds soonest = direction == Forwards ? offsets.greatest() : offsets.least();
            if (nearest && !precedes(instantOf(*reading, soonest), *nearest))
                break;
        }
        return nearest;
    }

private:
    bool precedes(sys_seconds one, sys_seconds other) const {
        return direction == Forwards ? one < other : one > other;
    }

    /// The first reading outside the day, hour, minute or second of `reading`.
    template <class Unit>
    Reading leave(Reading reading) const {
        const Reading begin = floor<Unit>(reading);
        return direction == Forwards ? begin + Unit{1} : begin - 1s;
    }

    bool allows(year_month_day date) const {
        return schedule.months[unsigned{date.month()} - 1] && schedule.daysOfMonth[unsigned{date.day()}] &&
               schedule.daysOfWeek[weekday{local_days{date}}.c_encoding()];
    }

    /// The first allowed reading from `reading` on.
    std::optional<Reading> findAllowed(Reading reading) const {
        while ((dateOf(reading).year() - startYear).count() * direction < yearsSearched) {
            const hh_mm_ss time{reading - floor<days>(reading)};
            if (!allows(dateOf(reading)))
                reading = leave<days>(reading);
            else if (!schedule.hours[time.hours().count()])
                reading = leave<hours>(reading);
            else if (!schedule.minutes[time.minutes().count()])
                reading = leave<minutes>(reading);
            else if (!schedule.seconds[time.seconds().count()])
                reading = leave<seconds>(reading);
            else
                return reading;
        }
        return std::nullopt;
    }

    std::vector<sys_seconds> fireTimesOf(Reading reading, const Offsets& offsets) const {
        const sys_seconds byOldOffset = instantOf(reading, offsets.before);
        const sys_seconds byNewOffset = instantOf(reading, offsets.after);
        // Before the change, or skipped by it.
        if (offsetAt(byNewOffset) != offsets.after)
            return {byOldOffset};
        if (offsetAt(byOldOffset) != offsets.before)
            return {byNewOffset};
        if (schedule.hours.all())
            return {byOldOffset, byNewOffset};
        return {byOldOffset};
    }

    const CronSchedule& schedule;
    const sys_seconds start;
    const Direction direction;
    const year startYear;
};

bool isValid(sys_seconds instant) {
    return instant >= sys_seconds{} && instant < endOfTime;
}

int64_t findFireTime(const CronSchedule& schedule, int64_t instant, Direction direction) {
    const sys_seconds start{seconds{instant}};
    if (!isValid(start))
        return invalidInstant;
    refreshTimeZone();
    const auto found = Search(schedule, start, direction).run();
    return found && isValid(*found) ? found->time_since_epoch().count() : invalidInstant;
}

} // namespace

int64_t cronNextFireTime(const CronSchedule& schedule, int64_t instant) {
    return findFireTime(schedule, instant, Forwards);
}

int64_t cronPreviousFireTime(const CronSchedule& schedule, int64_t instant) {
    return findFireTime(schedule, instant, Backwards);
}

} // namespace corvane
