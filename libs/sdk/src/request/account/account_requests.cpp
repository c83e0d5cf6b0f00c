#include "request/account/account_requests.h"

#include "action/link_text.h"
#include "api/session_manager.h"
#include "cloud/cloud.h"
#include "corvane/deployment.h"
#include "data/mutable_event_data.h"
#include "request/account/records.h"

namespace corvane {
namespace {

/// Returns a copy of what the cloud model then holds, for the client's thread to read.
std::shared_ptr<AccountInfoData> storeAccount(Cloud& cloud, const AccountInfoResponse& response,
                                              AccessLevel level) {
    MutableAccountInfoData account;
    account.setHandle(response.handle());
    account.setType(response.type());
    account.setName(toShownText(response.name()));
    account.setCreationTime(response.creationTime());
    account.setTotalStorage(response.storageTotal());
    account.setUsedStorage(response.storageUsed());
    account.setRenewTime(response.renewTime());
    account.setPeriod(SubscriptionPeriod{response.period()});
    account.setAmount(response.amount());
    account.setDiscount(response.discount());
    account.setHasCredit(response.hasCredit());
    account.setHasPaymentMethod(response.hasPaymentMethod());
    account.setPlan(toShownText(response.plan()));
    account.setNIF(toShownText(response.nif()));
    account.setReferrerCode(toShownText(response.referrerCode()));
    account.setBalance(response.balance());
    account.setUpgrades(response.upgrades());
    account.setReseller(response.isReseller());
    account.setFeatures(response.features());
    account.setCrypto(response.crypto());
    account.setAccessLevel(level);
    cloud.setAccountInfo(account);
    return std::make_shared<MutableAccountInfoData>(*cloud.getAccountInfo());
}

} // namespace

void AccountInfoRequest::apply(ApiManager& api, const Response& response) {
    if (!action)
        return applyEvent(api, response);

    if (action->getAccountHandle() == 0)
        applyOwnAccount(api, response);
    else
        action->setPublicKey(toBytes(response.publicKey()));
    action->setAccountHandle(response.handle());
    if (response.name())
        action->setName(toShownText(response.name()));
    if (response.accountEmail())
        action->setEmail(toText(response.accountEmail()));
    if (!action->getLink())
        action->setLink(makeAccountLink(api.getDeployment().webUrl, response.handle()));
    notifyFinished();
}

void AccountInfoRequest::applyOwnAccount(ApiManager& api, const Response& response) {
    action->setAccountUsers(toRecords(response.users(), toPermission));
    action->setNodeHandle(response.handle());
    action->setNumber(response.type());
    action->setName("");
    action->setNumber3(static_cast<int32_t>(response.creationTime()));
    action->setTotalBytes(response.storageTotal());
    action->setTransferredBytes(response.storageUsed());
    action->setAccountInfo(storeAccount(api.getCloud(), response, AccessLevel{response.accessLevel()}));
}

void AccountInfoRequest::applyEvent(ApiManager& api, const Response& response) {
    AccessLevel level = api.getCloud().getAccessLevel();
    if (response.users() && response.users()->size() != 0) {
        const PermissionMessage& addressee = *response.users()->Get(0);
        if (addressee.handle() != api.getSession().userHandle)
            return notifyFinished();
        level = AccessLevel{addressee.accessLevel()};
    }

    const auto event = std::make_shared<MutableEventData>(EventType::AccountInfoChanged);
    event->setExternal(true);
    event->setAccountInfo(storeAccount(api.getCloud(), response, level));
    api.onEvent(event);
    notifyFinished();
}

UserInfoRequest::UserInfoRequest(const Action& action) : ServiceRequest(action) {
    Message message{.user = action->getUserHandle()};
    if (message.user == 0 && action->getNumber3() == 0)
        message.email = action->getEmailString();
    setMessage(message);
}

void UserInfoRequest::read(const Response& response) {
    action->setPublicKey(toBytes(response.publicKey()));
    if (!flatbuffers::IsFieldPresent(&response, Response::VT_HANDLE)) {
        if (response.email())
            action->setEmail(toText(response.email()));
        return;
    }

    const auto user = std::make_shared<MutableUserInfoData>();
    user->setId(response.handle());
    user->setCreationTime(response.creationTime());
    user->setMultiFactorAuth(response.multiFactorAuth() != 0);
    user->setEmail(toShownText(response.email()));
    user->setFirstName(toShownText(response.firstName()));
    user->setLastName(toShownText(response.lastName()));
    action->setUserInfo(user);
    action->setUserHandle(response.handle());
    action->setAccountHandle(response.mainAccount());
    action->setExtraData(toBytes(response.privateKey()));
    action->setPermissions(toRecords(response.permissions(), toPermission));
}

void RevokeAccountAccessRequest::apply(ApiManager& api, const Response& response) {
    action->setAccountHandle(response.mainAccount());
    const Handle user = action->getUserHandle();
    if (user != 0 && user != api.getSession().userHandle)
        return notifyFinished();
    api.getSessionManager().logout(finishing());
}

SetAccountValueRequest::SetAccountValueRequest(const Action& action, AccountValue kind)
    : ServiceRequest(action), kind(kind) {
    Message message{.type = toNumber(kind)};
    if (kind == AccountValue::Deletion)
        message.textValue = action->getTextString();
    else
        message.intValue = action->getNumber();
    setMessage(message);
}

void SetAccountValueRequest::apply(ApiManager& api, const Response&) {
    if (kind == AccountValue::Deletion)
        return api.getSessionManager().logout(finishing());
    api.getCloud().setCryptoScheme(static_cast<uint8_t>(action->getNumber()));
    notifyFinished();
}

} // namespace corvane
