#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <string>

namespace corvane::test {

/// How often to repeat: `usual`, times the number in CORVANE_TEST_LENGTH.
int rounds(int usual);

/// Choices that follow from the number in CORVANE_TEST_SEED, which is printed. For one thread.
class Dice {
public:
    /// Dice of different streams fall differently.
    explicit Dice(unsigned stream = 0);

    std::size_t below(std::size_t limit) { return generator() % limit; }
    bool oneIn(std::size_t count) { return below(count) == 0; }

    template <class Range>
    auto pick(const Range& range) {
        return *std::next(std::begin(range), static_cast<std::ptrdiff_t>(below(std::size(range))));
    }

    /// A number at the edge of some type's range.
    std::uint64_t extreme();

    /// A few changes that keep the length, and so often pass a check of the structure.
    std::string overwrite(std::string bytes);

    /// As `overwrite`, but pieces are also dropped, repeated and cut off.
    std::string mutate(std::string bytes);

private:
    void overwriteOnce(std::string& bytes);

    std::mt19937_64 generator;
};

} // namespace corvane::test
