#pragma once

#include "core/refusal.h"

#include <map>
#include <string>

namespace corvane::service {

/// Limits the guessing of passwords, PINs and codes. It is not in the database, where the refusal of a wrong
/// guess would undo its count.
class Throttle {
public:
    /// Refuses with `wrong` unless the guess at `secret` was right; after too many wrong ones, refuses all
    /// guesses for a while.
    void judge(const std::string& secret, std::int64_t now, bool right, Code wrong) {
        std::erase_if(failures, [&](const auto& entry) { return now >= entry.second.last + memorySeconds; });
        Failures& failed = failures[secret];
        require(failed.count < allowedFailures, Code::TooManyAttempts);
        failed = right ? Failures{} : Failures{failed.count + 1, now};
        require(right, wrong);
    }

private:
    static constexpr int allowedFailures = 5;
    static constexpr std::int64_t memorySeconds = 5 * 60;

    struct Failures {
        int count = 0;
        std::int64_t last = 0;
    };

    std::map<std::string, Failures> failures;
};

} // namespace corvane::service
