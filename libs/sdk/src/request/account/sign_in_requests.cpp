#include "request/account/sign_in_requests.h"

#include "api/session_manager.h"
#include "cloud/encrypted_node_data.h"
#include "crypto/base64.h"
#include "request/account/records.h"

namespace corvane {
namespace {

using RequestPtr = std::shared_ptr<Request>;

void startSession(ApiManager& api, const RequestPtr& request, const Session& session) {
    api.getSessionManager().startSession(session, [request] { request->notifyFinished(); });
}

void replaceSession(ApiManager& api, const RequestPtr& request, Session session, std::string text) {
    if (text.empty())
        return request->fail(Error::Cryptographic);
    request->getAction()->setSession(savedSession::make(text, session.masterKey));
    session.text = std::move(text);
    if (api.getSession().text.empty())
        return startSession(api, request, session);
    api.getSessionManager().reset(std::bind_front(startSession, std::ref(api), request, std::move(session)));
}

/// Ends the request. The earlier session stays unless the new one decrypts.
void enterSession(ApiManager& api, const RequestPtr& request, const Session& session, Bytes encrypted) {
    api.getCryptoManager().decryptSession(std::move(encrypted), session.userPrivateKey,
                                          std::bind_front(replaceSession, std::ref(api), request, session));
}

// A sign-in and a join are answered with the same fields.

template <class Response>
void readAccess(MutableActionData& action, const Response& response) {
    action.setAccountHandle(response.mainAccount());
    action.setNumber(response.multiFactorAuth());
    action.setNumber2(static_cast<int32_t>(response.features()));
    action.setPermissions(toRecords(response.permissions(), toPermission));
}

/// The session but for its text; empty unless all its keys open.
template <class Response>
std::optional<Session> openKeys(ApiManager& api, const Response& response, Bytes masterKey,
                                const std::string& knownEmail) {
    // The user's own address, never the account's: a new password is salted with it.
    Session session{.email = response.email() ? toText(response.email()) : knownEmail,
                    .userHandle = response.user(),
                    .accountHandle = response.account(),
                    .masterKey = std::move(masterKey),
                    .cryptoScheme = response.crypto(),
                    .accessLevel = AccessLevel{response.accessLevel()}};
    const SealedAccount account{.accountKey = toBytes(response.accountkey()),
                                .privateKey = toBytes(response.accountPrivateKey()),
                                .fingerprintKey = toBytes(response.accountFingerprintKey())};
    if (!KeySet(api.getCryptoManager()).open(toView(response.privateKey()), account, session))
        return std::nullopt;
    return session;
}

template <class Message>
void describeNewUser(Message& message, const ActionData& action, const SealedUser& user) {
    message.registrationId = action.getTextString();
    message.firstName = action.getNameString();
    message.lastName = action.getLastNameString();
    message.email = action.getEmailString();
    message.auth = user.authentication;
    message.userKey = user.masterKey;
    message.publicKey = user.publicKey;
    message.privateKey = user.privateKey;
    message.pin = action.getNumber();
}

LoginMessageT describeLogin(const ActionData& action, Bytes authentication) {
    if (const auto saved = action.getSession())
        return {.session = savedSession::sessionOf(*saved)};
    LoginMessageT message{.email = action.getEmailString(),
                          .auth = std::move(authentication),
                          .code = action.getNumber3(),
                          .account = action.getAccountHandle()};
    if (const auto recoveryId = action.getText()) {
        message.recoveryId = *recoveryId;
        message.pin = action.getNumber();
    }
    return message;
}

} // namespace

LoginRequest::LoginRequest(const Action& action, PasswordKeys password)
    : ServiceRequest(action, describeLogin(*action, std::move(password.authentication))),
      email(action->getEmailString()),
      passwordKey(std::move(password.passwordKey)) {}

bool LoginRequest::confirmsPassword(const Response& response) const {
    return toView(response.session()).empty() && !passwordKey.empty();
}

void LoginRequest::read(const Response& response) {
    if (confirmsPassword(response))
        return;
    readAccess(*action, response);
    action->setValue(response.account());
    action->setNumber3(static_cast<int32_t>(response.version()));
    action->setAccountUsers(toRecords(response.users(), toPermission));
    if (response.accountEmail())
        action->setEmail(toText(response.accountEmail()));
}

void LoginRequest::apply(ApiManager& api, const Response& response) {
    if (action->getSession())
        return api.getSessionManager().reset(step(&LoginRequest::resume, std::ref(api), std::cref(response)));
    if (confirmsPassword(response) && api.getSession().userHandle != 0)
        return notifyFinished();
    if (toView(response.session()).empty())
        return fail(Error::Unknown);

    const auto session = openKeys(api, response, findMasterKey(api, response), email);
    if (!session)
        return fail(Error::Cryptographic);
    enterSession(api, shared_from_this(), *session, toBytes(response.session()));
}

Bytes LoginRequest::findMasterKey(ApiManager& api, const Response& response) const {
    if (!passwordKey.empty())
        return KeySet(api.getCryptoManager()).unwrap(toView(response.key()), passwordKey);

    Bytes recoveryKey = Base64::decodeUrl(action->getPasswordString());
    if (recoveryKey.size() < CryptoScheme::keySize) {
        LOG_ERROR("Invalid master key. Wrong size: {}", recoveryKey.size());
        return {};
    }
    recoveryKey.resize(CryptoScheme::keySize);
    return recoveryKey;
}

void LoginRequest::resume(ApiManager& api, const Response& response) {
    const std::string saved = action->getSessionString();
    auto session = openKeys(api, response, savedSession::masterKeyOf(saved), email);
    if (!session)
        return fail(Error::Cryptographic);
    session->text = savedSession::sessionOf(saved);
    startSession(api, shared_from_this(), *session);
}

CreateAccountRequest::CreateAccountRequest(const Action& action, const NewKeys& keys,
                                           const EncryptedNodeList& roots)
    : ServiceRequest(action), session(keys.open) {
    Message message;
    message.firstName = action->getNameString();
    if (keys.user)
        describeNewUser(message, *action, *keys.user);
    message.accountKey = keys.account.accountKey;
    message.accountPublicKey = keys.account.publicKey;
    message.accountPrivateKey = keys.account.privateKey;
    message.accountFingerprintKey = keys.account.fingerprintKey;
    message.coupon = action->getLinkString();
    message.plan = action->getNumber2();
    for (const EncryptedNodePtr& root : roots) {
        NodeMessageT& node = *message.nodes.emplace_back(std::make_unique<NodeMessageT>());
        node.type = static_cast<int8_t>(root->getType());
        node.nodekey = root->getEncryptedNodeKey();
        node.childkey = root->getEncryptedChildKey();
        node.attributes = root->getEncryptedAttributes();
    }
    setMessage(message);
}

void CreateAccountRequest::apply(ApiManager& api, const Response& response) {
    session.email = action->getEmailString();
    session.userHandle = response.user();
    session.accountHandle = response.account();
    enterSession(api, shared_from_this(), session, toBytes(response.session()));
}

JoinAccountRequest::JoinAccountRequest(const Action& action, const NewKeys& keys)
    : ServiceRequest(action),
      email(action->getEmail().value_or(keys.open.email)),
      masterKey(keys.open.masterKey) {
    Message message{.account = action->getAccountHandle(), .accessKey = keys.account.accountKey};
    if (keys.user)
        describeNewUser(message, *action, *keys.user);
    setMessage(message);
}

void JoinAccountRequest::read(const Response& response) {
    readAccess(*action, response);
    if (response.email())
        action->setEmail(toText(response.email()));
}

void JoinAccountRequest::apply(ApiManager& api, const Response& response) {
    const auto session = openKeys(api, response, masterKey, email);
    if (!session)
        return fail(Error::Cryptographic);
    enterSession(api, shared_from_this(), *session, toBytes(response.session()));
}

} // namespace corvane
