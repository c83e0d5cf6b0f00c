#include "corvane/error.h"

#include <array>

namespace corvane {

std::string Error::getMessageFor(int32_t code) {
    static constexpr std::array messages{
        "Success",
        "Not found",
        "Forbidden",
        "Session not valid",
        "Cryptographic error",
        "Wrong parameters",
        "Expired",
        "Already exists",
        "Server is busy",
        "Unknown error",
        "Too fast requests",
        "Temporarily unavailable",
        "Too many attempts",
        "Quota exceeded",
        "Taken down",
        "Range not satisfiable",
        "Cancelled",
        "Loop detected",
        "I/O error",
        "There is a problem with your invoicing information",
        "Invalid coupon",
        "Incomplete",
    };
    static_assert(messages.size() == Incomplete + 1);

    const auto index = static_cast<size_t>(code);
    return index < messages.size() ? messages[index] : "INVALID";
}

} // namespace corvane
