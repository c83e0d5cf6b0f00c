#pragma once

#include "service/service.h"
#include "support/tls_server.h"

namespace httplib {
class Client;
}

namespace corvane::test {

/// The records or messages of a body, each with its length in front.
std::vector<std::string> splitRecords(std::string_view body);

/// Stands between clients and the service's batch endpoint, and lets a test change the answers.
class Relay {
public:
    /// Gets the body of each answer, one at a time.
    using Tamper = std::function<std::string(std::string)>;

    explicit Relay(const service::Service& service);
    ~Relay();

    std::string apiUrl() const { return server.url("/api"); }
    const std::string& pin() const { return server.pin(); }
    void setTamper(Tamper given);

    /// What clients have posted so far.
    std::vector<TlsServer::Post> posts() { return server.posts(); }

    /// Posts to the service as a client would. The status is negative if no answer comes.
    TlsServer::Answer forward(const TlsServer::Post& post);

private:
    std::mutex mutex;
    Tamper tamper;
    std::unique_ptr<httplib::Client> http;
    TlsServer server;
};

} // namespace corvane::test
