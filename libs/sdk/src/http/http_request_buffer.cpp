#include "http/http_request_buffer.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace corvane {
namespace {

constexpr std::size_t largestBody = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t largestReservation = 16 << 20;

} // namespace

bool HttpRequestBuffer::write(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > largestBody - storage.size())
        return false;
    storage.insert(storage.end(), bytes.begin(), bytes.end());
    return true;
}

void HttpRequestBuffer::setCapacity(std::size_t announced) {
    storage.reserve(std::min(announced, largestReservation));
}

std::span<const std::uint8_t> HttpRequestBuffer::read(std::size_t maximum) {
    const std::size_t count = maximum == 0 ? available() : std::min(maximum, available());
    const auto bytes = std::span(storage).subspan(consumed, count);
    consumed += count;
    return bytes;
}

void HttpRequestBuffer::unread(std::size_t count) {
    consumed -= std::min(count, consumed);
}

std::vector<std::uint8_t> HttpRequestBuffer::take() {
    storage.erase(storage.begin(), storage.begin() + std::ptrdiff_t(std::exchange(consumed, 0)));
    return std::exchange(storage, {});
}

void HttpRequestBuffer::reset() {
    storage.clear();
    consumed = 0;
}

} // namespace corvane
