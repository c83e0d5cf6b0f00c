#pragma once

#include "core/endpoint.h"
#include "core/identity.h"

#include <openssl/ssl.h>

#include <atomic>
#include <list>
#include <thread>
#include <utility>

namespace corvane::service {

/// A reply, and how much of it reaches the client before the connection closes.
struct Delivery {
    enum class Extent { Whole, HalfBody, Nothing };

    Reply reply;
    Extent extent = Extent::Whole;
};

/// Owns a file descriptor.
class Socket {
public:
    explicit Socket(int descriptor) : descriptor(descriptor) {}
    Socket(Socket&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    ~Socket();

    int get() const { return descriptor; }

private:
    int descriptor;
};

/// HTTPS on loopback, with a thread for each connection, so that long polls never hold up other requests.
class Server {
public:
    using Handler = std::function<Delivery(Post&)>;

    /// Takes the port, and keeps it while stopped. The handler sees the whole path.
    Server(const Identity& identity, int port, Handler handler);
    ~Server();

    int port() const;

    void start();
    /// Closes every connection, then calls `wakeHandlers` and waits for them.
    void stop(const std::function<void()>& wakeHandlers);

private:
    struct Worker {
        Socket socket;
        std::atomic<bool> done = false;
        std::jthread thread;
    };

    void acceptConnections();

    const Handler handler;
    const Owned<SSL_CTX, SSL_CTX_free> tls;
    const Socket listener;
    std::list<Worker> workers; ///< The accepting thread's, while it runs.
    std::jthread acceptor;
};

} // namespace corvane::service
