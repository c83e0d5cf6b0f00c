#include "http/router.h"

#include "http/batch.h"

#include <iostream>

namespace corvane::service {
namespace {

/// Takes the first segment off the path.
std::string_view takeEndpointName(std::string_view& path) {
    if (path.starts_with('/'))
        path.remove_prefix(1);
    const std::string_view name = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    return name;
}

Reply carryOut(const Endpoint& endpoint, Post& post) {
    try {
        return endpoint(post);
    } catch (const std::exception& failure) {
        std::cerr << "A request failed: " << failure.what() << '\n';
        return {Status::InternalError};
    }
}

Delivery carryOutWith(const Fault& fault, const Endpoint& endpoint, Post& post) {
    using enum Fault::Kind;
    if (fault.kind == Status)
        return {{service::Status{fault.status}}};
    if (fault.kind == DropRequest)
        return {.extent = Delivery::Extent::Nothing};

    Delivery delivery{carryOut(endpoint, post)};
    std::string& body = delivery.reply.body;
    if (fault.kind == DropAnswer)
        delivery.extent = Delivery::Extent::Nothing;
    else if (fault.kind == CutBody)
        delivery.extent = Delivery::Extent::HalfBody;
    else if (fault.kind == ShortBody)
        body.resize(body.size() / 2);
    else if (fault.kind == CorruptBody)
        for (std::size_t index = protocol::prefixSize; index < body.size(); ++index)
            body[index] = static_cast<char>(~body[index]);
    return delivery;
}

} // namespace

Delivery route(Context& context, Post& post) {
    const std::string_view name = takeEndpointName(post.path);
    const auto found = context.endpoints.find(name);
    if (found == context.endpoints.end())
        return {{Status::NotFound}};

    const auto commands = name == batchEndpoint ? identifiersIn(post.body) : std::vector<std::string_view>{};
    if (const auto fault = context.switches.takeFault(name, commands))
        return carryOutWith(*fault, found->second, post);
    return {carryOut(found->second, post)};
}

} // namespace corvane::service
