#include "whole/dice.h"

#include <array>
#include <iostream>

namespace corvane::test {
namespace {

constexpr std::size_t mostChanges = 3;
constexpr std::size_t bitsInByte = 8;
constexpr std::array<std::size_t, 4> scalarWidths{1, 2, 4, 8};

unsigned numberIn(const char* variable) {
    const char* text = std::getenv(variable);
    return text ? std::stoul(text) : 1;
}

unsigned seed() {
    static const unsigned value = [] {
        const unsigned given = numberIn("CORVANE_TEST_SEED");
        std::cout << "CORVANE_TEST_SEED=" << given << " CORVANE_TEST_LENGTH=" << rounds(1) << std::endl;
        return given;
    }();
    return value;
}

} // namespace

int rounds(int usual) {
    return usual * static_cast<int>(numberIn("CORVANE_TEST_LENGTH"));
}

Dice::Dice(unsigned stream) {
    std::seed_seq sequence{seed(), stream};
    generator.seed(sequence);
}

std::uint64_t Dice::extreme() {
    const std::uint64_t power = std::uint64_t{1} << (pick(scalarWidths) * bitsInByte - 1);
    return pick(std::array<std::uint64_t, 6>{0, 1, power, power - 1, 2 * power - 1, generator() % power});
}

void Dice::overwriteOnce(std::string& bytes) {
    const std::size_t width = std::min(pick(scalarWidths), bytes.size());
    const auto anyScalar = [&] { return below(bytes.size() / width) * width; };
    const std::size_t place = anyScalar();
    const std::uint64_t number = extreme();
    enum class Change { FlipBit, Nudge, Extreme, CopyScalar, Count };
    switch (static_cast<Change>(below(static_cast<std::size_t>(Change::Count)))) {
    case Change::FlipBit: bytes[place] = static_cast<char>(bytes[place] ^ (1 << below(bitsInByte))); break;
    case Change::Nudge:
        bytes[place] = static_cast<char>(bytes[place] + pick(std::array{-4, -2, -1, 1, 2, 4}));
        break;
    case Change::Extreme: bytes.replace(place, width, reinterpret_cast<const char*>(&number), width); break;
    default: bytes.replace(place, width, bytes.substr(anyScalar(), width));
    }
}

std::string Dice::overwrite(std::string bytes) {
    for (std::size_t left = 1 + below(mostChanges); left > 0 && !bytes.empty(); --left)
        overwriteOnce(bytes);
    return bytes;
}

std::string Dice::mutate(std::string bytes) {
    if (bytes.empty() || !oneIn(4))
        return overwrite(std::move(bytes));
    const std::size_t start = below(bytes.size());
    const std::size_t length = 1 + below(bytes.size() - start);
    if (oneIn(3))
        return bytes.substr(0, start);
    if (oneIn(2))
        return bytes.erase(start, length);
    return bytes.insert(below(bytes.size()), bytes.substr(start, length));
}

} // namespace corvane::test
