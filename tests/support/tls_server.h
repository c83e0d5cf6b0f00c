#pragma once

#include "support/temp_folder.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace httplib {
class SSLServer;
}

namespace corvane::test {

/// An HTTPS server on loopback, with a new self-signed certificate for 127.0.0.1, that answers POSTs as the
/// test tells it and remembers them.
class TlsServer {
public:
    struct Post {
        std::string target; ///< Path and query.
        std::string body;
        std::map<std::string, std::string> headers;
        int clientPort = 0; ///< Tells connections apart.
    };

    struct Answer {
        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
        /// Announces more than the body, and hangs up after it.
        bool cutOff = false;
    };

    /// Called on the server's threads, with the number of posts that came before.
    using Handler = std::function<Answer(const Post&, std::size_t index)>;

    explicit TlsServer(Handler handler);
    ~TlsServer();

    int port() const { return boundPort; }
    std::string url(std::string_view target = "/") const;
    std::string caFile() const { return folder / "certificate.pem"; }
    const std::string& pin() const { return keyPin; }

    /// Waits until at least `count` posts have arrived, and returns all so far.
    std::vector<Post> posts(std::size_t count = 0);

    /// Posts that arrive between these two calls are answered only at the second.
    void hold();
    void release();

private:
    void makeCertificate();
    Answer receive(Post post);

    const Handler handler;
    TempFolder folder;
    std::string keyPin;
    int boundPort = 0;

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Post> received;
    bool holding = false;

    std::unique_ptr<httplib::SSLServer> server;
    std::thread thread;
};

} // namespace corvane::test
