#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace corvane {

/// The body of a response. It needs no lock: the HTTP loop fills it, then moves it to the request's owner.
class HttpRequestBuffer {
public:
    /// Appends. False, with nothing stored, if the body would reach 4 GiB.
    bool write(std::span<const std::uint8_t> bytes);

    /// Makes room for an announced length. Only a hint: the peer may lie in either direction.
    void setCapacity(std::size_t announced);

    /// The next unread bytes, at most `maximum` unless that is 0. They stay valid until the buffer is
    /// written, reset or taken, or its request is sent again.
    std::span<const std::uint8_t> read(std::size_t maximum = 0);

    /// Makes the last `count` bytes that were read readable again.
    void unread(std::size_t count);

    /// Hands over the unread bytes, without a copy, and leaves the buffer empty.
    std::vector<std::uint8_t> take();

    /// Empties the buffer and keeps its memory.
    void reset();

    std::size_t available() const { return storage.size() - consumed; }
    std::size_t getTotalWritten() const { return storage.size(); }

private:
    std::vector<std::uint8_t> storage;
    std::size_t consumed = 0;
};

} // namespace corvane
