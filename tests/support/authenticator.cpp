#include "support/authenticator.h"

#include "support/command.h"

#include <regex>

namespace corvane::test {

std::string authenticatorCode(const std::string& url, std::int64_t time) {
    std::smatch secret;
    std::regex_search(url, secret, std::regex("^otpauth://totp/.*secret=([A-Z2-7]+)"));
    const auto now = "@" + std::to_string(time);
    const std::string line = runCommand({"oathtool", "--totp", "--base32", "--now", now, secret[1]}).output;
    return line.substr(0, line.find('\n'));
}

} // namespace corvane::test
