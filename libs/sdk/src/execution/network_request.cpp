#include "execution/network_request.h"

#include "corvane/log.h"
#include "http/http_request_buffer.h"
#include "protocol/wire.h"

#include <cstring>

namespace corvane {

// Messages and responses hold keys and sessions, so the log gets their name and size and no more.

std::unique_ptr<ByteArray> NetworkRequest::getBuffer() {
    LOG_TRACE("[req]{}: Request ready: {} bytes", getName(), message->size());
    return std::move(message);
}

void NetworkRequest::rearm(std::unique_ptr<ByteArray> newMessage) {
    message = std::move(newMessage);
    finished = false;
}

bool NetworkRequest::processData(HttpRequestBuffer& buffer) {
    if (buffer.available() < protocol::prefixSize) {
        LOG_TRACE("[req]{}: Response flatbuffer size not ready yet", getName());
        return false;
    }
    std::uint32_t size = 0;
    std::memcpy(&size, buffer.read(protocol::prefixSize).data(), protocol::prefixSize);
    size = flatbuffers::EndianScalar(size);

    if (buffer.available() < size) {
        LOG_TRACE("[req]{}: Response flatbuffer not complete yet ({} / {})", getName(), buffer.available(),
                  size);
        buffer.unread(protocol::prefixSize);
        return false;
    }

    return processResponse(size != 0 ? buffer.read(size) : ByteView{});
}

bool NetworkRequest::processResponse(ByteView response) {
    // Behind its prefix a response is not aligned; memory of its own is.
    static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= protocol::alignment);
    responseBytes = Bytes(response.begin(), response.end());
    if (response.empty() || !verifyResponse(responseBytes)) {
        LOG_CRITICAL("[req]{}: Corrupt flatbuffer received", getName());
        return false;
    }
    LOG_TRACE("[req]{}: Response flatbuffer ready: {} bytes", getName(), response.size());
    return processFlatbuffer(responseBytes);
}

} // namespace corvane
