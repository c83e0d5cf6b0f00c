#pragma once

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// How tables are framed on the wire. Client and service both go through these functions.
namespace corvane::protocol {

/// The `name`, `identifier` and `schema` text of a root table; generated from the schemas.
template <class Table>
struct Root;

using ByteView = std::span<const std::uint8_t>;

/// Every record is led by its length, little-endian.
inline constexpr std::size_t prefixSize = sizeof(std::uint32_t);

/// Messages are padded to this, and records are read from memory aligned to it.
inline constexpr std::size_t alignment = 8;

/// The identifier of a record without its prefix; empty if the record is too short to have one.
inline std::string_view identifierOf(ByteView record) {
    constexpr std::size_t offset = sizeof(flatbuffers::uoffset_t);
    constexpr std::size_t length = flatbuffers::FlatBufferBuilder::kFileIdentifierLength;
    if (record.size() < offset + length)
        return {};
    return {reinterpret_cast<const char*>(record.data()) + offset, length};
}

/// Finishes a client's message: with its prefix, and a multiple of `alignment` long.
template <class Table>
void finishMessage(flatbuffers::FlatBufferBuilder& builder, flatbuffers::Offset<Table> root) {
    builder.TrackMinAlign(alignment);
    builder.FinishSizePrefixed(root, Root<Table>::identifier);
}

/// Verifies a message, given with its prefix in aligned memory. Null if it is malformed.
template <class Table>
const Table* readMessage(ByteView message) {
    if (message.size() < prefixSize || identifierOf(message.subspan(prefixSize)) != Root<Table>::identifier)
        return nullptr;
    flatbuffers::Verifier verifier(message.data(), message.size());
    if (!verifier.VerifySizePrefixedBuffer<Table>(nullptr))
        return nullptr;
    return flatbuffers::GetSizePrefixedRoot<Table>(message.data());
}

/// Finishes a response or an event, without a prefix: its fields are aligned from its own first byte.
template <class Table>
ByteView finishRecord(flatbuffers::FlatBufferBuilder& builder, flatbuffers::Offset<Table> root) {
    builder.Finish(root, Root<Table>::identifier);
    return {builder.GetBufferPointer(), builder.GetSize()};
}

/// Adds a response or an event to a stream, with its length in front.
inline void appendRecord(std::string& stream, ByteView record) {
    const auto length = flatbuffers::EndianScalar(static_cast<std::uint32_t>(record.size()));
    stream.append(reinterpret_cast<const char*>(&length), prefixSize);
    stream.append(reinterpret_cast<const char*>(record.data()), record.size());
}

/// Verifies a response or an event, given without its prefix in aligned memory. Null if it is malformed.
template <class Table>
const Table* readRecord(ByteView record) {
    if (identifierOf(record) != Root<Table>::identifier)
        return nullptr;
    flatbuffers::Verifier verifier(record.data(), record.size());
    return verifier.VerifyBuffer<Table>(nullptr) ? flatbuffers::GetRoot<Table>(record.data()) : nullptr;
}

} // namespace corvane::protocol
