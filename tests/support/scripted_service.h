#pragma once

#include "corvane/deployment.h"
#include "protocol/wire.h"
#include "support/mailbox.h"
#include "support/tls_server.h"

namespace corvane::test {

/// A response or an event, with its length in front.
template <class Fields>
std::string record(const Fields& fields) {
    flatbuffers::FlatBufferBuilder builder;
    std::string bytes;
    protocol::appendRecord(bytes, protocol::finishRecord(builder, Fields::TableType::Pack(builder, &fields)));
    return bytes;
}

/// A service that says what the test tells it to, including what the real one never would. Left alone, it
/// passes the self-test, has no events, stands at `status` and leaves polls waiting.
class ScriptedService {
public:
    static constexpr std::uint64_t status = 50;

    ScriptedService();
    ~ScriptedService();

    Deployment deployment() const;
    std::string pollLink() const { return server.url("/poll"); }

    /// Queues the bytes that answer one message with this identifier.
    void answer(const std::string& identifier, std::string bytes);
    /// Queues the answer to one poll.
    void answerPoll(TlsServer::Answer answer) { pollAnswers.put(std::move(answer)); }
    /// Gives all later batches this HTTP status.
    void setBatchStatus(int httpStatus) { batchStatus = httpStatus; }
    /// What arrives between these two calls is answered only at the second.
    void hold() { server.hold(); }
    void release() { server.release(); }

    /// Waits for the next message with this identifier, skipping others, and returns its fields.
    template <class Table>
    auto nextMessage() {
        for (;;) {
            const auto message = messages.take();
            if (const Table* table = protocol::readMessage<Table>(message))
                return std::unique_ptr<typename Table::NativeTableType>(table->UnPack());
        }
    }

    Mailbox<TlsServer::Post> batches;
    Mailbox<TlsServer::Post> polls;

private:
    TlsServer::Answer serve(const TlsServer::Post& post);
    std::string respond(std::string_view identifier);

    Mailbox<std::vector<std::uint8_t>> messages;
    Mailbox<TlsServer::Answer> pollAnswers;
    std::atomic<int> batchStatus = 200;
    std::mutex mutex;
    std::multimap<std::string, std::string, std::less<>> answers;
    TlsServer server;
};

} // namespace corvane::test
