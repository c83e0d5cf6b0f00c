#include "crypto/crypto_manager.h"

#include "crypto/base64.h"
#include "crypto/cryptopp_crypto.h"
#include "data/mutable_node_data.h"
#include "support/bytes.h"
#include "support/temp_folder.h"
#include "support/test_loop.h"

#include <gmock/gmock.h>

namespace corvane::test {
namespace {

using Manager = CryptoManager;

class CryptoManagerTest : public testing::Test {
protected:
    ~CryptoManagerTest() override {
        worker.finish();
        caller.finish();
    }

    template <class Result = OptionalBytes, class... Arguments>
    Result call(auto operation, Arguments... arguments) {
        Completion<Result> done;
        (manager.*operation)(arguments..., done);
        return done.wait();
    }

    /// Whether the failure is reported before the operation returns.
    template <class... Arguments>
    bool refuses(auto operation, Arguments... arguments) {
        const auto refused = std::make_shared<std::atomic<bool>>();
        (manager.*
         operation)(arguments..., [refused, thread = std::this_thread::get_id()](const auto& result) {
            *refused = result == std::decay_t<decltype(result)>() && std::this_thread::get_id() == thread;
        });
        return *refused;
    }

    Bytes encryptWithOpenssl(const std::string& cipher, ByteView data, ByteView key, ByteView iv) {
        return outputOf({"openssl", "enc", cipher, "-in", folder.write("in", textOf(data)), "-K", toHex(key),
                         "-iv", toHex(iv)});
    }

    static MutableNodePtr fileWith(OptionalBytes key) {
        auto node = std::make_shared<MutableNodeData>();
        node->setType(NodeType::File);
        node->setKey(std::move(key));
        return node;
    }

