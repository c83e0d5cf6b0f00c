#include "api/corvane_slots.h"

#include "crypto/base64.h"
#include "platform/system_info.h"

namespace corvane {
namespace {

/// Updates do not depend on the version of the operating system.
constexpr auto unknownVersion = "Unknown";

OptionalBytes decodeUnlessEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : OptionalBytes(Base64::decodeUrl(text));
}

} // namespace

void Corvane::testRequest(ActionListener* listener) {
    send(ActionType::Test, listener, {});
}

void Corvane::testProxy(const std::string& address, const std::string& user, const std::string& password,
                        ActionListener* listener) {
    const bool hasCredentials = !user.empty() || !password.empty();
    send(ActionType::TestProxy, listener,
         {.email = hasCredentials ? OptionalText(user) : std::nullopt,
          .password = hasCredentials ? OptionalText(password) : std::nullopt,
          .text = address.empty() ? std::nullopt : OptionalText(address),
          .number = address.empty() ? ProxyMode::Direct : ProxyMode::Proxy});
}

void Corvane::setProxy(const std::string& address, const std::string& user, const std::string& password,
                       ActionListener* listener) {
    send(ActionType::SetProxy, listener,
         {.email = user, .password = password, .text = address, .number = ProxyMode::Proxy});
}

void Corvane::setProxyWithoutAuth(const std::string& address, ActionListener* listener) {
    send(ActionType::SetProxy, listener, {.text = address, .number = ProxyMode::Proxy});
}

void Corvane::removeProxy(ActionListener* listener) {
    send(ActionType::SetProxy, listener, {.number = ProxyMode::Direct});
}

void Corvane::logEvent(int32_t event, ActionListener* listener) {
    send(ActionType::LogEvent, listener, {.number = event});
}

void Corvane::logEventWithMessage(int32_t event, const std::string& message, ActionListener* listener) {
    send(ActionType::LogEvent, listener, {.text = message, .number = event});
}

void Corvane::sendCrashReports(const std::string& reportPath, ActionListener* listener) {
    send(ActionType::CrashReport, listener, {.name = reportPath});
}

void Corvane::checkUpdate(const std::string& application, int32_t version, ActionListener* listener) {
    send(ActionType::Update, listener,
         {.text = getSystemInfo().name,
          .session = unknownVersion,
          .name = application,
          .number = version,
          .value = UpdateOperation::Check});
}

void Corvane::downloadUpdate(const std::string& application, int32_t version,
                             const std::string& downloadFolder, const std::string& installFolder,
                             ActionListener* listener) {
    send(ActionType::Update, listener,
         {.email = installFolder,
          .text = getSystemInfo().name,
          .session = unknownVersion,
          .name = application,
          .link = downloadFolder,
          .number = version,
          .value = UpdateOperation::Download});
}

void Corvane::installUpdate(const std::string& application, int32_t version,
                            const std::string& downloadFolder, const std::string& installFolder,
                            ActionListener* listener) {
    send(ActionType::Update, listener,
         {.email = installFolder,
          .text = getSystemInfo().name,
          .session = unknownVersion,
          .name = application,
          .link = downloadFolder,
          .number = version,
          .value = UpdateOperation::Install});
}

void Corvane::generateUpdate(const std::string& signingKey, int32_t version,
                             const std::string& platformVersion, const std::string& folder,
                             const std::string& application, const std::string& downloadUrl,
                             const std::string& platform, const std::string& changeLog,
                             ActionListener* listener) {
    send(ActionType::Update, listener,
         {.email = downloadUrl,
          .password = signingKey,
          .text = platform,
          .session = platformVersion,
          .name = application,
          .link = folder,
          .number = version,
          .value = UpdateOperation::Generate,
          .extraData = decodeUnlessEmpty(changeLog)});
}

} // namespace corvane
