#include "platform/fatal_signals.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csetjmp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>
#include <new>
#include <ucontext.h>
#include <unistd.h>

namespace corvane {
namespace {

constexpr std::array fatalSignals{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP};
constexpr std::size_t handlerStackSize = 256 << 10;
constexpr unsigned secondsUntilKilled = 30;

std::atomic<FatalErrorHandler> installedHandler;
std::atomic<const char*> recordedText = "";
std::atomic<pid_t> failedThread;

// Only the failed thread uses these.
std::array<void*, FatalError::mostFrames> returnAddresses;
std::array<CodeAddress, FatalError::mostFrames> frames;
sigjmp_buf afterWalk;
volatile std::sig_atomic_t isWalking = false;

// The register holds the address at which the program failed.
// NOLINTBEGIN(performance-no-int-to-ptr)
void* programCounter(const ucontext_t& context) {
#if defined(__aarch64__)
    return reinterpret_cast<void*>(context.uc_mcontext.pc);
#else
    return reinterpret_cast<void*>(context.uc_mcontext.gregs[REG_RIP]);
#endif
}
// NOLINTEND(performance-no-int-to-ptr)

CodeAddress locate(void* address) {
    const auto absolute = reinterpret_cast<std::uintptr_t>(address);
    Dl_info info;
    link_map* module = nullptr;
    if (!dladdr1(address, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP))
        return {absolute};
    const std::string_view path = info.dli_fname;
    return {absolute, path.substr(path.rfind('/') + 1), absolute - module->l_addr,
            info.dli_sname ? info.dli_sname : ""};
}

/// Walking a damaged stack can fault; what was found until then is kept.
bool collectReturnAddresses() {
    if (sigsetjmp(afterWalk, 1) != 0)
        return false;
    isWalking = true;
    backtrace(returnAddresses.data(), FatalError::mostFrames);
    isWalking = false;
    return true;
}

void walkStack(void* failedAt, FatalError& error) {
    const bool wasWalked = collectReturnAddresses();
    const auto end = std::ranges::find(returnAddresses, nullptr);
    const auto first =
        std::find(returnAddresses.begin(), end, failedAt); // What comes before is this handler.
    frames[0] = locate(failedAt);
    error.stack = {frames.begin(),
                   first == end ? frames.begin() + 1 : std::transform(first, end, frames.begin(), locate)};
    error.isStackComplete = wasWalked && first != end;
}

void restoreDefault(int signal) {
    std::signal(signal, SIG_DFL);
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, signal);
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
}

[[noreturn]] void dieOf(int signal) {
    restoreDefault(signal);
    raise(signal);
    _exit(EXIT_FAILURE);
}

[[noreturn]] void onFurtherFault(int signal) {
    // Another thread must not end the process before the first has made its report.
    while (failedThread != gettid())
        pause();
    if (!isWalking)
        dieOf(signal);
    isWalking = false;
    siglongjmp(afterWalk, 1);
}

void onFatalSignal(int signal, siginfo_t* info, void* context) {
    if (pid_t none = 0; !failedThread.compare_exchange_strong(none, gettid()))
        onFurtherFault(signal);
    restoreDefault(SIGALRM);
    alarm(secondsUntilKilled);

    FatalError error{.signal = signal, .text = recordedText.load(), .program = program_invocation_short_name};
    const bool isFromKernel = info->si_code > 0;
    if (isFromKernel && (signal == SIGSEGV || signal == SIGBUS))
        error.accessedAddress = reinterpret_cast<std::uintptr_t>(info->si_addr);
    walkStack(programCounter(*static_cast<ucontext_t*>(context)), error);
    installedHandler.load()(error);
    dieOf(signal);
}

[[noreturn]] void giveUp(const char* reason) {
    recordedText = reason;
    std::fprintf(stderr, "%s\n", reason);
    std::abort();
}

} // namespace

void catchFatalErrors(FatalErrorHandler handler) {
    installedHandler = handler;

    // The first walk loads the unwinder, which a signal handler could not do.
    void* frame = nullptr;
    backtrace(&frame, 1);

    static std::array<std::byte, handlerStackSize> handlerStack;
    const stack_t stack{.ss_sp = handlerStack.data(), .ss_size = handlerStack.size()};
    sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    for (const int signal : fatalSignals)
        sigaction(signal, &action, nullptr);
    std::set_new_handler([] { giveUp("Error allocating memory"); });
}

} // namespace corvane

/// Takes the place of the runtime's own, which aborts without a trace of the reason.
extern "C" void __cxa_pure_virtual() { // NOLINT(bugprone-reserved-identifier)
    corvane::giveUp("Pure virtual function call");
}
