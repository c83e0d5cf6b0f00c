#include "http/curl_http.h"
#include "support/mailbox.h"
#include "support/tls_server.h"

#include <gmock/gmock.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>

namespace corvane::test {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using Answer = TlsServer::Answer;

constexpr std::size_t mebibyte = 1 << 20;

struct Outcome {
    int status;
    std::string body;
    int failures;
    HttpProgress progress; ///< The last totals, and the sums of all steps.
};

class Http : public Test, public HttpListener {
protected:
    Http() {
        http->setCaFile(server.caFile());
        prepare(request);
    }

    ~Http() override {
        if (http)
            http->close();
        worker.finish();
        main.finish();
        EXPECT_TRUE(outcomes.empty()) << "an end was reported twice";
    }

    void prepare(HttpRequest& target, std::string_view body = "hello") {
        target.url = server.url();
        target.body.assign(body.begin(), body.end());
        target.retryDelay = 1ms;
        target.listener = this;
    }

    void call(void (HttpModule::*operation)(HttpRequest&)) {
        main.run([&] { ((*http).*operation)(request); });
    }

    Outcome exchange() {
        call(&HttpModule::send);
        return outcomes.take();
    }

    void onHttpRequestProgress(HttpRequest& source, const HttpProgress& step) override {
        HttpProgress& sum = progress[&source];
        sum = {step.downloadedTotal, step.uploadedTotal, sum.downloadedNow + step.downloadedNow,
               sum.uploadedNow + step.uploadedNow};
    }

    void onHttpRequestRetry(HttpRequest&, int, int status) override { retries.put(status); }

    void onHttpRequestFinished(HttpRequest& source) override {
        const auto body = source.buffer.read();
        outcomes.put({source.status,
                      {body.begin(), body.end()},
                      source.retryCount,
                      std::exchange(progress[&source], {})});
    }

    /// The server's first answers; after them it echoes.
    void script(std::vector<Answer> answers) {
        const std::lock_guard lock(scriptMutex);
        scripted.assign(answers.begin(), answers.end());
    }

    Answer answer(const TlsServer::Post& post) {
        const std::lock_guard lock(scriptMutex);
        if (scripted.empty())
            return {post.body};
        const Answer next = scripted.front();
        scripted.pop_front();
        return next;
    }

    std::mutex scriptMutex;
    std::deque<Answer> scripted;
    TlsServer server{[this](const auto& post, std::size_t) { return answer(post); }};

    TestLoop main;
    TestLoop worker;
    std::unique_ptr<HttpModule> http = std::make_unique<CurlHttp>(worker.get(), nullptr, main.get());
    HttpRequest request;
    std::map<HttpRequest*, HttpProgress> progress;
    Mailbox<Outcome> outcomes;
    Mailbox<int> retries;
};

TEST_F(Http, PostsABodyAndReadsTheAnswerWithItsHeaders) {
    // Announces too little, which must not hold the rest back.
    script({{noise(mebibyte), 200, {{"Corvane-Original-Content-Length", "10"}, {"X-Name", "Value"}}}});
    http->setUserAgent("agent/1");
    prepare(request, noise(2 * mebibyte, 2));

    const Outcome outcome = exchange();
    EXPECT_EQ(outcome.status, 200);
    EXPECT_TRUE(outcome.body == noise(mebibyte));
    EXPECT_EQ(request.originalContentLength, 10);
    EXPECT_THAT(request.responseHeaders, Contains(Pair("x-name", "value")));
    EXPECT_THAT(outcome.progress, FieldsAre(mebibyte, 2 * mebibyte, mebibyte, 2 * mebibyte));

    const auto post = server.posts().at(0);
    EXPECT_TRUE(post.body == noise(2 * mebibyte, 2));
    EXPECT_THAT(post.headers, AllOf(Contains(Pair("Content-Type", "application/octet-stream")),
                                    Contains(Pair("User-Agent", "agent/1")), Not(Contains(Key("Expect")))));
}

TEST_F(Http, KeepsParallelExchangesApart) {
    std::array<HttpRequest, 12> requests;
    std::set<std::string> bodies;
    main.run([&] {
        for (HttpRequest& each : requests) {
            prepare(each, *bodies.insert(noise(mebibyte / 4, unsigned(bodies.size() + 1))).first);
            http->send(each);
        }
    });
    for (const Outcome& outcome : outcomes.take(requests.size()))
        EXPECT_EQ(bodies.erase(outcome.body), 1);
    main.drain();
}

TEST_F(Http, KeepsItsConnectionUnlessAskedForAFreshOne) {
    for (const bool fresh : {false, true, false}) {
        request.freshConnection = fresh;
        EXPECT_EQ(exchange().body, "hello");
    }
    const auto posts = server.posts();
    EXPECT_NE(posts.at(0).clientPort, posts.at(1).clientPort);
    EXPECT_EQ(posts.at(0).clientPort, posts.at(2).clientPort);
}

TEST_F(Http, SendsNothingToAServerItCannotTrust) {
    const std::string wrongPin = "sha256//" + std::string(43, 'A') + "=";
    const std::string byName = fmt::format("https://localhost:{}/", server.port());
    const std::string plain = fmt::format("http://127.0.0.1:{}/", server.port());
    const struct {
        const char* what;
        std::string url, pin, caFile;
        bool trusted;
    } cases[] = {
        // The trusted ones come first: their connections and sessions must not vouch for the others.
        {"certificate", server.url(), "", server.caFile(), true},
        {"pin", server.url(), server.pin(), "", true},
        {"pin under another name", byName, server.pin(), "", true},
        {"wrong pin", server.url(), wrongPin, server.caFile(), false},
        {"unknown certificate", server.url(), "", "", false},
        {"wrong name", byName, "", server.caFile(), false},
        {"no TLS", plain, server.pin(), "", false},
    };
    request.maxRetries = 1;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const std::size_t before = server.posts().size();
        request.url = each.url;
        request.pinnedPublicKey = each.pin;
        http->setCaFile(each.caFile);
        const Outcome outcome = exchange();
        EXPECT_EQ(outcome.status, each.trusted ? 200 : 0);
        EXPECT_EQ(outcome.progress.uploadedNow != 0, each.trusted);
        EXPECT_EQ(server.posts().size() - before, each.trusted);
    }
}

