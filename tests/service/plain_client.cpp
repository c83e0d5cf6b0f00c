#include "plain_client.h"

#include <httplib.h>
#include <openssl/rsa.h>

namespace corvane::test {
namespace {

using Bytes = PlainClient::Bytes;

/// One short key serves every user: making one is slow.
EVP_PKEY* userKey() {
    static const std::shared_ptr<EVP_PKEY> key(EVP_RSA_gen(1024), EVP_PKEY_free);
    return key.get();
}

Bytes publicUserKey() {
    Bytes der(i2d_PUBKEY(userKey(), nullptr));
    unsigned char* end = der.data();
    i2d_PUBKEY(userKey(), &end);
    return der;
}

Bytes mark(const std::string& text) {
    return {text.begin(), text.end()};
}

} // namespace

PlainClient::PlainClient(service::Service& service)
    : service(service), http(std::make_unique<httplib::Client>(service.url())) {
    http->set_ca_cert_path(service.certificateFile());
    http->set_keep_alive(true);
    http->set_tcp_nodelay(true);
    http->set_read_timeout(std::chrono::minutes(1));
}

PlainClient::~PlainClient() = default;

PlainClient::Answer PlainClient::post(const std::string& address, const std::string& body) {
    const std::string path =
        address.starts_with(service.url()) ? address.substr(service.url().size()) : address;
    auto result = http->Post(path, body, "application/octet-stream");
    return result ? Answer{result->status, std::move(result->body)} : Answer{};
}

PlainClient::Answer PlainClient::postBatch(const std::string& body) {
    return post(session.empty() ? "/api" : "/api?s=" + session, body);
}

std::vector<Bytes> PlainClient::split(std::string_view stream) {
    std::vector<Bytes> records;
    while (stream.size() >= protocol::prefixSize) {
        std::uint32_t length = 0;
        std::memcpy(&length, stream.data(), sizeof length);
        const std::string_view record = stream.substr(sizeof length, length);
        records.emplace_back(record.begin(), record.end());
        stream.remove_prefix(sizeof length + record.size());
    }
    return records;
}

CreateAccountMessageT PlainClient::prepareSignUp(const std::string& email) {
    CreateAccountMessageT message;
    message.registrationId = call<VerifyEmailResponse>(VerifyEmailMessageT{.email = email}).registrationId;
    message.pin = service.mailedPin(email);
    message.firstName = "Ada";
    message.lastName = "Byron";
    message.email = email;
    message.auth = loginMessage(email).auth;
    message.userKey = mark("master key");
    message.publicKey = message.accountPublicKey = publicUserKey();
    message.privateKey = mark("private key");
    message.accountKey = mark("account key");
    message.accountPrivateKey = mark("account private key");
    message.accountFingerprintKey = mark("fingerprint key");
    for (const int type : {0, 1, 2, 3, 4, 7}) {
        auto& root = *message.nodes.emplace_back(std::make_unique<NodeMessageT>());
        root.type = static_cast<std::int8_t>(type);
        root.nodekey = mark("node key");
        root.childkey = mark("child key");
        root.attributes = mark("filesystem key");
    }
    return message;
}

LoginMessageT PlainClient::loginMessage(const std::string& email) {
    return {.email = email, .auth = mark("password of " + email)};
}

void PlainClient::signUp(const std::string& email) {
    const auto response = call<CreateAccountResponse>(prepareSignUp(email));
    session = openSession(response.session);
    user = response.user;
    account = response.account;
}

void PlainClient::signIn(const std::string& email) {
    session.clear();
    const auto response = call<LoginResponse>(loginMessage(email));
    session = openSession(response.session);
    user = response.user;
    account = response.account;
}

std::string PlainClient::openSession(const Bytes& encrypted) {
    const std::shared_ptr<EVP_PKEY_CTX> cipher(EVP_PKEY_CTX_new(userKey(), nullptr), EVP_PKEY_CTX_free);
    Bytes plain(EVP_PKEY_get_size(userKey()));
    std::size_t size = plain.size();
    if (encrypted.empty() || EVP_PKEY_decrypt_init(cipher.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(cipher.get(), RSA_PKCS1_OAEP_PADDING) != 1 ||
        EVP_PKEY_decrypt(cipher.get(), plain.data(), &size, encrypted.data(), encrypted.size()) != 1)
        throw std::runtime_error("No session");

    std::string text(2 * size, '\0');
    text.resize(
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), plain.data(), static_cast<int>(size)));
    std::erase(text, '=');
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

} // namespace corvane::test
