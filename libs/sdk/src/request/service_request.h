#pragma once

#include "api/api_manager.h"
#include "corvane/log.h"
#include "data/mutable_action_data.h"
#include "execution/network_request.h"
#include "protocol/wire.h"
#include "request/masked_text.h"

#include <functional>

namespace corvane {

/// The frame of every command to the service. A subclass fills the message and uses the response:
///
///     class RenameRequest final : public ServiceRequest<RenameMessage, RenameResponse> {
///     public:
///         explicit RenameRequest(const Action& action)
///             : ServiceRequest(action, {.handle = action->getNodeHandle()}) {}
///
///     private:
///         void read(const Response& response) override { action->setName(toText(response.name())); }
///     };
///
/// A response's `error` becomes the action's, and then neither `read` nor `apply` is called.
template <class MessageTable, class ResponseTable>
class ServiceRequest : public NetworkRequest {
public:
    using Message = typename MessageTable::NativeTableType;
    using Response = ResponseTable;

    /// The message's name without "Message".
    std::string_view getName() const final {
        const std::string_view name = protocol::Root<MessageTable>::name;
        return name.substr(0, name.rfind("Message"));
    }

    /// Null unless the service has carried the command out. Valid as long as the request.
    const Response* getResponse() const { return accepted; }

    void applyResults(ApiManager& api) override {
        if (accepted)
            apply(api, *accepted);
        else
            notifyFinished();
    }

protected:
    /// Without a message, for a response that arrives as an event: there is no action then.
    explicit ServiceRequest(Action action = nullptr) : NetworkRequest(std::move(action)) {}

    /// Empty texts and vectors are left out of the message.
    ServiceRequest(Action action, const Message& fields) : ServiceRequest(std::move(action)) {
        setMessage(fields);
    }

    /// Copies results into the action, as soon as the response arrives.
    virtual void read(const Response&) {}

    /// Changes the engine's state, while no other request does. Ends with `notifyFinished`, at once or later.
    virtual void apply(ApiManager&, const Response&) { notifyFinished(); }

    /// Whether a response with this error is read and applied all the same. The action keeps the error.
    virtual bool tolerates(Error) const { return false; }

    void setMessage(const Message& fields) {
        flatbuffers::FlatBufferBuilder builder(initialMessageSize);
        setMessage(builder, MessageTable::Pack(builder, &fields));
    }

    /// For a message built by hand.
    void setMessage(flatbuffers::FlatBufferBuilder& builder, flatbuffers::Offset<MessageTable> root) {
        protocol::finishMessage(builder, root);
        auto bytes = std::make_unique<FlatbufferByteArray>(builder.Release());
        LOG_TRACE(
            "[req]{}: Message: {}", getName(),
            toMaskedText(bytes->view().subspan(protocol::prefixSize), MessageTable::MiniReflectTypeTable()));
        accepted = nullptr;
        rearm(std::move(bytes));
    }

    /// A callback that keeps the request alive and goes on with the member `next`: its arguments are `bound`,
    /// then the callback's own. Bind a reference with `std::ref`.
    template <class Self, class... Parameters, class... Bound>
    auto step(void (Self::*next)(Parameters...), Bound&&... bound) {
        return std::bind_front(next, std::static_pointer_cast<Self>(shared_from_this()),
                               std::forward<Bound>(bound)...);
    }

    /// A callback that finishes the request, and ignores its arguments.
    auto finishing() {
        return [self = shared_from_this()](auto&&...) { self->notifyFinished(); };
    }

private:
    static constexpr std::size_t initialMessageSize = 128;

    bool verifyResponse(ByteView bytes) const final { return protocol::readRecord<Response>(bytes); }

    bool processFlatbuffer(ByteView bytes) final {
        LOG_TRACE("[req]{}: Response ready: {}", getName(),
                  toMaskedText(bytes, Response::MiniReflectTypeTable()));
        const Response& response = *flatbuffers::GetRoot<Response>(bytes.data());
        if constexpr (requires { response.error(); }) {
            if (const Error error{response.error()}; error.isFailure()) {
                if (action)
                    action->setError(error);
                if (!tolerates(error))
                    return true;
            }
        }
        accepted = &response;
        read(response);
        return true;
    }

    const Response* accepted = nullptr;
};

// An absent field of a response reads as empty.

inline std::string toText(const flatbuffers::String* field) {
    return field ? field->str() : std::string{};
}

inline ByteView toView(const flatbuffers::Vector<uint8_t>* field) {
    return field ? ByteView{field->data(), field->size()} : ByteView{};
}

inline Bytes toBytes(const flatbuffers::Vector<uint8_t>* field) {
    const ByteView view = toView(field);
    return {view.begin(), view.end()};
}

} // namespace corvane
