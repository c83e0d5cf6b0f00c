#include "support/bytes.h"

#include "crypto/key_wrap.h"
#include "support/command.h"

#include <fmt/format.h>

#include <stdexcept>

namespace corvane::test {

Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string textOf(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

Bytes fromHex(const std::string& digits) {
    const auto bytes = hex2sbb(digits);
    return {bytes.begin(), bytes.end()};
}

std::string toHex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

Bytes outputOf(const std::vector<std::string>& arguments) {
    const CommandResult result = runCommand(arguments);
    if (result.status != 0)
        throw std::runtime_error(fmt::format("failed: {}", fmt::join(arguments, " ")));
    return bytesOf(result.output);
}

} // namespace corvane::test
