#include "whole/relay.h"

#include "protocol/wire.h"
#include "support/test_loop.h"

#include <httplib.h>

namespace corvane::test {

std::vector<std::string> splitRecords(std::string_view body) {
    std::vector<std::string> records;
    while (body.size() >= protocol::prefixSize) {
        std::uint32_t length = 0;
        std::memcpy(&length, body.data(), sizeof length);
        body.remove_prefix(records.emplace_back(body.substr(0, sizeof length + length)).size());
    }
    return records;
}

Relay::Relay(const service::Service& service)
    : http(std::make_unique<httplib::Client>(service.url())),
      server([this](const TlsServer::Post& post, std::size_t) { return forward(post); }) {
    http->set_ca_cert_path(service.certificateFile());
    http->set_keep_alive(true);
    http->set_tcp_nodelay(true);
    http->set_read_timeout(patience);
}

Relay::~Relay() = default;

void Relay::setTamper(Tamper given) {
    const std::lock_guard lock(mutex);
    tamper = std::move(given);
}

TlsServer::Answer Relay::forward(const TlsServer::Post& post) {
    const std::lock_guard lock(mutex);
    const auto result = http->Post(post.target, post.body, "application/octet-stream");
    if (!result)
        return {.status = -1};
    return {.body = tamper ? tamper(result->body) : result->body, .status = result->status};
}

} // namespace corvane::test
