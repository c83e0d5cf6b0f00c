#include "support/tls_server.h"

#include "support/command.h"
#include "support/test_loop.h"

#include <fmt/core.h>
#include <httplib.h>

namespace corvane::test {
namespace {

constexpr const char* host = "127.0.0.1";
constexpr const char* contentType = "application/octet-stream";
constexpr std::size_t mostConnections = 48;

std::string openssl(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "openssl");
    CommandResult result = runCommand(arguments);
    if (result.status != 0)
        throw std::runtime_error("openssl " + arguments[1] + " failed");
    return std::move(result.output);
}

void respond(httplib::Response& response, TlsServer::Answer answer) {
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers)
        response.set_header(name, value);
    if (!answer.cutOff) {
        response.body = std::move(answer.body);
        response.set_header("Content-Type", contentType);
        return;
    }
    response.set_content_provider(answer.body.size() + 1, contentType,
                                  [body = answer.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size());
                                      return false;
                                  });
}

} // namespace

TlsServer::TlsServer(Handler handler) : handler(std::move(handler)) {
    makeCertificate();
    server = std::make_unique<httplib::SSLServer>(caFile().c_str(), (folder / "key.pem").c_str());
    server->new_task_queue = [] { return new httplib::ThreadPool(mostConnections); };
    server->set_tcp_nodelay(true);
    server->set_keep_alive_max_count(std::numeric_limits<std::size_t>::max());
    server->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
        respond(response, receive({request.target,
                                   request.body,
                                   {request.headers.begin(), request.headers.end()},
                                   request.remote_port}));
    });

    // Not the default options: they let parallel tests share one port.
    server->set_socket_options([](socket_t) {});
    boundPort = server->bind_to_any_port(host);
    if (boundPort < 0)
        throw std::runtime_error("cannot listen on loopback");
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running())
        std::this_thread::yield();
}

TlsServer::~TlsServer() {
    release();
    server->stop();
    thread.join();
}

void TlsServer::makeCertificate() {
    const std::string key = folder / "key.pem";
    const std::string publicKey = folder / "public.der";
    const std::string digest = folder / "digest";
    openssl({"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out", key});
    openssl({"req", "-x509", "-key", key, "-subj", "/CN=test", "-addext",
             fmt::format("subjectAltName=IP:{}", host), "-out", caFile()});
    openssl({"pkey", "-in", key, "-pubout", "-outform", "DER", "-out", publicKey});
    openssl({"dgst", "-sha256", "-binary", "-out", digest, publicKey});
    keyPin = "sha256//" + openssl({"base64", "-A", "-in", digest});
    std::erase(keyPin, '\n');
}

std::string TlsServer::url(std::string_view target) const {
    return fmt::format("https://{}:{}{}", host, boundPort, target);
}

TlsServer::Answer TlsServer::receive(Post post) {
    std::unique_lock lock(mutex);
    const std::size_t index = received.size();
    received.push_back(post);
    changed.notify_all();
    changed.wait(lock, [this] { return !holding; });
    lock.unlock();
    return handler(post, index);
}

std::vector<TlsServer::Post> TlsServer::posts(std::size_t count) {
    std::unique_lock lock(mutex);
    if (!changed.wait_for(lock, patience, [&] { return received.size() >= count; }))
        throw std::runtime_error("a post did not arrive");
    return received;
}

void TlsServer::hold() {
    const std::lock_guard lock(mutex);
    holding = true;
}

void TlsServer::release() {
    const std::lock_guard lock(mutex);
    holding = false;
    changed.notify_all();
}

} // namespace corvane::test
