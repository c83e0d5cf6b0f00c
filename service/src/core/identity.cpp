#include "core/identity.h"

#include "core/crypto.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <fstream>
#include <functional>
#include <map>

namespace corvane::service {
namespace {

namespace fs = std::filesystem;

constexpr long secondsPerDay = 24 * 60 * 60;
constexpr long certificateDays = 20 * 365;

/// Through a second file, so that no reader and no later start finds half of one.
void writeWhole(const fs::path& file, const std::function<bool(BIO*)>& write) {
    const fs::path draft = file.string() + ".new";
    {
        const Owned<BIO, BIO_free> output(BIO_new_file(draft.c_str(), "w"));
        expect(output != nullptr, "create " + draft.string());
        fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write);
        expect(write(output.get()) && BIO_flush(output.get()) == 1, "write " + draft.string());
    }
    fs::rename(draft, file);
}

Key loadOrMakeKey(const fs::path& file, const char* curve) {
    if (!fs::exists(file)) {
        const Key made(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", curve));
        writeWhole(file, [&](BIO* output) {
            return made &&
                   PEM_write_bio_PrivateKey(output, made.get(), nullptr, nullptr, 0, nullptr, nullptr);
        });
    }
    const Owned<BIO, BIO_free> input(BIO_new_file(file.c_str(), "r"));
    Key key(input ? PEM_read_bio_PrivateKey(input.get(), nullptr, nullptr, nullptr) : nullptr);
    expect(key != nullptr, "read " + file.string());
    return key;
}

void makeCertificate(const fs::path& file, EVP_PKEY* key) {
    const Owned<X509, X509_free> owner(X509_new());
    X509* certificate = owner.get();
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), randomHandle());
    X509_gmtime_adj(X509_getm_notBefore(certificate), -secondsPerDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate), certificateDays * secondsPerDay);
    X509_set_pubkey(certificate, key);

    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, bytesOf("Corvane local service").data(), -1, -1, 0);
    X509_set_issuer_name(certificate, name);

    const Owned<X509_EXTENSION, X509_EXTENSION_free> hosts(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"));
    expect(hosts && X509_add_ext(certificate, hosts.get(), -1) && X509_sign(certificate, key, EVP_sha256()),
           "make a certificate");
    writeWhole(file, [&](BIO* output) { return PEM_write_bio_X509(output, certificate); });
}

Bytes publicPartOf(const Key& key) {
    Bytes der(i2d_PUBKEY(key.get(), nullptr));
    unsigned char* end = der.data();
    i2d_PUBKEY(key.get(), &end);
    return der;
}

} // namespace

Identity::Identity(const fs::path& dataFolder)
    : tlsKeyFile(dataFolder / "tls-key.pem"),
      certificateFile(dataFolder / "certificate.pem"),
      updateKeyFile(dataFolder / "update-key.pem"),
      deploymentFile(dataFolder / "deployment.conf") {
    if (!fs::exists(tlsKeyFile))
        fs::remove(certificateFile);
    tlsKey = loadOrMakeKey(tlsKeyFile, "P-256");
    updateKey = loadOrMakeKey(updateKeyFile, "P-384");
    if (!fs::exists(certificateFile))
        makeCertificate(certificateFile, tlsKey.get());
}

void Identity::writeDeployment(const std::string& url) const {
    const std::map<std::string, std::string> values = {
        {"apiUrl", url + "/api"},
        {"apiQueryValue", "loopback"},
        {"pinnedKey", "sha256//" + toBase64(digest(publicPartOf(tlsKey)))},
        {"caFile", certificateFile},
        {"webUrl", url},
        {"supportEmail", "support@example.org"},
        {"providerIban", "ES00 0000 0000 0000 0000 0000"},
        {"meetingUrl", url + "/meeting/"},
        {"updatePublicKey", toBase64Url(publicPartOf(updateKey))},
    };

    std::string text;
    for (const auto& [name, value] : values)
        text += name + " = " + value + '\n';
    std::ifstream previous(deploymentFile);
    for (std::string line; std::getline(previous, line);)
        if (!values.contains(line.substr(0, line.find_first_of(" ="))))
            text += line + '\n';
    writeWhole(deploymentFile, [&](BIO* output) { return BIO_puts(output, text.c_str()) > 0; });
}

} // namespace corvane::service
