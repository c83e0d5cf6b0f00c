#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace corvane::test {

/// An HTTP proxy on loopback, which tunnels CONNECT requests to other ports of loopback.
///
///     ForwardingProxy proxy("ann", "secret");
///     client.ok(&Corvane::setProxy, proxy.url(), "ann", "secret");
class ForwardingProxy {
public:
    /// With a user, it refuses whoever does not give these credentials.
    explicit ForwardingProxy(const std::string& user = {}, const std::string& password = {});
    ~ForwardingProxy();

    int port() const { return listeningPort; }
    std::string url() const;

    int tunnels() const { return tunnelCount; }

    /// In both directions. Bytes are counted before they are passed on.
    std::size_t bytesForwarded() const { return byteCount; }

    /// Ends every tunnel and refuses new connections: from now on this is a dead proxy.
    void stop();

private:
    void acceptClients();
    void serve(int client);
    void relay(int client, int server);
    bool waitForInput(int socket) const;

    std::string authorization;
    const int listener;
    const int stopEvent;
    int listeningPort = 0;
    std::atomic<int> tunnelCount = 0;
    std::atomic<std::size_t> byteCount = 0;
    std::thread acceptor;
};

} // namespace corvane::test
