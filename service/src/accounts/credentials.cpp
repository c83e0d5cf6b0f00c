#include "accounts/credentials.h"

#include "core/openssl.h"
#include "protocol/sessions.h"

#include <fmt/format.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <fstream>

namespace corvane::service {
namespace {

constexpr int lowestPin = 100'000;
constexpr int sixDigits = 1'000'000;
constexpr std::int64_t pinSeconds = 60 * 60;

constexpr std::size_t twoFactorSecretSize = 20;
constexpr std::int64_t codeSeconds = 30;

enum class TwoFactorOperation : std::uint8_t { Enrol = 1, Enable = 2, Disable = 3 };

/// RFC 4226, section 5.3.
int oneTimeCode(ByteView secret, std::uint64_t counter) {
    const std::uint64_t bigEndian = htobe64(counter);
    std::array<unsigned char, SHA_DIGEST_LENGTH> mac{};
    expect(HMAC(EVP_sha1(), secret.data(), static_cast<int>(secret.size()),
                reinterpret_cast<const unsigned char*>(&bigEndian), sizeof bigEndian, mac.data(), nullptr),
           "compute a two-factor code");
    std::uint32_t word = 0;
    std::memcpy(&word, &mac[mac.back() & 0x0F], sizeof word);
    return static_cast<int>(be32toh(word) & 0x7FFF'FFFF) % sixDigits;
}

/// RFC 4648, for a multiple of five bytes.
std::string toBase32(ByteView bytes) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    constexpr int bitsPerLetter = 5;
    std::string text;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const std::uint8_t byte : bytes) {
        pending = pending << CHAR_BIT | byte;
        for (pendingBits += CHAR_BIT; pendingBits >= bitsPerLetter; pendingBits -= bitsPerLetter)
            text += alphabet[(pending >> (pendingBits - bitsPerLetter)) % alphabet.size()];
    }
    return text;
}

std::string escapedForUrl(std::string_view text) {
    std::string escaped;
    for (const unsigned char letter : text)
        if (std::isalnum(letter) || letter == '.' || letter == '@')
            escaped += static_cast<char>(letter);
        else
            escaped += fmt::format("%{:02X}", letter);
    return escaped;
}

void manageTwoFactor(Call& call, const Manage2faMessage& message, Manage2faResponseT& response) {
    const User user = loadUser(call.database, call.caller.user);
    const auto store = [&](ByteView secret, bool enabled) {
        call.database.run("UPDATE users SET twoFactorSecret = ?, twoFactor = ? WHERE handle = ?", secret,
                          enabled, user.handle);
    };

    switch (TwoFactorOperation{message.operation()}) {
    case TwoFactorOperation::Enrol: {
        require(!user.twoFactor, Code::AlreadyExists);
        const Bytes secret = randomBytes(twoFactorSecretSize);
        response.url = fmt::format("otpauth://totp/Corvane:{}?secret={}&issuer=Corvane",
                                   escapedForUrl(user.email), toBase32(secret));
        return store(secret, false);
    }
    case TwoFactorOperation::Enable:
        require(!user.twoFactorSecret.empty(), Code::NotFound);
        checkTwoFactorCode(call, user, message.code());
        return store(user.twoFactorSecret, true);
    case TwoFactorOperation::Disable:
        require(user.twoFactor, Code::NotFound);
        checkTwoFactorCode(call, user, message.code());
        return store({}, false);
    }
    throw Refusal{Code::WrongParameters};
}

void changePassword(Call& call, const ChangePasswordMessage& message, ChangePasswordResponseT&) {
    call.database.run("UPDATE users SET authDigest = ?, wrappedMasterKey = ? WHERE handle = ?",
                      digest(filled(message.auth())), filled(message.key()), call.caller.user);
    dropPins(call, loadUser(call.database, call.caller.user).email);
}

void forgotPassword(Call& call, const ForgotPasswordMessage& message, ForgotPasswordResponseT& response) {
    const std::string email = addressIn(message.email());
    require(findUser(call.database, email).has_value(), Code::NotFound);
    response.recoveryId = mailPin(call, PinPurpose::Recovery, email, email);
}

/// The password is the first line of a file that whoever runs the service may put in its folder.
void noticeCredentials(Call& call, const NoticeCredentialsMessage&, NoticeCredentialsResponseT& response) {
    std::ifstream file(call.context.dataFolder / "smtp-password");
    std::string password;
    require(std::getline(file, password) && !password.empty(), Code::NotFound);
    const Account account = loadAccount(call.database, call.caller.account);
    response.password = required(encryptFor(account.publicKey, bytesOf(password)), Code::Unknown);
}

} // namespace

std::string mailPin(Call& call, PinPurpose purpose, const std::string& email, const std::string& recipient) {
    std::string id = randomToken();
    const auto pin = lowestPin + randomBelow(sixDigits - lowestPin);
    call.database.run("INSERT INTO pins VALUES (?, ?, ?, ?, ?)", id, purpose, email, pin,
                      call.now + pinSeconds);

    const Mail mail{recipient,
                    purpose == PinPurpose::SignUp ? "Confirm your address" : "Recover your account",
                    fmt::format("{}{}. It is valid for one hour.", pinPreamble, pin)};
    call.context.afterCommit([&outbox = call.context.outbox, mail] { outbox.send(mail); });
    return id;
}

void checkPin(Call& call, PinPurpose purpose, std::string_view id, std::string_view email, int pin) {
    auto row = call.database.query("SELECT pin, expiry FROM pins WHERE id = ? AND purpose = ? AND email = ?",
                                   id, purpose, email);
    require(row.next(), Code::NotFound);
    require(call.now < row.get<std::int64_t>(1), Code::Expired);
    // To a client, Forbidden at sign-in means a wrong two-factor code.
    call.context.throttle.judge(fmt::format("pin {}", email), call.now, pin == row.get<int>(0),
                                purpose == PinPurpose::SignUp ? Code::Forbidden : Code::NotFound);
}

void dropPins(Call& call, std::string_view email) {
    call.database.run("DELETE FROM pins WHERE email = ?", email);
}

void checkTwoFactorCode(Call& call, const User& user, int code) {
    const auto matches = [&](int periods) {
        return code == oneTimeCode(user.twoFactorSecret, call.now / codeSeconds + periods);
    };
    call.context.throttle.judge("code " + user.email, call.now, matches(0) || matches(-1) || matches(1),
                                Code::Forbidden);
}

void addCredentialCommands(Commands& commands) {
    commands.add(Access::Member, manageTwoFactor);
    commands.add(Access::Member, changePassword);
    commands.add(Access::Anyone, forgotPassword);
    commands.add(Access::Member, noticeCredentials);
}

} // namespace corvane::service
