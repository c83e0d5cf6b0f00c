#include "accounts/sessions.h"

#include "accounts/credentials.h"
#include "protocol/sessions.h"

namespace corvane::service {
namespace {

constexpr std::size_t sessionSize = 32;
constexpr int listedSessions = 200;

std::optional<Caller> callerOfSession(Database& database, std::uint64_t id) {
    auto row =
        database.query("SELECT user, account, accessLevel FROM sessions JOIN members USING (user, account) "
                       "WHERE id = ? AND digest IS NOT NULL",
                       id);
    if (!row.next())
        return std::nullopt;
    Caller caller{.session = id};
    row.read(caller.user, caller.account, caller.accessLevel);
    return caller;
}

/// An unknown address and a wrong password get the same answer.
User userWithPassword(Call& call, const LoginMessage& message) {
    const std::string email = addressIn(message.email());
    const auto handle = findUser(call.database, email);
    User user = handle ? loadUser(call.database, *handle) : User{};
    call.context.throttle.judge("password " + email, call.now,
                                equalSecrets(user.authDigest, digest(bytesOf(message.auth()))),
                                Code::NotFound);
    return user;
}

User userWithPin(Call& call, const LoginMessage& message) {
    const std::string email = addressIn(message.email());
    checkPin(call, PinPurpose::Recovery, textOf(message.recoveryId()), email, message.pin());
    return loadUser(call.database, required(findUser(call.database, email), Code::NotFound));
}

void describeLogin(Call& call, const User& user, Handle handle, LoginResponseT& response) {
    const Account account = loadAccount(call.database, handle);
    describeSignIn(call, user, account, response);
    if (call.context.switches.takeSignInEmailOmission())
        response.email.clear();
    response.accountEmail = account.email;
    response.users = usersOf(call.database, handle);
}

void login(Call& call, const LoginMessage& message, LoginResponseT& response) {
    if (message.session()) {
        const auto resumed =
            required(findSession(call.database, textOf(message.session())), Code::SessionNotValid);
        return describeLogin(call, loadUser(call.database, resumed.user), resumed.account, response);
    }

    const bool recovery = message.recoveryId() != nullptr;
    const User user = recovery ? userWithPin(call, message) : userWithPassword(call, message);
    const bool onlyChecksPassword = !recovery && user.handle == call.caller.user && message.account() == 0;
    if (onlyChecksPassword)
        return;
    if (user.twoFactor) {
        require(message.code() != noCode, Code::Cancelled);
        checkTwoFactorCode(call, user, message.code());
    }

    const Handle account = message.account() != 0 ? message.account() : user.mainAccount;
    describeLogin(call, user, account, response);
    // A mailed PIN alone must not yield something to guess passwords against.
    if (!recovery)
        response.key = user.wrappedMasterKey;
    response.session = openSession(call, user, account).encrypted;
}

void logout(Call& call, const LogoutMessage&, LogoutResponseT&) {
    call.database.run("UPDATE sessions SET digest = NULL WHERE id = ?", call.caller.session);
    reloadCaller(call);
}

void newSession(Call& call, const NewSessionMessage& message, NewSessionResponseT& response) {
    const Handle account = message.account() != 0 ? message.account() : call.caller.account;
    require(findMembership(call.database, account, call.caller.user).has_value(), Code::Forbidden);
    OpenedSession session = openSession(call, loadUser(call.database, call.caller.user), account);
    response.id = session.id;
    response.session = std::move(session.encrypted);
}

void listSessions(Call& call, const SessionInfoMessage&, SessionInfoResponseT& response) {
    response.currentId = call.caller.session;
    for (auto row = call.database.query(
             "SELECT id, creationTime, lastTime, ip, userAgent, digest IS NOT NULL AS active, lastPing "
             "FROM sessions WHERE user = ? ORDER BY active DESC, lastTime DESC LIMIT ?",
             call.caller.user, listedSessions);
         row.next();) {
        auto& session = *response.sessions.emplace_back(std::make_unique<SessionMessageT>());
        row.read(session.id, session.creationTime, session.lastTime, session.ip, session.userAgent,
                 session.active, session.lastPing);
    }
}

void ping(Call& call, const PingMessage&, PingResponseT&) {
    call.database.run("UPDATE sessions SET lastPing = ? WHERE id = ?", call.now, call.caller.session);
}

} // namespace

std::optional<Caller> findSession(Database& database, std::string_view session) {
    const auto id =
        database.value<std::uint64_t>("SELECT id FROM sessions WHERE digest = ?", digest(bytesOf(session)));
    return id ? callerOfSession(database, *id) : std::nullopt;
}

void noteActivity(Call& call) {
    call.database.run("UPDATE sessions SET lastTime = ?1 WHERE id = ?2 AND lastTime <> ?1", call.now,
                      call.caller.session);
}

OpenedSession openSession(Call& call, const User& user, Handle account) {
    const Bytes secret = randomBytes(sessionSize);
    OpenedSession session{randomHandle(),
                          required(encryptFor(user.publicKey, secret), Code::WrongParameters)};
    call.database.run(
        "INSERT INTO sessions (id, digest, user, account, ip, userAgent, creationTime, lastTime) "
        "VALUES (?, ?, ?, ?, ?, ?, ?7, ?7)",
        session.id, digest(bytesOf(toBase64Url(secret))), user.handle, account, call.caller.ip,
        call.caller.userAgent, call.now);
    return session;
}

void reloadCaller(Call& call) {
    const Caller current = callerOfSession(call.database, call.caller.session).value_or(Caller{});
    call.caller.user = current.user;
    call.caller.account = current.account;
    call.caller.session = current.session;
    call.caller.accessLevel = current.accessLevel;
}

void addSessionCommands(Commands& commands) {
    commands.add(Access::Anyone, login);
    commands.add(Access::Member, logout);
    commands.add(Access::Member, newSession);
    commands.add(Access::Member, listSessions);
    commands.add(Access::Member, ping);
}

} // namespace corvane::service
