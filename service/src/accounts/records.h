#pragma once

#include "accounts/accounts.h"
#include "protocol/account_tables.h"

/// Users, accounts and memberships, as the account commands share them.
namespace corvane::service {

struct User {
    Handle handle;
    std::string email;
    std::string firstName;
    std::string lastName;
    Bytes authDigest;
    Bytes wrappedMasterKey;
    Bytes publicKey;
    Bytes privateKey;
    Bytes twoFactorSecret;
    bool twoFactor;
    Handle mainAccount;
    std::int64_t creationTime;
};

struct Account {
    Handle handle;
    std::string name;
    Handle owner;
    std::string email; ///< The owner's.
    Bytes publicKey;
    Bytes privateKey;
    Bytes fingerprintKey;
    std::uint8_t crypto;
    std::uint64_t storageTotal;
    std::uint64_t storageUsed;
    bool suspended;
    std::int64_t creationTime;
};

struct Membership {
    Bytes wrappedAccountKey;
    AccessLevel accessLevel;
};

using Permissions = std::vector<std::unique_ptr<PermissionMessageT>>;

/// These refuse with `NotFound`.
User loadUser(Database& database, Handle user);
Account loadAccount(Database& database, Handle account);

std::optional<Handle> findUser(Database& database, std::string_view email);
std::optional<Membership> findMembership(Database& database, Handle account, Handle user);

/// In the order of joining.
Permissions accountsOf(Database& database, Handle user);
Permissions usersOf(Database& database, Handle account);

/// The address in lower case. Refuses what is not an address.
std::string addressIn(const flatbuffers::String* field);

/// Refuses an absent or empty field.
ByteView filled(const flatbuffers::Vector<std::uint8_t>* field);

} // namespace corvane::service
