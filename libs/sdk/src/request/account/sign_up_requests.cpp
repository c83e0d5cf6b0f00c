#include "request/account/sign_up_requests.h"

#include "corvane/deployment.h"
#include "crypto/base64.h"
#include "request/account/key_set.h"

namespace corvane {
namespace {

constexpr std::string_view joinPath = "/join/";

} // namespace

VerifyEmailRequest::VerifyEmailRequest(const Action& action)
    : ServiceRequest(action, {.email = action->getEmailString(),
                              .firstName = action->getNameString(),
                              .lastName = action->getLastNameString()}) {}

void VerifyEmailRequest::read(const Response& response) {
    if (!response.registrationId())
        return action->setError(Error::Unknown);
    action->setText(toText(response.registrationId()));
}

std::optional<JoinLink> JoinLink::parse(std::string_view link) {
    const auto path = link.find(joinPath);
    const auto separator = link.find('#', path);
    if (separator == link.npos)
        return std::nullopt;
    const auto handle = path + joinPath.size();
    return JoinLink{Base64::decodeUrl(link.substr(handle, separator - handle)),
                    Base64::decodeUrl(link.substr(separator + 1))};
}

std::string JoinLink::toText(const std::string& webUrl) const {
    return fmt::format("{}{}{}#{}", webUrl, joinPath, Base64::encodeUrl(publicHandle),
                       Base64::encodeUrl(key));
}

CreateJoinLinkRequest::CreateJoinLinkRequest(const Action& action, Bytes linkKey, Bytes wrappedAccountKey)
    : ServiceRequest(action, {.email = action->getEmailString(),
                              .access = std::move(wrappedAccountKey),
                              .accessLevel = static_cast<uint8_t>(action->getNumber())}),
      linkKey(std::move(linkKey)) {}

void CreateJoinLinkRequest::apply(ApiManager& api, const Response& response) {
    const JoinLink link{toBytes(response.pubhandle()), linkKey};
    if (link.publicHandle.empty())
        return fail(Error::Unknown);
    action->setLink(link.toText(api.getDeployment().webUrl));
    notifyFinished();
}

CheckJoinLinkRequest::CheckJoinLinkRequest(const Action& action, const JoinLink& link)
    : ServiceRequest(action, {.email = action->getEmailString(), .pubhandle = link.publicHandle}),
      linkKey(link.key) {}

void CheckJoinLinkRequest::read(const Response& response) {
    action->setAccountHandle(response.account());
    action->setNumber(response.accessLevel());
    if (response.registrationId())
        action->setText(toText(response.registrationId()));
}

void CheckJoinLinkRequest::apply(ApiManager& api, const Response& response) {
    const Bytes accountKey = KeySet(api.getCryptoManager()).unwrap(toView(response.access()), linkKey);
    if (accountKey.empty())
        return fail(Error::Cryptographic);
    action->setSession(Base64::encodeUrl(accountKey));
    notifyFinished();
}

} // namespace corvane
