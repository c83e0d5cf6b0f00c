#pragma once

#include "corvane/types.h"

namespace corvane {

/// The one failure value of the SDK. The codes are those of the service.
class Error {
public:
    enum Code : int32_t {
        Success = 0,
        NotFound = 1,
        Forbidden = 2,
        SessionNotValid = 3,
        Cryptographic = 4,
        WrongParameters = 5,
        Expired = 6,
        AlreadyExists = 7,
        ServerBusy = 8,
        Unknown = 9,
        TooFastRequests = 10,
        TemporarilyUnavailable = 11,
        TooManyAttempts = 12,
        QuotaExceeded = 13,
        TakenDown = 14,
        RangeNotSatisfiable = 15,
        Cancelled = 16,
        LoopDetected = 17,
        InputOutput = 18,
        InvoicingProblem = 19,
        InvalidCoupon = 20,
        Incomplete = 21,
    };

    constexpr Error(Code code = Success) : code(code) {}

    /// A code as it came over the wire; it need not be one of the named ones.
    constexpr explicit Error(int32_t code) : code(static_cast<Code>(code)) {}

    constexpr Code getCode() const { return code; }
    constexpr bool is(Code other) const { return code == other; }
    constexpr bool isSuccess() const { return code == Success; }
    constexpr bool isFailure() const { return code != Success; }

    std::string getMessage() const { return getMessageFor(code); }

    /// The fixed English text of a code; "INVALID" for an unknown one.
    static std::string getMessageFor(int32_t code);

    constexpr bool operator==(const Error&) const = default;

private:
    Code code;
};

} // namespace corvane
