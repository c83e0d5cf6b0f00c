#pragma once

#include "data/byte_array.h"
#include "execution/request.h"

namespace corvane {

class HttpRequestBuffer;

/// A request that travels to the service as one message of a batch, and reads one response of the answer.
class NetworkRequest : public Request {
public:
    using Request::Request;

    /// Hands over the message, size prefix included, when it is put into a batch. A persistent request
    /// overrides this to `rearm` itself first.
    virtual std::unique_ptr<ByteArray> getBuffer();

    /// Reads this request's response from the answer to its batch. False if it is incomplete, corrupt or
    /// refused, which ends the reading of the answer.
    bool processData(HttpRequestBuffer& buffer);

    /// Reads one response, given without its prefix. False if it is corrupt or refused.
    bool processResponse(std::span<const std::uint8_t> response);

protected:
    /// Makes a persistent request busy again, with a new message.
    void rearm(std::unique_ptr<ByteArray> newMessage);

    // Both get the response without its prefix, in aligned memory that stays valid until the request reads
    // another response or is destroyed.
    virtual bool verifyResponse(std::span<const std::uint8_t> response) const = 0;
    /// True also for a response that carries an error code.
    virtual bool processFlatbuffer(std::span<const std::uint8_t> response) = 0;

    /// Set by the subclass's constructor.
    std::unique_ptr<ByteArray> message;

private:
    std::vector<std::uint8_t> responseBytes;
};

} // namespace corvane
