#include "corvane/deployment.h"

#include "corvane/log.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace corvane {
namespace {

constexpr std::string_view builtInValues =
#include "default_deployment.inc"
    ;

const std::map<std::string_view, std::string Deployment::*> members = {
    {"apiUrl", &Deployment::apiUrl},
    {"apiQueryValue", &Deployment::apiQueryValue},
    {"pinnedKey", &Deployment::pinnedKey},
    {"caFile", &Deployment::caFile},
    {"webUrl", &Deployment::webUrl},
    {"meetingUrl", &Deployment::meetingUrl},
    {"updatePublicKey", &Deployment::updatePublicKey},
    {"smtpHost", &Deployment::smtpHost},
    {"smtpUser", &Deployment::smtpUser},
    {"smtpPassword", &Deployment::smtpPassword},
    {"smtpTlsPort", &Deployment::smtpTlsPort},
    {"smtpStartTlsPort", &Deployment::smtpStartTlsPort},
    {"organisationName", &Deployment::organisationName},
    {"organisationDomain", &Deployment::organisationDomain},
    {"supportEmail", &Deployment::supportEmail},
    {"providerIban", &Deployment::providerIban},
    {"taxFactor", &Deployment::taxFactor},
    {"productUrl", &Deployment::productUrl},
    {"privacyUrl", &Deployment::privacyUrl},
    {"sendByLinkUrl", &Deployment::sendByLinkUrl},
    {"storeUrl", &Deployment::storeUrl},
    {"mailLogoUrl", &Deployment::mailLogoUrl},
};

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const auto first = text.find_first_not_of(blanks);
    return first == text.npos ? std::string_view{}
                              : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<Deployment> builtInWith(std::string_view overrides) {
    Deployment deployment;
    if (!deployment.read(builtInValues) || !deployment.read(overrides))
        return std::nullopt;
    return deployment;
}

} // namespace

std::optional<Deployment> Deployment::fromEnvironment() {
    const char* path = std::getenv("CORVANE_DEPLOYMENT");
    return path && *path ? fromFile(path) : builtInWith({});
}

std::optional<Deployment> Deployment::fromFile(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    if (!(text << file.rdbuf())) {
        LOG_ERROR("[deployment] Cannot read {}", path);
        return std::nullopt;
    }
    return builtInWith(text.view());
}

bool Deployment::read(std::string_view text) {
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string rawLine; std::getline(lines, rawLine);) {
        ++number;
        const std::string_view line = trimmed(rawLine);
        if (line.empty() || line.starts_with('#'))
            continue;
        const auto equals = line.find('=');
        const auto member = members.find(trimmed(line.substr(0, equals)));
        if (equals == line.npos || member == members.end()) {
            // The line itself may hold a password.
            LOG_ERROR("[deployment] Line {} is not a known setting", number);
            return false;
        }
        this->*member->second = trimmed(line.substr(equals + 1));
    }
    return true;
}

} // namespace corvane
