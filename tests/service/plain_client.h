#pragma once

#include "protocol/sessions.h"
#include "protocol/sign_up.h"
#include "service/service.h"

#include <memory>

namespace httplib {
class Client;
}

namespace corvane::test {

/// The service's answers, written out here so that a change of its numbers shows.
enum ServiceCode {
    Success,
    NotFound,
    Forbidden,
    SessionNotValid,
    WrongParameters = 5,
    Expired,
    AlreadyExists,
    TooManyAttempts = 12,
    QuotaExceeded,
    Loop = 17
};

/// Speaks to the service without the SDK. The keys that it stores there are plain marks, which the service
/// cannot tell from real ones.
class PlainClient {
public:
    using Bytes = std::vector<std::uint8_t>;

    struct Answer {
        int status = 0; ///< 0 if no whole answer came.
        std::string body;
    };

    explicit PlainClient(service::Service& service);
    ~PlainClient();

    /// `address` is a link that the service gave, or a path.
    Answer post(const std::string& address, const std::string& body = {});
    Answer postBatch(const std::string& body);

    /// Sends one message, such as `call<PingResponse>(PingMessageT{})`. Throws unless a response comes.
    template <class Response, class Message>
    typename Response::NativeTableType call(const Message& message) {
        const Answer answer = postBatch(framed(message));
        const auto responses = split(answer.body);
        if (responses.size() != 1)
            throw std::runtime_error("No response; status " + std::to_string(answer.status));
        return unpack<Response>(responses.front());
    }

    /// A message as it stands in a batch.
    template <class Message>
    static std::string framed(const Message& message) {
        flatbuffers::FlatBufferBuilder builder;
        protocol::finishMessage(builder, Message::TableType::Pack(builder, &message));
        return {reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize()};
    }

    /// The records of an answer, an event stream or a log page.
    static std::vector<Bytes> split(std::string_view stream);

    template <class Table>
    static typename Table::NativeTableType unpack(const Bytes& record) {
        const Table* table = protocol::readRecord<Table>(record);
        if (!table)
            throw std::runtime_error(std::string("Not a ") + protocol::Root<Table>::name);
        typename Table::NativeTableType object;
        table->UnPackTo(&object);
        return object;
    }

    /// Has the address verified, and fills the whole message.
    CreateAccountMessageT prepareSignUp(const std::string& email);
    static LoginMessageT loginMessage(const std::string& email);

    /// Each takes the new session, and throws if there is none.
    void signUp(const std::string& email);
    void signIn(const std::string& email);

    /// The text of a session that was encrypted for a user of `prepareSignUp`.
    static std::string openSession(const Bytes& encrypted);

    std::string session;
    std::uint64_t user = 0;
    std::uint64_t account = 0;

private:
    service::Service& service;
    std::unique_ptr<httplib::Client> http;
};

} // namespace corvane::test
