#include "crypto/key_wrap.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

const std::string kek128 = "000102030405060708090A0B0C0D0E0F";
const std::string kek256 = kek128 + "101112131415161718191A1B1C1D1E1F";
const std::string kek192 = "5840DF6E29B02AF1AB493B705BF16EA1AE8338F4DCC176A8";
const std::string key128 = "00112233445566778899AABBCCDDEEFF";

/// The output in hexadecimal, or the message of the failure.
std::string attempt(auto operation, const std::string& input, const std::string& kek, bool padding) {
    CryptoPP::SecByteBlock output = hex2sbb("5A");
    try {
        operation(hex2sbb(input), hex2sbb(kek), output, padding);
        return sbb2hex(output);
    } catch (const CryptoPP::Exception& failure) {
        EXPECT_EQ(sbb2hex(output), "5A");
        return failure.what();
    }
}

TEST(KeyWrap, AgreesWithRfc3394AndRfc5649) {
    const struct {
        std::string key, kek, wrapped;
        bool padding;
    } cases[] = {{key128, kek128, "1FA68B0A8112B447AEF34BD8FB5A7B829D3E862371D2CFE5", false},
                 {key128 + kek128, kek256,
                  "28C9F404C4B810F4CBCCB35CFB87F8263F5786E2D80ED326CBC7F0E71A99F43BFB988B9B7A02DD21", false},
                 {"C37B7E6492584340BED12207808941155068F738", kek192,
                  "138BDEAA9B8FA7FC61F97742E72248EE5AE6AE5360D1AE6A5F54F373FA543B6A", true},
                 {"466F7250617369", kek192, "AFBEB0F07DFBF5419200F2CCB50BB24F", true},
                 {"", kek128, "A6A6A6A6A6A6A6A6", false},
                 {"", kek128, "A65959A600000000", true}};
    for (const auto& [key, kek, wrapped, padding] : cases) {
        EXPECT_EQ(attempt(keywrap, key, kek, padding), wrapped);
        EXPECT_EQ(attempt(keyunwrap, wrapped, kek, padding), key);
        for (std::size_t digit = 0; digit < wrapped.size() && !key.empty(); ++digit) {
            std::string changed = wrapped;
            changed[digit] = changed[digit] == '0' ? '1' : '0';
            EXPECT_EQ(attempt(keyunwrap, changed, kek, padding), "key unwrap failed");
        }
    }
}

TEST(KeyWrap, RefusesBadLengths) {
    EXPECT_EQ(attempt(keywrap, "0011", kek128, false), "key must be a multiple of 64-bit (8 byte) blocks");
    EXPECT_EQ(attempt(keywrap, key128, kek128 + "00112233", false),
              "KEK must be 128, 192 or 256 bits (16, 24 or 32 bytes)");
    for (const char* wrapped : {"", "0011"})
        EXPECT_EQ(attempt(keyunwrap, wrapped, "00", false),
                  "wrapped key must be a multiple of 64-bit (8 byte) blocks");
    EXPECT_EQ(attempt(keyunwrap, "A65959A600000001", kek128, true), "message too long");
}

// Each is the AES-128 encryption of a block that starts with the right initial value.
TEST(KeyWrap, RefusesPaddingThatIsNotZeroOrTooLong) {
    for (const char* wrapped : {"5850038BB3C70FEBDA0A41C9F462B5CA", "24C80F1D5AEB81E92960EEB88762136A"})
        EXPECT_EQ(attempt(keyunwrap, wrapped, kek128, true), "key unwrap failed");
}

TEST(Hexadecimal, ReadsBothCasesAndRefusesTheRest) {
    EXPECT_EQ(sbb2hex(hex2sbb("00aB9f")), "00AB9F");
    EXPECT_EQ(hexdigit2int('e'), 14);
    EXPECT_THROW(hexdigit2int('g'), CryptoPP::Exception);
    EXPECT_EQ(attempt(keywrap, "abc", kek128, false), "hex2sbb: odd number of hex digits");
    EXPECT_EQ(attempt(keywrap, "001g", kek128, false), "hex2sbb: non-hexdigit '1g' in input");
}

} // namespace
} // namespace corvane::test
