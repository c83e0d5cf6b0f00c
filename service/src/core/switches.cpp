#include "core/switches.h"

#include <algorithm>

namespace corvane::service {
namespace {

constexpr std::chrono::minutes longestWait{1};

bool takeTurn(int& turns) {
    if (turns <= 0)
        return false;
    if (turns != always)
        --turns;
    return true;
}

} // namespace

std::int64_t Switches::now() const {
    const std::scoped_lock lock(mutex);
    return fixedTime.value_or(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
}

void Switches::setTime(std::optional<std::int64_t> time) {
    const std::scoped_lock lock(mutex);
    fixedTime = time;
}

void Switches::failCommand(std::string_view identifier, int error, int times) {
    const std::scoped_lock lock(mutex);
    commandErrors[std::string(identifier)] = {error, times};
}

void Switches::addFault(Fault fault) {
    const std::scoped_lock lock(mutex);
    faults.push_back(std::move(fault));
}

void Switches::forceFullReload(int times) {
    const std::scoped_lock lock(mutex);
    fullReloads = times;
}

void Switches::omitSignInEmail(int times) {
    const std::scoped_lock lock(mutex);
    signInEmailOmissions = times;
}

void Switches::clear() {
    const std::scoped_lock lock(mutex);
    commandErrors.clear();
    faults.clear();
    fullReloads = 0;
    signInEmailOmissions = 0;
    ++clearings;
    changed.notify_all();
}

std::optional<int> Switches::takeCommandError(std::string_view identifier) {
    const std::scoped_lock lock(mutex);
    const auto found = commandErrors.find(identifier);
    if (found == commandErrors.end() || !takeTurn(found->second.times))
        return std::nullopt;
    return found->second.error;
}

bool Switches::takeFullReload() {
    const std::scoped_lock lock(mutex);
    return takeTurn(fullReloads);
}

bool Switches::takeSignInEmailOmission() {
    const std::scoped_lock lock(mutex);
    return takeTurn(signInEmailOmissions);
}

std::optional<Fault> Switches::takeFault(std::string_view endpoint,
                                         std::span<const std::string_view> commands) {
    std::unique_lock lock(mutex);
    ++counts[std::string(endpoint)];
    for (const std::string_view command : commands)
        ++counts[std::string(command)];
    changed.notify_all();

    const auto strikes = [&](Fault& fault) {
        return fault.endpoint == endpoint &&
               (fault.command.empty() || std::ranges::count(commands, fault.command)) &&
               !takeTurn(fault.skip) && takeTurn(fault.times);
    };
    const auto found = std::ranges::find_if(faults, strikes);
    if (found == faults.end())
        return std::nullopt;
    const Fault fault = *found;
    changed.wait_for(lock, fault.delay,
                     [this, before = clearings] { return stopping || clearings != before; });
    return fault;
}

void Switches::setStopping(bool value) {
    const std::scoped_lock lock(mutex);
    stopping = value;
    changed.notify_all();
}

int Switches::count(std::string_view name) const {
    const std::scoped_lock lock(mutex);
    return countLocked(name);
}

bool Switches::waitForCount(std::string_view name, int count) const {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, longestWait, [&] { return countLocked(name) >= count; });
}

int Switches::countLocked(std::string_view name) const {
    const auto found = counts.find(name);
    return found == counts.end() ? 0 : found->second;
}

} // namespace corvane::service
