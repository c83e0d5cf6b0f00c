#include "platform/local_time.h"

#include <ctime>

namespace corvane {

void refreshTimeZone() {
    tzset();
}

int64_t getUtcOffset(int64_t instant) {
    const std::time_t time = instant;
    std::tm local{};
    return localtime_r(&time, &local) ? local.tm_gmtoff : 0;
}

} // namespace corvane