    TestLoop worker, caller;
    CryptoppCrypto crypto{worker.get(), caller.get()};
    CryptoManager manager{crypto};
    TempFolder folder;
    const Bytes key = manager.generateRandomKey();
    const Bytes otherKey = manager.generateRandomKey();
};

class SchemeTest : public CryptoManagerTest, public testing::WithParamInterface<std::uint32_t> {
protected:
    const std::uint32_t scheme = GetParam();
    const ByteView cipherKey = ByteView(key).first(scheme == SchemeId::Fast ? 16 : 32);
    const std::string ctr = fmt::format("-aes-{}-ctr", cipherKey.size() * 8);
};

INSTANTIATE_TEST_SUITE_P(All, SchemeTest,
                         testing::Values(SchemeId::Default, SchemeId::Asymmetric, SchemeId::Fast));

TEST_P(SchemeTest, ChunksInAnyOrderMakeOneCtrStream) {
    constexpr std::size_t split = 1024 * 1024;
    const Bytes plain = bytesOf(noise(split + 1001));
    const Bytes tail =
        call(&Manager::encryptData, scheme, Bytes(plain.begin() + split, plain.end()), split, key).value();
    Bytes stream =
        call(&Manager::encryptData, scheme, Bytes(plain.begin(), plain.begin() + split), 0, key).value();
    stream.insert(stream.end(), tail.begin(), tail.end());
    EXPECT_TRUE(stream == encryptWithOpenssl(ctr, plain, cipherKey, Bytes(16)));
    EXPECT_TRUE(call(&Manager::decryptData, scheme, stream, 0, key) == plain);

    EXPECT_EQ(call(&Manager::encryptData, scheme, tail, 1ULL << 40, key),
              encryptWithOpenssl(ctr, tail, cipherKey, fromHex("00000000000000000000001000000000")));
    EXPECT_EQ(call(&Manager::encryptData, scheme, Bytes(), 0, key), Bytes());
}

TEST_P(SchemeTest, BlobsAreIvCiphertextAndTag) {
    const Bytes plain = bytesOf("a thumbnail");
    const Bytes blob = call(&Manager::encryptMetadata, scheme, plain, key).value();
    ASSERT_EQ(blob.size(), plain.size() + 28);
    EXPECT_EQ(call(&Manager::decryptMetadata, scheme, blob, key), plain);
    EXPECT_NE(call(&Manager::encryptMetadata, scheme, plain, key), blob);

    // GCM encrypts in CTR mode, counting from 2 behind the IV.
    const Bytes counter = fromHex(toHex(ByteView(blob).first(12)) + "00000002");
    EXPECT_EQ(encryptWithOpenssl(ctr, ByteView(blob).subspan(12, plain.size()), cipherKey, counter), plain);

    for (std::size_t index = 0; index < blob.size(); ++index) {
        Bytes changed = blob;
        changed[index] ^= 1;
        EXPECT_FALSE(call(&Manager::decryptMetadata, scheme, changed, key));
        EXPECT_FALSE(call(&Manager::decryptMetadata, scheme, Bytes(blob.begin(), blob.begin() + index), key));
    }
}

TEST_P(SchemeTest, AttributesOpenOnlyUnderTheNodesKey) {
    const auto sent = fileWith(key);
    sent->setName("résumé.txt");
    const Bytes blob = call(&Manager::encryptAttributes, scheme, sent, key).value();

    const auto stranger = fileWith(otherKey), owner = fileWith(key), bulk = fileWith(key);
    EXPECT_FALSE(call<bool>(&Manager::decryptAttributes, scheme, blob, stranger));
    EXPECT_FALSE(stranger->hasName());
    EXPECT_TRUE(call<bool>(&Manager::decryptAttributes, scheme, blob, owner));
    EXPECT_EQ(owner->getName(), "résumé.txt");

    const CryptoScheme& direct = *manager.getScheme(scheme);
    EXPECT_TRUE(direct.decryptAttributes(direct.encryptAttributes(*sent, key).value(), *bulk));
    EXPECT_EQ(bulk->getName(), "résumé.txt");
    EXPECT_FALSE(direct.decryptAttributes(blob, *fileWith(std::nullopt)));
}

TEST_P(SchemeTest, DerivesKeysAndHashesFingerprints) {
    const Bytes nodeKey{0b1100, 0xff, 7};
    EXPECT_EQ(manager.deriveNodeKey(scheme, {}, nodeKey), nodeKey);
    EXPECT_EQ(manager.deriveNodeKey(scheme, Bytes{0b1010, 0x0f}, nodeKey),
              scheme == SchemeId::Asymmetric ? nodeKey : Bytes({0b0110, 0xf0}));
    EXPECT_EQ(manager.generateNodeKey(scheme).value().size(), 32U);
    EXPECT_EQ(manager.hashFingerprint(scheme, bytesOf("fingerprint"), Bytes(32, 'k')),
              fromHex("e849b3877167a2db090c16a7be9dbed7891d6b86"));
}

TEST_F(CryptoManagerTest, SymmetricSchemesWrapKeysAsOpensslDoes) {
    const Bytes expected = encryptWithOpenssl("-id-aes256-wrap", key, otherKey, Bytes(8, 0xA6));
    for (const std::uint32_t scheme : {SchemeId::Default, SchemeId::Fast}) {
        EXPECT_EQ(call(&Manager::encryptNodeKey, scheme, key, otherKey), expected);
        EXPECT_EQ(call(&Manager::decryptNodeKey, scheme, expected, otherKey), key);
        EXPECT_FALSE(call(&Manager::decryptNodeKey, scheme, expected, key));
    }
    EXPECT_EQ(call(&Manager::encryptNodeKeyWithDefaultScheme, key, otherKey), expected);
    EXPECT_EQ(call(&Manager::decryptNodeKeyWithDefaultScheme, expected, otherKey), key);
}

TEST_F(CryptoManagerTest, AnRsaPairProtectsNodeKeysAndSessions) {
    const auto [publicKey, privateKey] = call<KeyPair>(&Manager::generateRsaKey);
    const Bytes stored = call(&Manager::encryptRsaKey, privateKey, otherKey).value();
    EXPECT_EQ(call(&Manager::decryptRsaKey, stored, otherKey), privateKey);
    EXPECT_FALSE(call(&Manager::decryptRsaKey, stored, key));

    Bytes sealed = call(&Manager::encryptNodeKey, SchemeId::Asymmetric, key, publicKey).value();
    EXPECT_EQ(sealed.size(), 384U);
    EXPECT_EQ(call(&Manager::decryptNodeKey, SchemeId::Asymmetric, sealed, privateKey), key);
    EXPECT_EQ(call<std::string>(&Manager::decryptSession, sealed, privateKey), Base64::encodeUrl(key));

    // What was not encrypted to this key decrypts to no bytes, which must not pass for a key.
    sealed.back() ^= 1;
    EXPECT_FALSE(call(&Manager::decryptNodeKey, SchemeId::Asymmetric, sealed, privateKey));
    EXPECT_EQ(call<std::string>(&Manager::decryptSession, sealed, privateKey), "");
}

TEST_F(CryptoManagerTest, RefusesBadArgumentsAtOnce) {
    constexpr std::uint32_t unknown = 3;
    const Bytes none, halfKey(16, 1), data(40, 1);
    EXPECT_FALSE(manager.generateNodeKey(unknown));
    EXPECT_FALSE(manager.deriveNodeKey(SchemeId::Default, key, none));
    EXPECT_FALSE(manager.hashFingerprint(SchemeId::Default, none, key));
    EXPECT_FALSE(manager.hashFingerprint(SchemeId::Default, data, Bytes(31)));

    EXPECT_TRUE(refuses(&Manager::encryptNodeKey, unknown, key, key));
    EXPECT_TRUE(refuses(&Manager::encryptNodeKey, SchemeId::Fast, key, halfKey));
    EXPECT_TRUE(refuses(&Manager::encryptNodeKey, SchemeId::Asymmetric, halfKey, key));
    EXPECT_TRUE(refuses(&Manager::decryptNodeKey, SchemeId::Default, key, key));
    EXPECT_TRUE(refuses(&Manager::decryptNodeKey, SchemeId::Asymmetric, data, none));
    EXPECT_TRUE(refuses(&Manager::encryptData, SchemeId::Default, data, 0, halfKey));
    EXPECT_TRUE(refuses(&Manager::decryptData, unknown, data, 0, key));
    EXPECT_TRUE(refuses(&Manager::encryptMetadata, SchemeId::Default, none, key));
    EXPECT_TRUE(refuses(&Manager::decryptMetadata, SchemeId::Default, Bytes(12), key));
    EXPECT_TRUE(refuses(&Manager::encryptAttributes, SchemeId::Default, nullptr, key));
    EXPECT_TRUE(refuses(&Manager::decryptAttributes, SchemeId::Default, data, nullptr));
    EXPECT_TRUE(refuses(&Manager::decryptAttributes, SchemeId::Default, data, fileWith(std::nullopt)));
    EXPECT_TRUE(refuses(&Manager::encryptRsaKey, data, Bytes(31)));
    EXPECT_TRUE(refuses(&Manager::decryptRsaKey, Bytes(12), key));
    EXPECT_TRUE(refuses(&Manager::decryptSession, data, none));

    // Half a key reads and writes content under the fast scheme, but makes no new blob.
    EXPECT_TRUE(call(&Manager::encryptData, SchemeId::Fast, data, 0, halfKey));
    EXPECT_TRUE(refuses(&Manager::encryptMetadata, SchemeId::Fast, data, halfKey));
}

TEST_F(CryptoManagerTest, StretchesPasswordsAsOpensslDoes) {
    const std::pair<decltype(&Manager::deriveUserKeys), std::string> cases[] = {
        {&Manager::deriveUserKeys, " ___QUANTLE___ "},
        {&Manager::deriveSecretKeys, " ___QUANTLE_HIDDEN___ "}};
    for (const auto& [derive, suffix] : cases) {
        const auto keys = call<PasswordKeys>(derive, "Ángel@AZ.example", "Pass word");
        const Bytes expected =
            outputOf({"openssl", "kdf", "-binary", "-keylen", "64", "-kdfopt", "digest:SHA512", "-kdfopt",
                      "pass:Pass word", "-kdfopt", "hexsalt:" + toHex(bytesOf("Ángel@az.example" + suffix)),
                      "-kdfopt", "iter:150000", "PBKDF2"});
        EXPECT_EQ(keys.authentication, Bytes(expected.begin(), expected.begin() + 32));
        EXPECT_EQ(keys.passwordKey, Bytes(expected.begin() + 32, expected.end()));
    }
}

TEST_F(CryptoManagerTest, UpdatesVerifyOnlyUnderTheDeploymentsKey) {
    const auto [publicKey, privateKey] = call<KeyPair>(&Manager::generateEcdsaKey);
    const Bytes description = bytesOf("version 2");
    const Bytes signature = call(&Manager::signUpdateInfo, description, privateKey).value();
    CryptoManager trusting(crypto, Base64::encodeUrl(publicKey));
    const auto verifies = [&](CryptoManager& verifier, const Bytes& data) {
        Completion<bool> done;
        verifier.verifyUpdateSignature(data, signature, done);
        return done.wait();
    };
    EXPECT_TRUE(verifies(trusting, description));
    EXPECT_FALSE(verifies(trusting, bytesOf("version 3")));
    EXPECT_FALSE(verifies(manager, description));
    EXPECT_THAT(toHex(call(&Manager::hashUpdateFile, bytesOf("abc")).value()),
                testing::StartsWith("ddaf35a193617aba"));
}

TEST_F(CryptoManagerTest, MakesVersion4Uuids) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        EXPECT_THAT(
            manager.generateUuid(),
            testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    }
    EXPECT_NE(manager.generateUuid(), manager.generateUuid());
}

} // namespace
} // namespace corvane::test
