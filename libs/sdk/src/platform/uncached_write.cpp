#include "platform/uncached_write.h"

#include <sys/uio.h>

#include <algorithm>

namespace corvane::platform {

std::size_t writeUncached(int descriptor, std::int64_t offset, std::span<const std::uint8_t> bytes) {
    constexpr int dontCache = 0x80; // RWF_DONTCACHE, which the headers before Linux 6.14 lack.
    const iovec piece{const_cast<std::uint8_t*>(bytes.data()), bytes.size()};
    return std::max<ssize_t>(::pwritev2(descriptor, &piece, 1, offset, dontCache), 0);
}

} // namespace corvane::platform
