#include "event/back_off.h"

#include "http/http_module.h"

namespace corvane {

void BackOff::schedule(Task repeat) {
    const auto delay = failures == 0 ? std::chrono::milliseconds::zero() : backOffDelay(failures);
    ++failures;
    api.getMainLoop().removeTimer(timer);
    timer = api.getMainLoop().addTimer(delay, std::move(repeat));
}

void BackOff::reset() {
    failures = 0;
    api.getMainLoop().removeTimer(timer);
}

} // namespace corvane
