#pragma once

#include <memory>
#include <vector>

namespace corvane {

/// A list that other threads read while it grows. They get copies, and a long list is copied only once it has
/// grown by a share of its length, so that an entry costs constant work.
template <class Entry>
class GrowingList {
public:
    /// True if a new copy is due.
    [[nodiscard]] bool add(Entry entry) {
        entries.push_back(std::move(entry));
        return entries.size() > copiedSize + copiedSize / growthDivisor;
    }

    std::shared_ptr<std::vector<Entry>> copy() {
        copiedSize = entries.size();
        return std::make_shared<std::vector<Entry>>(entries);
    }

private:
    static constexpr std::size_t growthDivisor = 8;

    std::vector<Entry> entries;
    std::size_t copiedSize = 0;
};

} // namespace corvane
