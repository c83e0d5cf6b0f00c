#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace flatbuffers {
class DetachedBuffer;
}

namespace corvane {

/// A read-only run of bytes. The variants differ only in where the bytes live.
class ByteArray {
public:
    virtual ~ByteArray() = default;

    virtual const std::uint8_t* data() const = 0;
    virtual std::size_t size() const = 0;

    /// Unchecked: `index` must be below `size()`.
    std::uint8_t at(std::size_t index) const { return data()[index]; }
    std::span<const std::uint8_t> view() const { return {data(), size()}; }
};

/// The bytes of anything that has `data()` and `size()`.
template <class Storage>
class BasicByteArray final : public ByteArray {
public:
    explicit BasicByteArray(Storage storage) : storage(std::move(storage)) {}

    const std::uint8_t* data() const override {
        return reinterpret_cast<const std::uint8_t*>(storage.data());
    }
    std::size_t size() const override { return storage.size(); }

private:
    Storage storage;
};

using StringByteArray = BasicByteArray<std::string>;
using VectorByteArray = BasicByteArray<std::vector<std::uint8_t>>;
using FlatbufferByteArray = BasicByteArray<flatbuffers::DetachedBuffer>;

/// Borrows its text, which must outlive it.
using StringLiteralByteArray = BasicByteArray<std::string_view>;

class RawByteArray final : public ByteArray {
public:
    RawByteArray() = default;
    RawByteArray(std::unique_ptr<std::uint8_t[]> bytes, std::size_t length)
        : bytes(std::move(bytes)), length(length) {}

    const std::uint8_t* data() const override { return bytes.get(); }
    std::size_t size() const override { return length; }

private:
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t length = 0;
};

} // namespace corvane
