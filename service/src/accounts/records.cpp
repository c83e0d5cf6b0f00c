#include "accounts/records.h"

#include <flatbuffers/util.h>

#include <algorithm>

namespace corvane::service {
namespace {

constexpr std::size_t longestAddress = 254;

Permissions permissionsIn(Rows row) {
    Permissions permissions;
    while (row.next()) {
        auto& entry = *permissions.emplace_back(std::make_unique<PermissionMessageT>());
        row.read(entry.handle, entry.name, entry.creationTime, entry.accessLevel);
    }
    return permissions;
}

} // namespace

User loadUser(Database& database, Handle handle) {
    auto row = database.query("SELECT email, firstName, lastName, authDigest, wrappedMasterKey, publicKey, "
                              "privateKey, twoFactorSecret, twoFactor, mainAccount, creationTime "
                              "FROM users WHERE handle = ?",
                              handle);
    require(row.next(), Code::NotFound);
    User user{handle};
    row.read(user.email, user.firstName, user.lastName, user.authDigest, user.wrappedMasterKey,
             user.publicKey, user.privateKey, user.twoFactorSecret, user.twoFactor, user.mainAccount,
             user.creationTime);
    return user;
}

Account loadAccount(Database& database, Handle handle) {
    auto row = database.query("SELECT name, owner, email, a.publicKey, a.privateKey, fingerprintKey, crypto, "
                              "storageTotal, storageUsed, suspended, a.creationTime "
                              "FROM accounts a JOIN users u ON u.handle = owner WHERE a.handle = ?",
                              handle);
    require(row.next(), Code::NotFound);
    Account account{handle};
    row.read(account.name, account.owner, account.email, account.publicKey, account.privateKey,
             account.fingerprintKey, account.crypto, account.storageTotal, account.storageUsed,
             account.suspended, account.creationTime);
    return account;
}

std::optional<Handle> findUser(Database& database, std::string_view email) {
    return database.value<Handle>("SELECT handle FROM users WHERE email = ?", email);
}

std::optional<Membership> findMembership(Database& database, Handle account, Handle user) {
    auto row = database.query(
        "SELECT wrappedAccountKey, accessLevel FROM members WHERE account = ? AND user = ?", account, user);
    if (!row.next())
        return std::nullopt;
    return Membership{row.get<Bytes>(0), row.get<AccessLevel>(1)};
}

Permissions accountsOf(Database& database, Handle user) {
    return permissionsIn(database.query("SELECT account, name, m.creationTime, accessLevel FROM members m "
                                        "JOIN accounts ON handle = account WHERE user = ? ORDER BY m.rowid",
                                        user));
}

Permissions usersOf(Database& database, Handle account) {
    return permissionsIn(database.query("SELECT user, email, m.creationTime, accessLevel FROM members m "
                                        "JOIN users ON handle = user WHERE account = ? ORDER BY m.rowid",
                                        account));
}

std::string addressIn(const flatbuffers::String* field) {
    std::string address(textOf(field));
    const auto at = address.find('@');
    const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' '; };
    require(at != 0 && at != address.npos && at + 1 < address.size() && address.size() <= longestAddress &&
                std::ranges::none_of(address, isBlankOrControl),
            Code::WrongParameters);
    for (char& letter : address)
        letter = flatbuffers::CharToLower(letter);
    return address;
}

ByteView filled(const flatbuffers::Vector<std::uint8_t>* field) {
    require(field && field->size() != 0, Code::WrongParameters);
    return bytesOf(field);
}

} // namespace corvane::service