TEST_F(Http, RetriesWithoutKeepingAFailedAnswer) {
    script({{"busy", 500, {{"Stale", "1"}}}, {"part", 206}});
    EXPECT_THAT(exchange(), FieldsAre(200, "hello", 2, Field(&HttpProgress::uploadedTotal, 5)));
    EXPECT_THAT(retries.take(2), ElementsAre(500, 206));
    EXPECT_FALSE(request.responseHeaders.contains("stale"));
}

TEST_F(Http, GivesUpAtAFinalStatusOrTheRetryLimit) {
    for (const int status : {400, 403, 404}) {
        script({{"no", status}});
        EXPECT_THAT(exchange(), FieldsAre(status, "no", 1, _));
    }
    EXPECT_TRUE(retries.empty());

    script({{"a", 503}, {"b", 503}});
    request.maxRetries = 2;
    EXPECT_THAT(exchange(), FieldsAre(503, "b", 2, _));
}

TEST_F(Http, AMalformedUrlIsFinalUnlessItsOwnerWantsRetries) {
    request.url = "https://127.0.0.1:port/chunk";
    request.maxRetries = 3;
    EXPECT_THAT(exchange(), FieldsAre(400, "", 1, _));
    request.retryMalformedUrl = true;
    EXPECT_THAT(exchange(), FieldsAre(HttpStatus::noResponse, "", 3, _));
}

TEST_F(Http, AsksAgainForACutOffAnswerOnlyIfAllowed) {
    script({{"hel", 200, {}, true}, {"hel", 200, {}, true}});
    EXPECT_THAT(exchange(), FieldsAre(200, "hel", 0, _));
    request.retryCutOff = true;
    EXPECT_THAT(exchange(), FieldsAre(200, "hello", 1, _));
}

TEST_F(Http, TimesOut) {
    server.hold();
    request.timeout = 1s;
    request.maxRetries = 1;
    EXPECT_EQ(exchange().status, HttpStatus::noResponse);
}

TEST_F(Http, CancelsInEveryState) {
    const auto expectCancelled = [&] {
        main.run([&] {
            http->cancel(request);
            http->cancel(request);
        });
        EXPECT_EQ(outcomes.take().status, HttpStatus::cancelled);
    };
    call(&HttpModule::cancel);

    script({{"", 500}});
    request.retryDelay = 60s;
    call(&HttpModule::send);
    retries.take();
    expectCancelled();

    server.hold();
    call(&HttpModule::send);
    server.posts(2);
    expectCancelled();

    call(&HttpModule::send);
    expectCancelled();
}

TEST_F(Http, ASendRightAfterACancelSurvivesIt) {
    server.hold();
    call(&HttpModule::send);
    server.posts(1);
    main.run([&] {
        http->cancel(request);
        prepare(request, "second");
        http->send(request);
    });
    server.release();
    EXPECT_THAT(outcomes.take(), FieldsAre(200, "second", 0, _));
}

TEST_F(Http, ReconnectsAndRetriesAtOnceWithoutCountingAFailure) {
    request.retryDelay = 60s;
    script({{"", 500}});
    call(&HttpModule::send);
    retries.take();

    server.hold();
    call(&HttpModule::retry);
    server.posts(2);
    call(&HttpModule::reconnect);
    server.posts(3);
    server.release();
    EXPECT_THAT(outcomes.take(), FieldsAre(200, "hello", 0, _));
}

