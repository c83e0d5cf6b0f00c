#pragma once

#include <cstdint>
#include <utility>

namespace corvane::service {

/// The `error` field of a response.
enum class Code : std::int32_t {
    Success = 0,
    NotFound = 1,
    Forbidden = 2,
    SessionNotValid = 3,
    WrongParameters = 5,
    Expired = 6,
    AlreadyExists = 7,
    Unknown = 9,
    TooManyAttempts = 12,
    QuotaExceeded = 13,
    Cancelled = 16, ///< Also: the sign-in needs a two-factor code.
    LoopDetected = 17,
    InvoicingProblem = 19,
    InvalidCoupon = 20,
};

/// Thrown by a command: what it changed is undone, and its response carries the code alone.
struct Refusal {
    Code code;
};

inline void require(bool condition, Code otherwise) {
    if (!condition)
        throw Refusal{otherwise};
}

/// The value of an optional that must not be empty.
template <class Holder>
auto required(Holder holder, Code otherwise) {
    if (!holder)
        throw Refusal{otherwise};
    return std::move(*holder);
}

} // namespace corvane::service
