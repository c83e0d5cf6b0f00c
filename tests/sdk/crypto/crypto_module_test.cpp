#include "crypto/cryptopp_crypto.h"
#include "support/bytes.h"
#include "support/command.h"
#include "support/temp_folder.h"
#include "support/test_loop.h"

#include <gmock/gmock.h>

namespace corvane::test {
namespace {

using testing::HasSubstr;
using testing::Optional;
using testing::SizeIs;
using Crypto = CryptoModule;

template <class Array>
Array arrayOf(const Bytes& bytes) {
    Array array;
    std::copy_n(bytes.begin(), array.size(), array.begin());
    return array;
}

Bytes withBitFlipped(Bytes bytes, std::size_t index) {
    bytes.at(index) ^= 1;
    return bytes;
}

class CryptoModuleTest : public testing::Test {
protected:
    template <class Result = OptionalBytes, class... Arguments>
    Result call(auto operation, Arguments... arguments) {
        Completion<Result> done;
        (crypto.*operation)(arguments..., done);
        return done.wait();
    }

    std::string file(std::string_view name, ByteView content) { return folder.write(name, textOf(content)); }

    /// Checks a pair of operations against `openssl enc`. `secrets` is the key, or the IV and the key.
    template <class... Secrets>
    void expectLikeOpenssl(std::vector<std::string> options, std::size_t size, auto encrypt, auto decrypt,
                           Secrets... secrets) {
        SCOPED_TRACE(options.front() + " of " + std::to_string(size));
        const Bytes plain = bytesOf(noise(size));
        const std::vector<std::string> hex{toHex(secrets)...};
        options.insert(options.begin(), {"openssl", "enc", "-in", file("plain", plain), "-K", hex.back()});
        if (hex.size() > 1)
            options.insert(options.end(), {"-iv", hex.front()});
        const Bytes expected = outputOf(options);
        EXPECT_EQ(call(encrypt, plain, secrets...), expected);
        EXPECT_EQ(call(decrypt, expected, secrets...), plain);
    }

