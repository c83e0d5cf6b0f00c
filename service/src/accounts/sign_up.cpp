#include "accounts/sign_up.h"

#include "accounts/credentials.h"
#include "accounts/sessions.h"
#include "billing/billing.h"
#include "billing/coupons.h"
#include "drive/drive.h"
#include "protocol/sign_up.h"

namespace corvane::service {
namespace {

constexpr std::size_t invitationHandleSize = 18;
constexpr std::int64_t invitationSeconds = 7 * 24 * 60 * 60;

/// Sign-up and joining describe a new user with the same fields.
template <class Message>
Handle createUser(Call& call, const Message& message, Handle mainAccount) {
    const std::string email = addressIn(message.email());
    require(!findUser(call.database, email), Code::AlreadyExists);
    checkPin(call, PinPurpose::SignUp, textOf(message.registrationId()), email, message.pin());
    dropPins(call, email);

    const Handle user = randomHandle();
    call.database.run(
        "INSERT INTO users (handle, email, firstName, lastName, authDigest, wrappedMasterKey, "
        "publicKey, privateKey, mainAccount, creationTime) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        user, email, textOf(message.firstName()), textOf(message.lastName()), digest(filled(message.auth())),
        filled(message.userKey()), filled(message.publicKey()), filled(message.privateKey()), mainAccount,
        call.now);
    return user;
}

/// The new user of a message with a registration id, else the caller.
template <class Message>
User enteringUser(Call& call, const Message& message, Handle account) {
    const Handle user = message.registrationId() ? createUser(call, message, account) : call.caller.user;
    require(user != 0, Code::SessionNotValid);
    return loadUser(call.database, user);
}

void addMember(Call& call, Handle account, Handle user, ByteView wrappedAccountKey, AccessLevel level) {
    call.database.run("INSERT INTO members VALUES (?, ?, ?, ?, ?)", account, user, wrappedAccountKey, level,
                      call.now);
}

void verifyEmail(Call& call, const VerifyEmailMessage& message, VerifyEmailResponseT& response) {
    const std::string email = addressIn(message.email());
    require(!findUser(call.database, email), Code::AlreadyExists);
    // A reseller signs a client up in the client's place, and so gets the PIN.
    const bool byReseller =
        call.caller.accessLevel == AccessLevel::ReadWrite && isReseller(call.database, call.caller.account);
    const std::string recipient = byReseller ? loadUser(call.database, call.caller.user).email : email;
    response.registrationId = mailPin(call, PinPurpose::SignUp, email, recipient);
}

void createAccount(Call& call, const CreateAccountMessage& message, CreateAccountResponseT& response) {
    require(message.nodes(), Code::WrongParameters);
    const Handle account = randomHandle();
    const User user = enteringUser(call, message, account);

    call.database.run("INSERT INTO accounts (handle, name, owner, publicKey, privateKey, fingerprintKey, "
                      "creationTime) VALUES (?, trim(? || ' ' || ?), ?, ?, ?, ?, ?)",
                      account, user.firstName, user.lastName, user.handle, filled(message.accountPublicKey()),
                      filled(message.accountPrivateKey()), filled(message.accountFingerprintKey()), call.now);
    addMember(call, account, user.handle, filled(message.accountKey()), AccessLevel::ReadWrite);
    openBilling(call, loadAccount(call.database, account), message.plan(), textOf(message.coupon()));
    createRoots(call, account, *message.nodes());

    response.user = user.handle;
    response.account = account;
    response.session = openSession(call, user, account).encrypted;
}

/// A new invitation for an address replaces the one before it.
void createJoinLink(Call& call, const CreateJoinLinkMessage& message, CreateJoinLinkResponseT& response) {
    require(AccessLevel{message.accessLevel()} <= AccessLevel::ReadOnly, Code::WrongParameters);
    const std::string email = addressIn(message.email());
    const auto user = findUser(call.database, email);
    require(!user || !findMembership(call.database, call.caller.account, *user), Code::AlreadyExists);

    response.pubhandle = randomBytes(invitationHandleSize);
    call.database.run("INSERT OR REPLACE INTO invitations (pubhandle, account, email, wrappedAccountKey, "
                      "accessLevel, expiry) VALUES (?, ?, ?, ?, ?, ?)",
                      response.pubhandle, call.caller.account, email, filled(message.access()),
                      message.accessLevel(), call.now + invitationSeconds);
}

void checkJoinLink(Call& call, const CheckJoinLinkMessage& message, CheckJoinLinkResponseT& response) {
    const std::string email = addressIn(message.email());
    auto row = call.database.query("UPDATE invitations SET checked = 1 WHERE pubhandle = ? AND email = ? "
                                   "RETURNING expiry, account, wrappedAccountKey, accessLevel",
                                   bytesOf(message.pubhandle()), email);
    require(row.next(), Code::NotFound);
    std::int64_t expiry = 0;
    row.read(expiry, response.account, response.access, response.accessLevel);
    require(call.now < expiry, Code::Expired);
    if (!findUser(call.database, email))
        response.registrationId = mailPin(call, PinPurpose::SignUp, email, email);
}

/// Uses up the invitation of an address, whose link must have been shown before.
AccessLevel takeInvitation(Call& call, Handle account, std::string_view email) {
    auto row = call.database.query(
        "DELETE FROM invitations WHERE account = ? AND email = ? AND checked RETURNING expiry, accessLevel",
        account, email);
    require(row.next(), Code::Forbidden);
    require(call.now < row.get<std::int64_t>(0), Code::Expired);
    return row.get<AccessLevel>(1);
}

void joinAccount(Call& call, const JoinAccountMessage& message, JoinAccountResponseT& response) {
    const Account account = loadAccount(call.database, message.account());
    const User user = enteringUser(call, message, account.handle);
    require(!findMembership(call.database, account.handle, user.handle), Code::AlreadyExists);
    addMember(call, account.handle, user.handle, filled(message.accessKey()),
              takeInvitation(call, account.handle, user.email));

    describeSignIn(call, user, account, response);
    response.userKey = user.wrappedMasterKey;
    response.session = openSession(call, user, account.handle).encrypted;
}

} // namespace

void addSignUpCommands(Commands& commands) {
    commands.add(Access::Anyone, verifyEmail);
    commands.add(Access::Anyone, createAccount);
    commands.add(Access::Writer, createJoinLink);
    commands.add(Access::Anyone, checkJoinLink);
    commands.add(Access::Anyone, joinAccount);
}

} // namespace corvane::service
