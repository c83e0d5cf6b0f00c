#pragma once

#include "core/crypto.h"
#include "core/refusal.h"
#include "protocol/wire.h"

#include <functional>
#include <map>

namespace corvane::service {

class Context;

enum class AccessLevel : std::uint8_t { ReadWrite = 0, ReadOnly = 1 };

/// Who sent a batch.
struct Caller {
    Handle user = 0; ///< With `account` and `session`, 0 unless the batch came with a live session.
    Handle account = 0;
    std::uint64_t session = 0;
    AccessLevel accessLevel = AccessLevel::ReadOnly;
    std::string linkSession; ///< The query's "link=" value as it came: the command checks it.
    std::string ip;
    std::string userAgent;
};

/// One command being carried out, inside its batch's transaction.
struct Call {
    Context& context;
    Database& database;
    Caller& caller;
    std::string_view identifier;
    std::int64_t now; ///< Seconds since the Unix epoch.
};

/// Who may send a command. Others are refused before its handler runs.
enum class Access {
    Anyone,
    Member, ///< A user with a live session.
    Writer, ///< A member who is not read-only.
};

/// The commands, by the identifier of their message. A handler refuses by throwing `Refusal`.
class Commands {
public:
    struct Command {
        Access access;
        const char* responseIdentifier;
        /// Verifies a message, given with its prefix, and leaves its finished response in the builder.
        std::function<void(Call&, ByteView message, flatbuffers::FlatBufferBuilder&)> run;
    };

    /// For a handler that fills the response as an object.
    template <class Message, class ResponseObject>
    void add(Access access, void (*handler)(Call&, const Message&, ResponseObject&)) {
        using Response = typename ResponseObject::TableType;
        insert<Message, Response>(access, [handler](Call& call, const Message& message, auto& builder) {
            ResponseObject response;
            handler(call, message, response);
            return Response::Pack(builder, &response);
        });
    }

    /// For a handler that builds its response in place, as long lists should be.
    template <class Message, class Response>
    void add(Access access, flatbuffers::Offset<Response> (*handler)(Call&, const Message&,
                                                                     flatbuffers::FlatBufferBuilder&)) {
        insert<Message, Response>(access, handler);
    }

    const Command* find(std::string_view identifier) const {
        const auto found = commands.find(identifier);
        return found == commands.end() ? nullptr : &found->second;
    }

private:
    template <class Message, class Response, class Build>
    void insert(Access access, Build build) {
        auto run = [build](Call& call, ByteView bytes, flatbuffers::FlatBufferBuilder& builder) {
            const Message* message = protocol::readMessage<Message>(bytes);
            require(message, Code::WrongParameters);
            protocol::finishRecord<Response>(builder, build(call, *message, builder));
        };
        commands[protocol::Root<Message>::identifier] = {access, protocol::Root<Response>::identifier, run};
    }

    std::map<std::string_view, Command> commands;
};

/// Fields of a message; an absent one reads as empty.
inline std::string_view textOf(const flatbuffers::String* field) {
    return field ? field->string_view() : std::string_view{};
}

inline ByteView bytesOf(const flatbuffers::Vector<std::uint8_t>* field) {
    return field ? ByteView{field->data(), field->size()} : ByteView{};
}

} // namespace corvane::service
