#pragma once

#include "corvane/types.h"

#include <algorithm>
#include <list>

namespace corvane {

/// The few blocks of streamed files that were used last.
class BlockCache {
public:
    struct Key {
        uint64_t channel = 0;
        uint64_t index = 0;

        bool operator==(const Key&) const = default;
    };

    explicit BlockCache(std::size_t capacity) : capacity(capacity) {}

    /// Null if the block is not there; else valid until the next `add` or `clear`.
    const Bytes* find(Key key) {
        const auto found = std::ranges::find(blocks, key, &Block::key);
        if (found == blocks.end())
            return nullptr;
        blocks.splice(blocks.begin(), blocks, found);
        return &found->data;
    }

    void add(Key key, Bytes data) {
        blocks.push_front({key, std::move(data)});
        if (blocks.size() > capacity)
            blocks.pop_back();
    }

    void clear() { blocks.clear(); }

private:
    struct Block {
        Key key;
        Bytes data;
    };

    const std::size_t capacity;
    std::list<Block> blocks; ///< The one used last comes first.
};

} // namespace corvane
