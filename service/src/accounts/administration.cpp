#include "accounts/administration.h"

#include "accounts/sessions.h"
#include "billing/billing.h"
#include "drive/drive.h"
#include "protocol/accounts.h"

namespace corvane::service {
namespace {

enum class AccountValue : std::int32_t { CryptoScheme = 0, Deletion = 1 };

constexpr std::int64_t defaultScheme = 0;
constexpr std::int64_t fastScheme = 2;

void describePublicly(const Account& account, AccountInfoResponseT& response) {
    response.handle = account.handle;
    response.name = account.name;
    response.accountEmail = account.email;
    response.publicKey = account.publicKey;
}

/// All that is the same for each of its users.
AccountInfoResponseT describeOwnAccount(Call& call) {
    const Account account = loadAccount(call.database, call.caller.account);
    AccountInfoResponseT response;
    describePublicly(account, response);
    response.creationTime = account.creationTime;
    response.storageTotal = account.storageTotal;
    response.storageUsed = account.storageUsed;
    response.hasCredit = !account.suspended;
    response.crypto = account.crypto;
    describeBilling(call.database, account.handle, response);
    return response;
}

void announce(Call& call, const AccountInfoResponseT& event) {
    flatbuffers::FlatBufferBuilder builder;
    publishEvent(call, event.handle,
                 protocol::finishRecord(builder, AccountInfoResponse::Pack(builder, &event)));
}

void accountInfo(Call& call, const AccountInfoMessage& message, AccountInfoResponseT& response) {
    if (message.account() != 0)
        return describePublicly(loadAccount(call.database, message.account()), response);
    require(call.caller.user != 0, Code::SessionNotValid);
    response = describeOwnAccount(call);
    response.users = usersOf(call.database, call.caller.account);
    response.accessLevel = static_cast<std::uint8_t>(call.caller.accessLevel);
}

void userInfo(Call& call, const UserInfoMessage& message, UserInfoResponseT& response) {
    Handle other = message.user();
    if (other == 0 && message.email())
        other = required(findUser(call.database, addressIn(message.email())), Code::NotFound);

    const User user = loadUser(call.database, other != 0 ? other : call.caller.user);
    response.email = user.email;
    response.publicKey = user.publicKey;
    if (other != 0)
        return;
    response.handle = user.handle;
    response.creationTime = user.creationTime;
    response.firstName = user.firstName;
    response.lastName = user.lastName;
    response.multiFactorAuth = user.twoFactor;
    response.privateKey = user.privateKey;
    response.mainAccount = user.mainAccount;
    response.permissions = accountsOf(call.database, user.handle);
}

/// The owner's access cannot be changed, so that an account is never left without a user.
void requireGuest(Call& call, Handle user) {
    require(findMembership(call.database, call.caller.account, user).has_value(), Code::NotFound);
    require(loadAccount(call.database, call.caller.account).owner != user, Code::Forbidden);
}

void setAccessLevel(Call& call, const SetAccessLevelMessage& message, SetAccessLevelResponseT&) {
    const int level = message.accessLevel();
    require(level >= 0 && level <= static_cast<int>(AccessLevel::ReadOnly), Code::WrongParameters);
    requireGuest(call, message.userHandle());
    call.database.run("UPDATE members SET accessLevel = ? WHERE account = ? AND user = ?", level,
                      call.caller.account, message.userHandle());

    AccountInfoResponseT event = describeOwnAccount(call);
    event.users = usersOf(call.database, call.caller.account);
    std::erase_if(event.users, [&](const auto& entry) { return entry->handle != message.userHandle(); });
    announce(call, event);
    reloadCaller(call);
}

/// After memberships have gone: a user who lost the main account gets another. One who has none left could
/// never sign in again, and goes too, which frees the address.
void rehouseUsers(Database& database) {
    database.run("DELETE FROM users WHERE handle NOT IN (SELECT user FROM members)");
    database.run(
        "UPDATE users SET mainAccount = (SELECT account FROM members WHERE user = handle ORDER BY rowid) "
        "WHERE mainAccount NOT IN (SELECT account FROM members WHERE user = handle)");
}

void revokeAccess(Call& call, const RevokeAccountAccessMessage& message,
                  RevokeAccountAccessResponseT& response) {
    const Caller caller = call.caller;
    const Handle user = message.user() != 0 ? message.user() : caller.user;
    require(user == caller.user || caller.accessLevel == AccessLevel::ReadWrite, Code::Forbidden);
    requireGuest(call, user);

    call.database.run("DELETE FROM members WHERE account = ? AND user = ?", caller.account, user);
    call.database.run("UPDATE sessions SET digest = NULL WHERE account = ? AND user = ?", caller.account,
                      user);
    rehouseUsers(call.database);
    response.mainAccount =
        call.database.value<Handle>("SELECT mainAccount FROM users WHERE handle = ?", caller.user)
            .value_or(0);
    reloadCaller(call);
}

void setCryptoScheme(Call& call, std::int64_t scheme) {
    require(scheme == defaultScheme || scheme == fastScheme, Code::WrongParameters);
    call.database.run("UPDATE accounts SET crypto = ? WHERE handle = ?", scheme, call.caller.account);
    announceAccount(call);
}

void deleteAccount(Call& call, std::string_view reason) {
    const Account account = loadAccount(call.database, call.caller.account);
    require(account.owner == call.caller.user, Code::Forbidden);
    removeDrive(call, account.handle);
    call.database.run("DELETE FROM accounts WHERE handle = ?", account.handle);
    rehouseUsers(call.database);

    const Mail mail{account.email, "Your account was deleted", "The reason you gave: " + std::string(reason)};
    call.context.afterCommit([&outbox = call.context.outbox, mail] { outbox.send(mail); });
    reloadCaller(call);
}

void setAccountValue(Call& call, const SetAccountValueMessage& message, SetAccountValueResponseT&) {
    switch (AccountValue{message.type()}) {
    case AccountValue::CryptoScheme: return setCryptoScheme(call, message.intValue());
    case AccountValue::Deletion: return deleteAccount(call, textOf(message.textValue()));
    }
    throw Refusal{Code::WrongParameters};
}

void setDefaultAccount(Call& call, const SetDefaultAccountMessage& message, SetDefaultAccountResponseT&) {
    const Handle account = loadAccount(call.database, message.account()).handle;
    require(findMembership(call.database, account, call.caller.user).has_value(), Code::Forbidden);
    call.database.run("UPDATE users SET mainAccount = ? WHERE handle = ?", account, call.caller.user);
}

void addContact(Call& call, const AddContactMessage& message, AddContactResponseT&) {
    const std::string email = addressIn(message.email());
    require(findUser(call.database, email).has_value(), Code::NotFound);
    require(
        call.database.run("INSERT OR IGNORE INTO contactAddresses VALUES (?, ?)", call.caller.account, email),
        Code::AlreadyExists);
}

} // namespace

void announceAccount(Call& call) {
    announce(call, describeOwnAccount(call));
}

void addAdministrationCommands(Commands& commands) {
    commands.add(Access::Anyone, accountInfo);
    commands.add(Access::Member, userInfo);
    commands.add(Access::Writer, setAccessLevel);
    commands.add(Access::Member, revokeAccess);
    commands.add(Access::Writer, setAccountValue);
    commands.add(Access::Member, setDefaultAccount);
    commands.add(Access::Writer, addContact);
}

} // namespace corvane::service
