#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>

namespace corvane {

/// Bytes per second over a sliding window, counted in tenths of a second. Safe on any thread.
class SpeedMeter {
public:
    using Clock = std::chrono::steady_clock;

    /// A window below one second counts as one.
    explicit SpeedMeter(int seconds = 1);

    void addBytes(std::uint64_t bytes, Clock::time_point now = Clock::now());
    std::uint64_t getSpeed(Clock::time_point now = Clock::now());
    std::uint64_t getWindowSeconds() const { return window.count(); }

private:
    using Tenths = std::chrono::duration<std::int64_t, std::deci>;

    struct Bucket {
        Tenths time;
        std::uint64_t bytes;
    };

    /// Drops what has left the window; returns the current tenth.
    Tenths advanceTo(Clock::time_point now);

    const std::chrono::seconds window;
    std::mutex mutex;
    std::deque<Bucket> buckets;
    std::uint64_t windowTotal = 0;
};

} // namespace corvane
