#include "crash/crash_manager.h"

#include "corvane/log.h"
#include "crash/crash_report.h"
#include "platform/system_info.h"

#include <spdlog/spdlog.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <semaphore>
#include <thread>

namespace corvane {
namespace {

constexpr std::chrono::seconds longestWaitForLog{5};

/// All that a crash needs, set aside beforehand.
struct Reserve {
    ProgramIdentity program;
    CrashManager::Callback callback;
    CrashReport report;
    std::binary_semaphore composed{0};
    std::binary_semaphore logged{0};
};

/// Never freed: a crash can come after the last destructor.
std::atomic<Reserve*> reserve;
std::atomic<Handle> accountHandle;

/// On a thread of its own, because the failed thread may hold the lock of the log or of the heap. The report
/// then reaches the client all the same.
void logWhenComposed(Reserve& crash) {
    crash.composed.acquire();
    LOG_CRITICAL("Crash detected. Report:\n{}", crash.report.getText());
    spdlog::default_logger_raw()->flush();
    crash.logged.release();
}

void onFatalError(const FatalError& error) {
    Reserve& crash = *reserve;
    crash.report.compose(crash.program, accountHandle, error);
    crash.composed.release();
    crash.logged.try_acquire_for(longestWaitForLog);
    if (!crash.callback)
        std::_Exit(EXIT_FAILURE);
    crash.callback(crash.report.getText(), crash.report.getMessage());
}

} // namespace

void CrashManager::enable(std::string applicationName, std::string applicationVersion, Callback callback) {
    static std::once_flag once;
    std::call_once(once, [&] {
        const SystemInfo system = getSystemInfo();
        reserve = new Reserve{
            {system.name + ' ' + system.version, std::move(applicationName), std::move(applicationVersion)},
            std::move(callback)};
        std::thread(logWhenComposed, std::ref(*reserve)).detach();
        catchFatalErrors(onFatalError);
    });
}

void CrashManager::setAccountHandle(Handle account) {
    accountHandle = account;
}

} // namespace corvane
