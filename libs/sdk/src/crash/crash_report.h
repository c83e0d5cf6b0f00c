#pragma once

#include "corvane/types.h"
#include "platform/fatal_signals.h"

#include <flatbuffers/flatbuffers.h>
#include <fmt/format.h>

namespace corvane {

/// What is known before anything goes wrong.
struct ProgramIdentity {
    std::string system;
    std::string name;
    std::string version;
};

/// The text and the message of one crash. All its memory is its own, so `compose` never touches the heap.
class CrashReport final : private flatbuffers::Allocator {
public:
    void compose(const ProgramIdentity& program, Handle account, const FatalError& error);

    std::string_view getText() const { return {text.data(), textSize}; }

    /// A `CrashReportMessage` with its size prefix.
    std::string_view getMessage() const;

private:
    static constexpr std::size_t textCapacity = 32 << 10;
    static constexpr std::size_t messageCapacity = 4 * textCapacity;

    template <class... Arguments>
    void append(fmt::format_string<const Arguments&...> format, const Arguments&... arguments);
    void writeCause(const FatalError& error);
    void writeStack(const FatalError& error);
    void buildMessage(const ProgramIdentity& program, Handle account, const FatalError& error, int64_t time);

    uint8_t* allocate(std::size_t size) override;
    void deallocate(uint8_t*, std::size_t) override {}

    std::array<char, textCapacity> text;
    std::size_t textSize = 0;
    alignas(std::max_align_t) std::array<uint8_t, messageCapacity> message;
    flatbuffers::FlatBufferBuilder builder{messageCapacity, this};
};

} // namespace corvane
