#include "crypto/key_wrap.h"

#include "crypto/crypto_types.h"

#include <cryptopp/aes.h>
#include <cryptopp/misc.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace corvane {
namespace {

using aes::semiblockSize;
using CryptoPP::Exception;
using CryptoPP::SecByteBlock;

constexpr int hexBase = 16;
constexpr std::size_t passCount = 6;
constexpr std::size_t wordOffset = 4; ///< Of the step counter, or the key's length, in the first semiblock.

using Block = CryptoPP::FixedSizeSecBlock<std::uint8_t, aes::blockSize>;

[[noreturn]] void refuse(const std::string& message) {
    throw Exception(Exception::INVALID_ARGUMENT, message);
}

[[noreturn]] void failIntegrity(const std::string& message = "key unwrap failed") {
    throw Exception(Exception::DATA_INTEGRITY_CHECK_FAILED, message);
}

void checkKek(const SecByteBlock& kek) {
    if (CryptoPP::AES::StaticGetValidKeyLength(kek.size()) != kek.size())
        refuse("KEK must be 128, 192 or 256 bits (16, 24 or 32 bytes)");
}

const SecByteBlock& initialValue(bool padding) {
    static const SecByteBlock standard = hex2sbb("A6A6A6A6A6A6A6A6");
    static const SecByteBlock alternative = hex2sbb("A65959A6");
    return padding ? alternative : standard;
}

void xorWord(std::uint8_t* semiblock, std::size_t value) {
    std::uint8_t* word = semiblock + wordOffset;
    CryptoPP::PutWord(false, CryptoPP::BIG_ENDIAN_ORDER, word, static_cast<std::uint32_t>(value), word);
}

/// `text` is the integrity register followed by the key's semiblocks. Runs the cipher over the register and
/// semiblock `index`, counted from 1.
void cipherStep(const CryptoPP::BlockTransformation& cipher, SecByteBlock& text, std::size_t index) {
    std::uint8_t* semiblock = text.data() + index * semiblockSize;
    Block block;
    std::memcpy(block.data(), text.data(), semiblockSize);
    std::memcpy(block.data() + semiblockSize, semiblock, semiblockSize);
    cipher.ProcessBlock(block.data());
    std::memcpy(text.data(), block.data(), semiblockSize);
    std::memcpy(semiblock, block.data() + semiblockSize, semiblockSize);
}

/// Checks the padding of an unwrapped text.
std::size_t unpaddedLength(const SecByteBlock& text) {
    const std::size_t paddedLength = text.size() - semiblockSize;
    const std::size_t length =
        CryptoPP::GetWord<std::uint32_t>(false, CryptoPP::BIG_ENDIAN_ORDER, text.data() + wordOffset);
    if (length > paddedLength)
        failIntegrity("message too long");
    const ByteView padding = ByteView(text.data(), text.size()).last(paddedLength - length);
    if (padding.size() >= semiblockSize || std::ranges::any_of(padding, std::identity{}))
        failIntegrity();
    return length;
}

std::optional<int> parseHex(std::string_view digits) {
    unsigned value = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, value, hexBase).ptr != end)
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

void keywrap(const SecByteBlock& key, const SecByteBlock& kek, SecByteBlock& output, bool padding) {
    if (!padding && key.size() % semiblockSize != 0)
        refuse("key must be a multiple of 64-bit (8 byte) blocks");
    checkKek(kek);

    const std::size_t count = (key.size() + semiblockSize - 1) / semiblockSize;
    SecByteBlock text;
    text.CleanNew((count + 1) * semiblockSize);
    std::ranges::copy(initialValue(padding), text.begin());
    if (padding)
        xorWord(text.data(), key.size());
    std::ranges::copy(key, text.begin() + semiblockSize);

    const CryptoPP::AES::Encryption cipher(kek.data(), kek.size());
    if (padding && count == 1) {
        cipherStep(cipher, text, 1);
    } else {
        for (std::size_t step = 1; step <= passCount * count; ++step) {
            cipherStep(cipher, text, (step - 1) % count + 1);
            xorWord(text.data(), step);
        }
    }
    output.swap(text);
}

void keyunwrap(SecByteBlock wrappedKey, const SecByteBlock& kek, SecByteBlock& output, bool padding) {
    if (wrappedKey.empty() || wrappedKey.size() % semiblockSize != 0)
        refuse("wrapped key must be a multiple of 64-bit (8 byte) blocks");
    checkKek(kek);

    SecByteBlock& text = wrappedKey;
    const std::size_t count = text.size() / semiblockSize - 1;
    const CryptoPP::AES::Decryption cipher(kek.data(), kek.size());
    if (padding && count == 1) {
        cipherStep(cipher, text, 1);
    } else {
        for (std::size_t step = passCount * count; step >= 1; --step) {
            xorWord(text.data(), step);
            cipherStep(cipher, text, (step - 1) % count + 1);
        }
    }

    const SecByteBlock& expected = initialValue(padding);
    if (!CryptoPP::VerifyBufsEqual(text.data(), expected.data(), expected.size()))
        failIntegrity();
    output.Assign(text.data() + semiblockSize, padding ? unpaddedLength(text) : count * semiblockSize);
}

int hexdigit2int(char digit) {
    const auto value = parseHex({&digit, 1});
    if (!value)
        refuse("hexdigit2int: bad hex digit");
    return *value;
}

SecByteBlock hex2sbb(const std::string& text) {
    if (text.size() % 2 != 0)
        refuse("hex2sbb: odd number of hex digits");
    SecByteBlock bytes(text.size() / 2);
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        const std::string pair = text.substr(2 * index, 2);
        const auto value = parseHex(pair);
        if (!value)
            refuse("hex2sbb: non-hexdigit '" + pair + "' in input");
        bytes[index] = static_cast<std::uint8_t>(*value);
    }
    return bytes;
}

std::string sbb2hex(const SecByteBlock& bytes) {
    return fmt::format("{:02X}", fmt::join(bytes.begin(), bytes.end(), ""));
}

} // namespace corvane