TEST_F(Http, ARequestMayBeDestroyedWhileItRuns) {
    server.hold();
    auto doomed = std::make_unique<HttpRequest>();
    prepare(*doomed, "doomed");
    main.run([&] { http->send(*doomed); });
    server.posts(1);
    main.run([&] { doomed.reset(); });
    server.release();
    EXPECT_EQ(exchange().body, "hello");
}

TEST_F(Http, DisposingLeavesNothingThatKeepsTheLoopAlive) {
    script({{"", 500}});
    request.retryDelay = 60s;
    call(&HttpModule::send);
    retries.take();

    server.hold();
    HttpRequest running;
    prepare(running);
    main.run([&] { http->send(running); });
    server.posts(2);

    main.run([&] { HttpModule::dispose(std::move(http)); });
    worker.finish();
    main.finish();
}

TEST_F(Http, AnUploadLimitBelowOneChunkSlowsButDoesNotStall) {
    constexpr std::uint64_t limit = 5000;
    http->setUploadSpeedLimit(limit);
    prepare(request, noise(2 * limit + 1));
    EXPECT_TRUE(exchange().body == noise(2 * limit + 1));
    EXPECT_LE(http->getUploadSpeed(), limit);
}

TEST_F(Http, ADownloadLimitBelowOneChunkSlowsButDoesNotStall) {
    constexpr std::size_t chunk = 16 << 10;
    http->setDownloadSpeedLimit(1000);
    prepare(request, noise(2 * chunk + 1));
    EXPECT_TRUE(exchange().body == noise(2 * chunk + 1));
    EXPECT_LE(http->getDownloadSpeed(), chunk);
}

TEST_F(Http, HeldTransfersCanBeCancelledAndGoOnWhenTheLimitIsLifted) {
    HttpRequest other;
    prepare(request, noise(mebibyte));
    prepare(other, noise(mebibyte));
    http->setDownloadSpeedLimit(1);
    main.run([&] {
        http->send(request);
        http->send(other);
    });
    server.posts(2);
    while (http->getDownloadSpeed() == 0)
        worker.drain();

    call(&HttpModule::cancel);
    EXPECT_EQ(outcomes.take().status, HttpStatus::cancelled);
    http->setDownloadSpeedLimit(0);
    EXPECT_TRUE(outcomes.take().body == noise(mebibyte));
    main.drain();
}

/// A proxy that asks for credentials, refuses them, and remembers what it was told.
class RefusingProxy {
public:
    RefusingProxy() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener, generic, size) || listen(listener, 1) || getsockname(listener, generic, &size))
            throw std::runtime_error("cannot listen on loopback");
        url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
        thread = std::thread([this] { serve(); });
    }

    ~RefusingProxy() {
        shutdown(listener, SHUT_RDWR);
        thread.join();
        close(listener);
    }

    std::string url;
    Mailbox<std::string> heard;

private:
    void serve() {
        constexpr std::string_view refusal = "HTTP/1.1 407 No\r\nProxy-Authenticate: Basic realm=\"x\"\r\n"
                                             "Content-Length: 0\r\nConnection: close\r\n\r\n";
        for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
            std::string head;
            for (char letter; !head.ends_with("\r\n\r\n") && read(client, &letter, 1) == 1;)
                head += letter;
            heard.put(head);
            send(client, refusal.data(), refusal.size(), MSG_NOSIGNAL);
        }
    }

    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::thread thread;
};

TEST_F(Http, TunnelsThroughTheChosenProxyAndLogsNoSecret) {
    std::ostringstream log;
    const auto logger =
        std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::ostream_sink_mt>(log));
    logger->set_level(spdlog::level::trace);
    const auto previousLogger = spdlog::default_logger();
    worker.run([&] { spdlog::set_default_logger(logger); });

    RefusingProxy proxy;
    ProxySettings settings;
    settings.setUrl(proxy.url);
    settings.setCredentials("secret-user", "secret-word");
    http->setProxy(settings);
    request.url = server.url("/secret-token?s=secret-session");
    request.maxRetries = 2;
    EXPECT_EQ(exchange().status, HttpStatus::noResponse);
    EXPECT_THAT(proxy.heard.take(), StartsWith(fmt::format("CONNECT 127.0.0.1:{} ", server.port())));
    EXPECT_THAT(proxy.heard.take(), HasSubstr("Proxy-Authorization: Basic c2VjcmV0LXVzZXI6c2VjcmV0LXdvcmQ="));
    EXPECT_THAT(server.posts(), IsEmpty());

    http->setProxy(std::nullopt);
    EXPECT_EQ(exchange().status, 200);

    worker.run([&] { spdlog::set_default_logger(previousLogger); });
    EXPECT_THAT(log.str(), AllOf(HasSubstr("DF: "), HasSubstr("Retrying..."), Not(HasSubstr("secret"))));
}

} // namespace
} // namespace corvane::test
