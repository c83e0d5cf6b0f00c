#include "platform/heap.h"

#include <malloc.h>

namespace corvane::platform {

void keepHeapReserve() {
    constexpr int reserve = 16 << 20;
    constexpr int smallestOwnMapping = 4 << 20;
    mallopt(M_TOP_PAD, reserve);
    mallopt(M_MMAP_THRESHOLD, smallestOwnMapping);
}

} // namespace corvane::platform