    CryptoppCrypto crypto{nullptr, nullptr};
    TempFolder folder;
    const aes::Key128 key128 = arrayOf<aes::Key128>(bytesOf(noise(16, 2)));
    const aes::Key256 key256 = arrayOf<aes::Key256>(bytesOf(noise(32, 3)));
    // As a counter, it soon carries into its upper half.
    const aes::Block iv = arrayOf<aes::Block>(fromHex("0001020304050607fffffffffffffffd"));
};

TEST_F(CryptoModuleTest, BlockModesAgreeWithOpenssl) {
    for (const std::size_t size : {0, 16, 17, 5000}) {
        expectLikeOpenssl({"-aes-128-cbc"}, size, &Crypto::encryptCbc128, &Crypto::decryptCbc128, iv, key128);
        expectLikeOpenssl({"-aes-256-cbc"}, size, &Crypto::encryptCbc256, &Crypto::decryptCbc256, iv, key256);
        expectLikeOpenssl({"-aes-128-ctr"}, size, &Crypto::encryptCtr128, &Crypto::decryptCtr128, iv, key128);
        expectLikeOpenssl({"-aes-256-ctr"}, size, &Crypto::encryptCtr256, &Crypto::decryptCtr256, iv, key256);
    }
    expectLikeOpenssl({"-aes-128-cbc", "-nopad"}, 48, &Crypto::encryptCbcNoPadding128,
                      &Crypto::decryptCbcNoPadding128, iv, key128);
    expectLikeOpenssl({"-aes-256-cbc", "-nopad"}, 48, &Crypto::encryptCbcNoPadding256,
                      &Crypto::decryptCbcNoPadding256, iv, key256);
    expectLikeOpenssl({"-aes-128-ecb", "-nopad"}, 48, &Crypto::encryptEcb128, &Crypto::decryptEcb128, key128);
    expectLikeOpenssl({"-aes-256-ecb", "-nopad"}, 48, &Crypto::encryptEcb256, &Crypto::decryptEcb256, key256);
}

TEST_F(CryptoModuleTest, BlockModesRefusePartialBlocksAndBadPadding) {
    const Bytes badlyPadded = call(&Crypto::encryptCbcNoPadding256, Bytes(16, 17), iv, key256).value();
    for (const Bytes& data : {Bytes(), Bytes(15), badlyPadded})
        EXPECT_FALSE(call(&Crypto::decryptCbc256, data, iv, key256));
    EXPECT_FALSE(call(&Crypto::encryptEcb128, Bytes(17), key128));
    EXPECT_FALSE(call(&Crypto::decryptCbcNoPadding256, Bytes(15), iv, key256));
}

// Test cases 1, 2 and 14 of the GCM paper: zero keys, IVs and plaintexts.
TEST_F(CryptoModuleTest, GcmAgreesWithPublishedVectorsAndDetectsEveryChange) {
    const aes::GcmIv zero{};
    const Bytes tagOnly = fromHex("58e2fccefa7e3061367f1d57a4e7455a");
    const Bytes sealed128 = fromHex("0388dace60b6a392f328c2b971b2fe78ab6e47d42cec13bdf53a67b21257bddf");
    const Bytes sealed256 = fromHex("cea7403d4d606b6e074ec5d3baf39d18d0d1c8a799996bf0265b98b5d48ab919");
    EXPECT_EQ(call(&Crypto::encryptGcm128, Bytes(), zero, aes::Key128{}), tagOnly);
    EXPECT_EQ(call(&Crypto::decryptGcm128, tagOnly, zero, aes::Key128{}), Bytes());
    EXPECT_EQ(call(&Crypto::encryptGcm128, Bytes(16), zero, aes::Key128{}), sealed128);
    EXPECT_EQ(call(&Crypto::encryptGcm256, Bytes(16), zero, aes::Key256{}), sealed256);
    EXPECT_EQ(call(&Crypto::decryptGcm256, sealed256, zero, aes::Key256{}), Bytes(16));

    for (std::size_t index = 0; index < sealed256.size(); ++index)
        EXPECT_FALSE(call(&Crypto::decryptGcm256, withBitFlipped(sealed256, index), zero, aes::Key256{}));
    EXPECT_FALSE(call(&Crypto::decryptGcm256, sealed256, aes::GcmIv{1}, aes::Key256{}));
    EXPECT_FALSE(call(&Crypto::decryptGcm256, sealed256, zero, key256));
    EXPECT_FALSE(call(&Crypto::decryptGcm128, Bytes(15), zero, key128));
}

TEST_F(CryptoModuleTest, WrappedKeysOpenOnlyUnderTheirKey) {
    const Bytes wrapped128 = call(&Crypto::wrapKey128, key128, aes::Key128{}).value();
    const Bytes wrapped256 = call(&Crypto::wrapKey256, key256, aes::Key256{}).value();
    EXPECT_EQ(toHex(call(&Crypto::unwrapKey128, wrapped128, aes::Key128{}).value()), toHex(key128));
    EXPECT_EQ(toHex(call(&Crypto::unwrapKey256, wrapped256, aes::Key256{}).value()), toHex(key256));
    EXPECT_FALSE(call(&Crypto::unwrapKey128, wrapped128, key128));
    EXPECT_FALSE(call(&Crypto::unwrapKey256, Bytes(), key256));
}

TEST_F(CryptoModuleTest, DigestsAgreeWithOpenssl) {
    for (const Bytes& data : {Bytes(), bytesOf(noise(1000))}) {
        const auto digest = [&](const char* name) {
            return outputOf({"openssl", "dgst", name, "-binary", file("data", data)});
        };
        EXPECT_EQ(call(&Crypto::sha256, data), digest("-sha256"));
        EXPECT_EQ(call(&Crypto::sha384, data), digest("-sha384"));
        EXPECT_EQ(call(&Crypto::sha512, data), digest("-sha512"));
    }
    EXPECT_THAT(toHex(call(&Crypto::pbkdf2Sha512, bytesOf("password"), bytesOf("salt"), 1).value()),
                testing::StartsWith("867f70cf1ade02cff3752599a3a53dc4"));
    EXPECT_THAT(call(&Crypto::pbkdf2Sha512, Bytes(), Bytes(), 2), Optional(SizeIs(64)));
}

TEST_F(CryptoModuleTest, RsaWorksBothWaysWithOpenssl) {
    const auto [publicKey, privateKey] = call<KeyPair>(&Crypto::generateKey3072);
    const std::string publicFile = file("public", publicKey), privateFile = file("private", privateKey);
    const std::string description =
        textOf(outputOf({"openssl", "pkey", "-inform", "DER", "-in", privateFile, "-check", "-text"}));
    EXPECT_THAT(description, HasSubstr("3072 bit"));
    EXPECT_THAT(description, HasSubstr("publicExponent: 17 "));

    const auto oaep = [&](std::vector<std::string> arguments, const Bytes& input) {
        arguments.insert(arguments.begin(),
                         {"openssl", "pkeyutl", "-keyform", "DER", "-in", file("in", input)});
        arguments.insert(arguments.end(), {"-pkeyopt", "rsa_padding_mode:oaep"});
        return outputOf(arguments);
    };
    const Bytes longest = bytesOf(noise(342));
    const Bytes sealed = call(&Crypto::encrypt3072, longest, publicKey).value();
    EXPECT_EQ(oaep({"-decrypt", "-inkey", privateFile}, sealed), longest);
    EXPECT_EQ(
        call(&Crypto::decrypt3072, oaep({"-encrypt", "-pubin", "-inkey", publicFile}, longest), privateKey),
        longest);
    EXPECT_NE(call(&Crypto::encrypt3072, longest, publicKey), sealed);
    EXPECT_FALSE(call(&Crypto::encrypt3072, Bytes(343), publicKey));
}

TEST_F(CryptoModuleTest, RsaSurvivesDamagedKeysAndCiphertexts) {
    const auto [publicKey, privateKey] = call<KeyPair>(&Crypto::generateKey2048);
    const Bytes sealed = call(&Crypto::encrypt2048, bytesOf("secret"), publicKey).value();
    EXPECT_EQ(call(&Crypto::decrypt2048, withBitFlipped(sealed, 255), privateKey), Bytes());
    for (const Bytes& data : {Bytes(), Bytes(255, 1), Bytes(256, 0xff)})
        EXPECT_FALSE(call(&Crypto::decrypt2048, data, privateKey));
    for (const Bytes& key : {Bytes(), bytesOf("no key"), Bytes(publicKey.begin(), publicKey.end() - 1)}) {
        EXPECT_FALSE(call(&Crypto::encrypt2048, Bytes(32), key));
        EXPECT_FALSE(call(&Crypto::decrypt2048, sealed, key));
    }
    // Public keys come from other people.
    for (std::size_t index = 0; index < publicKey.size(); ++index)
        EXPECT_NO_THROW(call(&Crypto::encrypt2048, Bytes(32), withBitFlipped(publicKey, index)));
}

TEST_F(CryptoModuleTest, EcdsaSignaturesPassOpenssl) {
    const struct {
        decltype(&Crypto::generateKey384) generate;
        decltype(&Crypto::sign384) sign;
        decltype(&Crypto::verify384) verify;
        std::size_t publicKeySize, signatureSize;
    } curves[] = {{&Crypto::generateKey384, &Crypto::sign384, &Crypto::verify384, 120, 96},
                  {&Crypto::generateKey521, &Crypto::sign521, &Crypto::verify521, 158, 132}};
    const Bytes message = bytesOf("message");
    for (const auto& curve : curves) {
        const auto [publicKey, privateKey] = call<KeyPair>(curve.generate);
        EXPECT_EQ(publicKey.size(), curve.publicKeySize);
        EXPECT_EQ(outputOf({"openssl", "pkey", "-inform", "DER", "-in", file("private", privateKey),
                            "-pubout", "-outform", "DER"}),
                  publicKey);
        const Bytes signature = call(curve.sign, message, privateKey).value();
        ASSERT_EQ(signature.size(), curve.signatureSize);
        EXPECT_TRUE(call<bool>(curve.verify, message, publicKey, signature));

        const std::string hex = toHex(signature);
        const std::string layout = fmt::format("asn1=SEQUENCE:pair\n[pair]\nr=INTEGER:0x{}\ns=INTEGER:0x{}\n",
                                               hex.substr(0, hex.size() / 2), hex.substr(hex.size() / 2));
        outputOf(
            {"openssl", "asn1parse", "-genconf", folder.write("layout", layout), "-out", folder / "der"});
        EXPECT_EQ(
            runCommand({"openssl", "dgst", "-sha512", "-keyform", "DER", "-verify", file("public", publicKey),
                        "-signature", folder / "der", file("message", message)})
                .status,
            0);
    }
}

TEST_F(CryptoModuleTest, EcdsaRefusesWhatIsDamaged) {
    const auto [publicKey, privateKey] = call<KeyPair>(&Crypto::generateKey384);
    const Bytes message = bytesOf("message");
    const Bytes signature = call(&Crypto::sign384, message, privateKey).value();
    Bytes tooLong = signature;
    tooLong.push_back(0);
    for (const Bytes& bad : {Bytes(), Bytes(95), Bytes(96), tooLong, withBitFlipped(signature, 50)})
        EXPECT_FALSE(call<bool>(&Crypto::verify384, message, publicKey, bad));
    for (const Bytes& bad : {Bytes(), privateKey, withBitFlipped(publicKey, 100)})
        EXPECT_FALSE(call<bool>(&Crypto::verify384, message, bad, signature));
    EXPECT_FALSE(call<bool>(&Crypto::verify384, withBitFlipped(message, 0), publicKey, signature));
    EXPECT_FALSE(call(&Crypto::sign384, message, publicKey));
}

TEST_F(CryptoModuleTest, ThreadsNeverDrawTheSameRandomBytes) {
    const auto draw = [&] {
        std::vector<aes::GcmIv> values(1000);
        for (auto& value : values)
            crypto.generateRandomBytes(value);
        return values;
    };
    std::array draws{std::async(std::launch::async, draw), std::async(std::launch::async, draw)};
    std::set<aes::GcmIv> distinct;
    for (auto& values : draws)
        std::ranges::copy(values.get(), std::inserter(distinct, distinct.end()));
    EXPECT_EQ(distinct.size(), 2000U);
}

TEST(CryptoModuleThreads, WorksOnItsLoopAndAnswersInOrderOnTheOther) {
    TestLoop worker, caller;
    CryptoppCrypto crypto(worker.get(), caller.get());
    std::vector<std::string> answers;
    const auto note = [&](const char* name) {
        return [&, name](const auto&) {
            EXPECT_EQ(std::this_thread::get_id(), caller->getThreadId());
            answers.push_back(name);
        };
    };
    crypto.generateKey2048(note("key"));
    crypto.decryptGcm256({}, {}, {}, note("failure"));
    crypto.sha512(bytesOf("abc"), note("digest"));
    Completion<std::thread::id> workedOn;
    crypto.run([] { return std::this_thread::get_id(); }, workedOn);

    EXPECT_EQ(workedOn.wait(), worker->getThreadId());
    worker.finish();
    caller.finish();
    EXPECT_THAT(answers, testing::ElementsAre("key", "failure", "digest"));
}

} // namespace
} // namespace corvane::test
