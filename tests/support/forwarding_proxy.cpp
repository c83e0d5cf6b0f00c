#include "support/forwarding_proxy.h"

#include "crypto/base64.h"

#include <fmt/format.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace corvane::test {
namespace {

constexpr std::string_view established = "HTTP/1.1 200 Connection established\r\n\r\n";
constexpr std::string_view unreachable = "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n";
constexpr std::string_view challenge =
    "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"test\"\r\n"
    "Content-Length: 0\r\nConnection: close\r\n\r\n";

int makeSocket() {
    const int made = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(made, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return made;
}

sockaddr_in onLoopback(std::uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

bool sendAll(int socket, std::string_view bytes) {
    return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

} // namespace

ForwardingProxy::ForwardingProxy(const std::string& user, const std::string& password)
    : listener(makeSocket()), stopEvent(eventfd(0, EFD_CLOEXEC)) {
    if (!user.empty()) {
        const std::string pair = user + ':' + password;
        authorization = fmt::format("Proxy-Authorization: Basic {}\r\n",
                                    Base64::encode(std::vector<std::uint8_t>(pair.begin(), pair.end())));
    }
    sockaddr_in address = onLoopback(0);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, size) || listen(listener, SOMAXCONN) || getsockname(listener, generic, &size))
        throw std::runtime_error("cannot listen on loopback");
    listeningPort = ntohs(address.sin_port);
    acceptor = std::thread(&ForwardingProxy::acceptClients, this);
}

ForwardingProxy::~ForwardingProxy() {
    stop();
    close(listener);
    close(stopEvent);
}

std::string ForwardingProxy::url() const {
    return fmt::format("http://127.0.0.1:{}", listeningPort);
}

void ForwardingProxy::stop() {
    if (!acceptor.joinable())
        return;
    eventfd_write(stopEvent, 1);
    acceptor.join();
    shutdown(listener, SHUT_RDWR);
}

bool ForwardingProxy::waitForInput(int socket) const {
    pollfd waiting[] = {{socket, POLLIN}, {stopEvent, POLLIN}};
    while (poll(waiting, std::size(waiting), -1) < 0) {
    }
    return !waiting[1].revents;
}

void ForwardingProxy::acceptClients() {
    std::vector<std::jthread> connections;
    while (waitForInput(listener)) {
        const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        connections.emplace_back([this, client] {
            serve(client);
            close(client);
        });
    }
}

void ForwardingProxy::serve(int client) {
    std::string head;
    for (char letter = 0; !head.ends_with("\r\n\r\n"); head += letter) {
        if (!waitForInput(client) || read(client, &letter, 1) != 1)
            return;
    }
    if (head.find(authorization) == std::string::npos) {
        sendAll(client, challenge);
        return;
    }

    const int server = makeSocket();
    const sockaddr_in address = onLoopback(std::atoi(head.c_str() + head.find(':') + 1));
    if (head.starts_with("CONNECT ") &&
        connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        ++tunnelCount;
        sendAll(client, established);
        relay(client, server);
    } else {
        sendAll(client, unreachable);
    }
    close(server);
}

void ForwardingProxy::relay(int client, int server) {
    const auto forward = [this](int from, int to) {
        std::array<char, 1 << 16> buffer;
        for (ssize_t size = 0; waitForInput(from) && (size = read(from, buffer.data(), buffer.size())) > 0;) {
            byteCount += size;
            if (!sendAll(to, {buffer.data(), static_cast<std::size_t>(size)}))
                break;
        }
        shutdown(to, SHUT_RDWR);
    };
    const std::jthread answers(forward, server, client);
    forward(client, server);
}

} // namespace corvane::test
