#include "accounts/accounts.h"

#include "accounts/administration.h"
#include "accounts/command_log.h"
#include "accounts/credentials.h"
#include "accounts/sessions.h"
#include "accounts/sign_up.h"
#include "billing/billing.h"

namespace corvane::service {
namespace {

// Every key here but the public ones was encrypted by a client, under a key that the service never sees.
constexpr const char* schema = R"(
CREATE TABLE IF NOT EXISTS users (
    handle INTEGER PRIMARY KEY, email TEXT NOT NULL UNIQUE, firstName TEXT, lastName TEXT, authDigest BLOB,
    wrappedMasterKey BLOB, publicKey BLOB, privateKey BLOB, twoFactorSecret BLOB, twoFactor INTEGER DEFAULT 0,
    mainAccount INTEGER, creationTime INTEGER);

CREATE TABLE IF NOT EXISTS accounts (
    handle INTEGER PRIMARY KEY, name TEXT, owner INTEGER NOT NULL REFERENCES users, publicKey BLOB,
    privateKey BLOB, fingerprintKey BLOB, crypto INTEGER DEFAULT 0, storageTotal INTEGER DEFAULT 0,
    storageUsed INTEGER DEFAULT 0, suspended INTEGER DEFAULT 0, creationTime INTEGER);

CREATE TABLE IF NOT EXISTS members (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    user INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    wrappedAccountKey BLOB, accessLevel INTEGER, creationTime INTEGER, UNIQUE (account, user));
CREATE INDEX IF NOT EXISTS membersByUser ON members (user);

-- A session that has ended stays, without its digest, in its user's history.
CREATE TABLE IF NOT EXISTS sessions (
    id INTEGER PRIMARY KEY, digest BLOB UNIQUE, user INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, ip TEXT, userAgent TEXT,
    creationTime INTEGER, lastTime INTEGER, lastPing INTEGER DEFAULT 0);
CREATE INDEX IF NOT EXISTS sessionsByUser ON sessions (user);

CREATE TABLE IF NOT EXISTS pins (id TEXT PRIMARY KEY, purpose INTEGER, email TEXT, pin INTEGER, expiry INTEGER);

CREATE TABLE IF NOT EXISTS invitations (
    pubhandle BLOB PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, email TEXT,
    wrappedAccountKey BLOB, accessLevel INTEGER, checked INTEGER DEFAULT 0, expiry INTEGER,
    UNIQUE (account, email));

CREATE TABLE IF NOT EXISTS contactAddresses (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, email TEXT, PRIMARY KEY (account, email));

CREATE TABLE IF NOT EXISTS commandLog (
    id INTEGER PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, record BLOB);
CREATE INDEX IF NOT EXISTS commandLogByAccount ON commandLog (account);
)";

} // namespace

void installAccounts(Context& context) {
    context.transact([](Database& database) { database.execute(schema); });
    addSessionCommands(context.commands);
    addCredentialCommands(context.commands);
    addSignUpCommands(context.commands);
    addAdministrationCommands(context.commands);
    addLogCommands(context.commands);
    installBilling(context);
}

} // namespace corvane::service
