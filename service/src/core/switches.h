#pragma once

#include "service/service.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <span>

namespace corvane::service {

/// What tests turn: the clock, the faults and the counts of arrivals. Safe on any thread.
class Switches {
public:
    std::int64_t now() const;
    void setTime(std::optional<std::int64_t> time);

    void failCommand(std::string_view identifier, int error, int times);
    void addFault(Fault fault);
    void forceFullReload(int times);
    void omitSignInEmail(int times);
    void clear();

    /// Each of these uses up one turn of its switch.
    std::optional<int> takeCommandError(std::string_view identifier);
    bool takeFullReload();
    bool takeSignInEmailOmission();
    /// Also counts the exchange and its commands, and sits out the fault's delay.
    std::optional<Fault> takeFault(std::string_view endpoint, std::span<const std::string_view> commands);

    /// While set, nothing is delayed.
    void setStopping(bool value);

    int count(std::string_view name) const;
    bool waitForCount(std::string_view name, int count) const;

private:
    struct CommandError {
        int error;
        int times;
    };

    int countLocked(std::string_view name) const;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::optional<std::int64_t> fixedTime;
    std::map<std::string, CommandError, std::less<>> commandErrors;
    std::vector<Fault> faults;
    int fullReloads = 0;
    int signInEmailOmissions = 0;
    int clearings = 0;
    bool stopping = false;
    std::map<std::string, int, std::less<>> counts;
};

} // namespace corvane::service
