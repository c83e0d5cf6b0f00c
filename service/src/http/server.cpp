#include "http/server.h"

#include "service/service.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/tcp.h>

#include <utility>

namespace corvane::service {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr std::size_t longestBody = 256 << 20;
constexpr std::size_t readAhead = 64 << 10;
constexpr std::size_t sendBuffer = 256 << 10;
constexpr std::chrono::milliseconds pauseAfterAcceptFailure{10};

void enable(const Socket& socket, int level, int option) {
    const int on = 1;
    setsockopt(socket.get(), level, option, &on, sizeof on);
}

int portOf(const Socket& socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket.get(), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

Socket bindTo(int port) {
    Socket socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    enable(socket, SOL_SOCKET, SO_REUSEADDR);
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    expect(bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0,
           "use port " + std::to_string(port));
    // Only a port that was asked for by number stays with a socket that stops listening.
    return port == 0 ? bindTo(portOf(socket)) : std::move(socket);
}

/// One client's TLS stream. Its records are collected, so that an answer takes few system calls.
class TlsStream : public httplib::Stream {
public:
    TlsStream(SSL_CTX* tls, const Socket& socket) : session(SSL_new(tls)) {
        enable(socket, IPPROTO_TCP, TCP_NODELAY);
        SSL_set_rfd(session.get(), socket.get());
        BIO* records = BIO_new(BIO_f_buffer());
        BIO_set_write_buffer_size(records, sendBuffer);
        SSL_set0_wbio(session.get(), BIO_push(records, BIO_new_socket(socket.get(), BIO_NOCLOSE)));
        SSL_set_accept_state(session.get());
    }

    /// The last `count` bytes of the next answer are never sent.
    void withhold(std::size_t count) { withheld = count; }

    bool flush() {
        const std::size_t size = output.size() - std::min(withheld, output.size());
        const bool sent = encrypt({output.data(), size}) && BIO_flush(SSL_get_wbio(session.get())) == 1;
        output.clear();
        return sent;
    }

    ssize_t read(char* data, std::size_t size) override {
        // The library reads headers byte by byte, so it is served from a whole record.
        if (unread.empty()) {
            std::size_t count = 0;
            if (!flush() || SSL_read_ex(session.get(), input.data(), input.size(), &count) != 1)
                return -1;
            unread = {input.data(), count};
        }
        const std::size_t count = unread.copy(data, size);
        unread.remove_prefix(count);
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, std::size_t size) override {
        // A large body is not worth copying to join its headers.
        if (size < sendBuffer || withheld != 0)
            output.append(data, size);
        else if (!encrypt(std::exchange(output, {})) || !encrypt({data, size}))
            return -1;
        return static_cast<ssize_t>(size);
    }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string& ip, int&) const override { ip = loopback; }
    void get_local_ip_and_port(std::string& ip, int&) const override { ip = loopback; }
    socket_t socket() const override { return SSL_get_fd(session.get()); }

private:
    bool encrypt(std::string_view plain) {
        std::size_t written = 0;
        return plain.empty() || SSL_write_ex(session.get(), plain.data(), plain.size(), &written) == 1;
    }

    const Owned<SSL, SSL_free> session;
    std::array<char, SSL3_RT_MAX_PLAIN_LENGTH> input;
    std::string_view unread; ///< A part of `input`.
    std::string output;
    std::size_t withheld = 0;
};

/// The library speaks HTTP; the sockets stay ours, because its own loop has a backlog of five and cannot
/// close a connection on demand.
class Connection : private httplib::Server {
public:
    Connection(SSL_CTX* tls, const Socket& socket, const service::Server::Handler& handler)
        : stream(tls, socket), handler(handler) {
        set_keep_alive_max_count(always);
        set_payload_max_length(longestBody);
        Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                          const httplib::ContentReader& reader) { answer(request, response, reader); });
    }

    void serve() {
        for (bool closed = false; !closed && !broken;)
            if (!process_request(stream, false, closed, nullptr) || !stream.flush())
                return;
    }

private:
    void answer(const httplib::Request& request, httplib::Response& response,
                const httplib::ContentReader& reader) {
        service::Post post{.path = request.path,
                           .session = request.get_param_value("s"),
                           .linkSession = request.get_param_value("link"),
                           .ip = request.remote_addr,
                           .userAgent = request.get_header_value("User-Agent")};
        post.body.reserve(std::min(request.get_header_value<std::uint64_t>("Content-Length"), longestBody));
        const auto append = [&](const char* data, std::size_t size) {
            return post.body.append(data, size).size() <= longestBody;
        };
        if (request.is_multipart_form_data() || !reader(append)) {
            response.status = static_cast<int>(Status::BadRequest);
            broken = true;
            return;
        }

        Delivery delivery = handler(post);
        response.status = static_cast<int>(delivery.reply.status);
        response.body = std::move(delivery.reply.body);
        response.set_header("Content-Type", "application/octet-stream");
        if (delivery.extent != Delivery::Extent::Whole) {
            broken = true;
            stream.withhold(delivery.extent == Delivery::Extent::HalfBody ? response.body.size() / 2 + 1
                                                                          : SIZE_MAX);
        }
    }

    TlsStream stream;
    const service::Server::Handler& handler;
    bool broken = false;
};

} // namespace

Socket::~Socket() {
    if (descriptor >= 0)
        close(descriptor);
}

Server::Server(const Identity& identity, int port, Handler handler)
    : handler(std::move(handler)), tls(SSL_CTX_new(TLS_server_method())), listener(bindTo(port)) {
    expect(tls &&
               SSL_CTX_use_certificate_file(tls.get(), identity.certificateFile.c_str(), SSL_FILETYPE_PEM) &&
               SSL_CTX_use_PrivateKey_file(tls.get(), identity.tlsKeyFile.c_str(), SSL_FILETYPE_PEM),
           "load the TLS key");
    SSL_CTX_set_read_ahead(tls.get(), true);
    SSL_CTX_set_default_read_buffer_len(tls.get(), readAhead);
}

Server::~Server() {
    stop([] {});
}

int Server::port() const {
    return portOf(listener);
}

void Server::start() {
    if (acceptor.joinable())
        return;
    expect(listen(listener.get(), SOMAXCONN) == 0, "listen on port " + std::to_string(port()));
    acceptor = std::jthread([this] { acceptConnections(); });
}

void Server::stop(const std::function<void()>& wakeHandlers) {
    if (!acceptor.joinable())
        return;
    shutdown(listener.get(), SHUT_RD);
    acceptor.join();
    for (const Worker& worker : workers)
        shutdown(worker.socket.get(), SHUT_RDWR);
    wakeHandlers();
    workers.clear();
}

void Server::acceptConnections() {
    for (;;) {
        Socket socket(accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
        const bool stopped = socket.get() < 0 && errno == EINVAL;
        if (stopped)
            return;
        workers.remove_if([](const Worker& worker) { return worker.done.load(); });
        if (socket.get() < 0) {
            std::this_thread::sleep_for(pauseAfterAcceptFailure);
            continue;
        }
        Worker& worker = workers.emplace_back(std::move(socket));
        worker.thread = std::jthread([this, &worker] {
            Connection(tls.get(), worker.socket, handler).serve();
            shutdown(worker.socket.get(), SHUT_RDWR);
            worker.done = true;
        });
    }
}

} // namespace corvane::service
