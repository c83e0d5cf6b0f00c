#include "crypto/base64.h"

#include "support/bytes.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

TEST(Base64, AgreesWithRfc4648) {
    const struct {
        std::string plain, standard, urlSafe;
    } cases[] = {{"", "", ""},
                 {"f", "Zg==", "Zg"},
                 {"fo", "Zm8=", "Zm8"},
                 {"foo", "Zm9v", "Zm9v"},
                 {"foobar", "Zm9vYmFy", "Zm9vYmFy"},
                 {"\xfb\xff\xfe\xff", "+//+/w==", "-__-_w"}};
    for (const auto& [plain, standard, urlSafe] : cases) {
        EXPECT_EQ(Base64::encode(bytesOf(plain)), standard);
        EXPECT_EQ(Base64::encodeUrl(bytesOf(plain)), urlSafe);
        EXPECT_EQ(textOf(Base64::decode(standard)), plain);
        EXPECT_EQ(textOf(Base64::decodeUrl(urlSafe)), plain);
    }
}

TEST(Base64, SkipsForeignCharactersAndSpareBits) {
    EXPECT_EQ(textOf(Base64::decode("Zm-9v\r\nYm_ F\xffy")), "foobar");
    EXPECT_EQ(textOf(Base64::decodeUrl("Zm+9/vYg==")), "foob");
    EXPECT_EQ(textOf(Base64::decodeUrl("Zm9vY")), "foo");
}

TEST(Base64, WritesHandlesLowByteFirst) {
    EXPECT_EQ(Base64::encodeHandle(0), "AAAAAAAA");
    EXPECT_EQ(Base64::encodeHandle(0x0807060504030201), "AQIDBAUG");
    EXPECT_EQ(Base64::encodeHandle(0x0807060504030201, Base64::sessionIdSize), "AQIDBAUGBwg");
    EXPECT_EQ(Base64::decodeHandle("AQIDBAUGBwg"), 0x060504030201U);
    EXPECT_EQ(Base64::decodeHandle("AQIDBAUGBwg", Base64::sessionIdSize), 0x0807060504030201U);
    EXPECT_EQ(Base64::decodeHandle("AQI"), 0x0201U);
}

} // namespace
} // namespace corvane::test
