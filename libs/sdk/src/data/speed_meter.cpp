#include "data/speed_meter.h"

#include <algorithm>

namespace corvane {

SpeedMeter::SpeedMeter(int seconds) : window(std::max(seconds, 1)) {}

void SpeedMeter::addBytes(std::uint64_t bytes, Clock::time_point now) {
    if (bytes == 0)
        return;
    const std::lock_guard lock(mutex);
    const Tenths tenth = advanceTo(now);
    if (buckets.empty() || buckets.back().time < tenth)
        buckets.push_back({tenth, 0});
    buckets.back().bytes += bytes;
    windowTotal += bytes;
}

std::uint64_t SpeedMeter::getSpeed(Clock::time_point now) {
    const std::lock_guard lock(mutex);
    advanceTo(now);
    return windowTotal / getWindowSeconds();
}

SpeedMeter::Tenths SpeedMeter::advanceTo(Clock::time_point now) {
    const auto tenth = std::chrono::floor<Tenths>(now.time_since_epoch());
    while (!buckets.empty() && tenth - buckets.front().time >= window) {
        windowTotal -= buckets.front().bytes;
        buckets.pop_front();
    }
    return tenth;
}

} // namespace corvane
