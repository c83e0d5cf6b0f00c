#include "crypto/base64.h"

#include <algorithm>
#include <array>
#include <climits>

namespace corvane {
namespace {

constexpr int digitBits = 6;
constexpr unsigned digitMask = (1U << digitBits) - 1;
constexpr std::size_t digitsPerGroup = 4;

class Alphabet {
public:
    constexpr explicit Alphabet(std::string_view digits) : digits(digits) {
        values.fill(notADigit);
        for (std::size_t value = 0; value < digits.size(); ++value)
            values[static_cast<unsigned char>(digits[value])] = static_cast<std::uint8_t>(value);
    }

    std::string encode(std::span<const std::uint8_t> data) const {
        std::string text((data.size() * CHAR_BIT + digitBits - 1) / digitBits, '\0');
        char* next = text.data();
        unsigned bits = 0;
        int count = 0;
        for (const std::uint8_t byte : data) {
            bits = bits << CHAR_BIT | byte;
            for (count += CHAR_BIT; count >= digitBits; count -= digitBits)
                *next++ = digits[bits >> (count - digitBits) & digitMask];
        }
        if (count > 0)
            *next = digits[bits << (digitBits - count) & digitMask];
        return text;
    }

    std::vector<std::uint8_t> decode(std::string_view text) const {
        std::vector<std::uint8_t> data;
        data.reserve(text.size() * digitBits / CHAR_BIT);
        unsigned bits = 0;
        int count = 0;
        for (const char character : text) {
            const std::uint8_t value = values[static_cast<unsigned char>(character)];
            if (value == notADigit)
                continue;
            bits = bits << digitBits | value;
            count += digitBits;
            if (count >= CHAR_BIT) {
                count -= CHAR_BIT;
                data.push_back(static_cast<std::uint8_t>(bits >> count));
            }
        }
        return data;
    }

private:
    static constexpr std::uint8_t notADigit = UINT8_MAX;

    std::string_view digits;
    std::array<std::uint8_t, UCHAR_MAX + 1> values{};
};

constexpr Alphabet standard{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"};
constexpr Alphabet urlSafe{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"};

} // namespace

std::string Base64::encode(std::span<const std::uint8_t> data) {
    std::string text = standard.encode(data);
    while (text.size() % digitsPerGroup != 0)
        text += '=';
    return text;
}

std::vector<std::uint8_t> Base64::decode(std::string_view text) {
    return standard.decode(text);
}

std::string Base64::encodeUrl(std::span<const std::uint8_t> data) {
    return urlSafe.encode(data);
}

std::vector<std::uint8_t> Base64::decodeUrl(std::string_view text) {
    return urlSafe.decode(text);
}

std::string Base64::encodeHandle(std::uint64_t handle, std::size_t size) {
    std::array<std::uint8_t, sizeof handle> bytes{};
    for (std::uint8_t& byte : bytes) {
        byte = static_cast<std::uint8_t>(handle);
        handle >>= CHAR_BIT;
    }
    return encodeUrl({bytes.data(), std::min(size, bytes.size())});
}

std::uint64_t Base64::decodeHandle(std::string_view text, std::size_t size) {
    const std::vector<std::uint8_t> bytes = decodeUrl(text);
    std::uint64_t handle = 0;
    for (std::size_t index = std::min(size, bytes.size()); index > 0; --index)
        handle = handle << CHAR_BIT | bytes[index - 1];
    return handle;
}

} // namespace corvane
