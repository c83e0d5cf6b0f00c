#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace corvane {

struct CodeAddress {
    std::uint64_t absolute = 0;
    std::string_view module;  ///< A file name; empty if no loaded module holds the address.
    std::uint64_t offset = 0; ///< Within the module, as addr2line takes it.
    std::string_view symbol;  ///< The function's linker name, if the module exports it.
};

/// What is about to end the process.
struct FatalError {
    static constexpr std::size_t mostFrames = 96;

    int signal = 0;
    std::string_view text; ///< Set if the C++ runtime gave up.
    std::string_view program;
    std::optional<std::uint64_t> accessedAddress;
    std::span<const CodeAddress> stack; ///< Innermost first; the first is where it happened.
    bool isStackComplete = false;
};

/// Runs in a signal handler, on the thread that failed. The heap may be damaged and any lock may be held.
using FatalErrorHandler = void (*)(const FatalError&);

/// Has `handler` called for the first fatal signal, failed allocation or pure virtual call. The process ends
/// when it returns, faults or hangs. A stack overflow is caught only on the calling thread.
void catchFatalErrors(FatalErrorHandler handler);

} // namespace corvane
