#include "http/batch.h"

#include "accounts/accounts.h"

#include <cstring>
#include <iostream>

namespace corvane::service {
namespace {

constexpr std::size_t mostMessages = 102;

/// Every response that can carry an error has it as its first field.
constexpr flatbuffers::voffset_t errorField = 4;

std::string_view identifierOfMessage(ByteView message) {
    return protocol::identifierOf(message.subspan(protocol::prefixSize));
}

bool isIdentifier(std::string_view text) {
    return !text.empty() &&
           std::ranges::all_of(text, [](unsigned char letter) { return std::isalnum(letter); });
}

/// Each message with its prefix; nothing unless the body is made of whole messages.
std::optional<std::vector<ByteView>> splitMessages(ByteView body) {
    std::vector<ByteView> messages;
    while (!body.empty()) {
        std::uint32_t length = 0;
        if (body.size() < protocol::prefixSize || messages.size() == mostMessages)
            return std::nullopt;
        std::memcpy(&length, body.data(), protocol::prefixSize);
        const std::size_t size = protocol::prefixSize + flatbuffers::EndianScalar(length);
        if (size > body.size() || !isIdentifier(identifierOfMessage(body.first(size))))
            return std::nullopt;
        messages.push_back(body.first(size));
        body = body.subspan(size);
    }
    return messages;
}

void buildError(flatbuffers::FlatBufferBuilder& builder, const char* identifier, Code code) {
    builder.Clear();
    const auto start = builder.StartTable();
    builder.AddElement(errorField, static_cast<std::int32_t>(code), 0);
    builder.Finish(flatbuffers::Offset<void>(builder.EndTable(start)), identifier);
}

void checkAccess(const Caller& caller, Access access) {
    require(access == Access::Anyone || caller.user != 0, Code::SessionNotValid);
    require(access != Access::Writer || caller.accessLevel == AccessLevel::ReadWrite, Code::Forbidden);
}

void answerMessage(Call& call, ByteView message, flatbuffers::FlatBufferBuilder& builder) {
    const Commands::Command* command = call.context.commands.find(call.identifier);
    if (!command) {
        std::string usualIdentifier(call.identifier);
        usualIdentifier.back() = 'R';
        return buildError(builder, usualIdentifier.c_str(), Code::WrongParameters);
    }

    Bytes aligned;
    if (reinterpret_cast<std::uintptr_t>(message.data()) % protocol::alignment != 0)
        message = aligned = Bytes(message.begin(), message.end());

    try {
        if (const auto error = call.context.switches.takeCommandError(call.identifier))
            throw Refusal{Code{*error}};
        checkAccess(call.caller, command->access);
        builder.Clear();
        call.context.attempt([&] { command->run(call, message, builder); });
    } catch (const Refusal& refusal) {
        buildError(builder, command->responseIdentifier, refusal.code);
    } catch (const std::exception& failure) {
        // A full disk takes the whole transaction with it, and the batch must then fail as one.
        if (!call.database.inTransaction())
            throw;
        std::cerr << "Command " << call.identifier << " failed: " << failure.what() << '\n';
        buildError(builder, command->responseIdentifier, Code::Unknown);
    }
}

} // namespace

Reply answerBatch(Context& context, Post& post) {
    const auto messages = splitMessages(bytesOf(post.body));
    if (!messages)
        return {Status::BadRequest};

    Reply reply;
    context.transact([&](Database& database) {
        auto caller = post.session.empty() ? Caller{} : findSession(database, post.session);
        if (!caller) {
            reply.status = Status::Forbidden;
            return;
        }
        caller->linkSession = post.linkSession;
        caller->ip = post.ip;
        caller->userAgent = post.userAgent;

        Call call{context, database, *caller, {}, context.switches.now()};
        noteActivity(call);
        flatbuffers::FlatBufferBuilder builder;
        for (const ByteView message : *messages) {
            call.identifier = identifierOfMessage(message);
            answerMessage(call, message, builder);
            protocol::appendRecord(reply.body, {builder.GetBufferPointer(), builder.GetSize()});
        }
    });
    return reply;
}

std::vector<std::string_view> identifiersIn(std::string_view body) {
    std::vector<std::string_view> identifiers;
    if (const auto messages = splitMessages(bytesOf(body)))
        for (const ByteView message : *messages)
            identifiers.push_back(identifierOfMessage(message));
    return identifiers;
}

} // namespace corvane::service
