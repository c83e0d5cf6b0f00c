#include "data/mutable_action_data.h"
#include "execution/request_channel.h"
#include "http/curl_http.h"
#include "protocol/wire.h"
#include "support/mailbox.h"
#include "support/tls_server.h"

#include <gmock/gmock.h>

namespace corvane::test {
namespace {

using namespace testing;
using Answer = TlsServer::Answer;

constexpr std::size_t nameSize = 4;
constexpr std::size_t recordSize = protocol::prefixSize + nameSize;

/// The records of these names, back to back.
std::string records(std::initializer_list<std::string_view> names) {
    std::string stream;
    for (const std::string_view name : names)
        protocol::appendRecord(stream, {reinterpret_cast<const std::uint8_t*>(name.data()), name.size()});
    return stream;
}

/// Sends its name of four letters, and accepts only that as its response.
class EchoRequest : public NetworkRequest {
public:
    explicit EchoRequest(std::string name, bool persistent = false)
        : NetworkRequest(std::make_shared<MutableActionData>(ActionType{})), name(std::move(name)) {
        finished = persistent;
    }

    std::string_view getName() const override { return name; }

    std::unique_ptr<ByteArray> getBuffer() override {
        rearm(std::make_unique<StringByteArray>(records({name})));
        return NetworkRequest::getBuffer();
    }

private:
    bool verifyResponse(std::span<const std::uint8_t> response) const override {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(response.data()) % protocol::alignment, 0);
        return std::ranges::equal(response, name);
    }

    bool processFlatbuffer(std::span<const std::uint8_t>) override { return true; }

    const std::string name;
};

class Channel : public Test, public RequestListener, public RequestChannel::Owner {
protected:
    ~Channel() override {
        http.close();
        worker.finish();
        main.finish();
        EXPECT_TRUE(reports.empty());
    }

    std::shared_ptr<EchoRequest> make(std::string name, bool persistent = false) {
        auto request = std::make_shared<EchoRequest>(std::move(name), persistent);
        request->setListener(this);
        return request;
    }

    /// The first name leaves at once, alone; the others follow as a batch.
    void send(std::initializer_list<const char*> names) {
        main.run([&] {
            for (const char* name : names)
                channel.send(make(name));
        });
    }

    void processed(std::shared_ptr<Request> request) override {
        reports.put(std::string(request->getName()));
        if (afterProcessed)
            afterProcessed(*request);
    }

    void finished(std::shared_ptr<Request> request) override {
        reports.put(
            fmt::format("{} ended {}", request->getName(), int(request->getAction()->getErrorCode())));
    }

    void onBatchRefused() override {
        channel.reset();
        reports.put("refused");
    }

    /// What the server answers in place of an echo, by the number of the post. Set before sending.
    void script(std::size_t index, Answer answer) {
        const std::lock_guard lock(scriptMutex);
        scripted[index] = std::move(answer);
    }

    std::mutex scriptMutex;
    std::map<std::size_t, Answer> scripted;
    TlsServer server{[this](const TlsServer::Post& post, std::size_t index) {
        const std::lock_guard lock(scriptMutex);
        return scripted.try_emplace(index, Answer{post.body}).first->second;
    }};

    TestLoop main;
    TestLoop worker;
    CurlHttp http{worker.get(), nullptr, main.get()};
    RequestChannel channel{
        *this, http, {.apiUrl = server.url("/api"), .apiQueryValue = "12345678", .pinnedKey = server.pin()}};
    Mailbox<std::string> reports;
    std::function<void(Request&)> afterProcessed;
};

TEST_F(Channel, AnswersInOrderInBatchesOfAHundred) {
    std::vector<std::string> names;
    for (int number = 0; number < 151; ++number)
        names.push_back(fmt::format("{:04}", number));
    script(1, {"try again", 500});
    main.run([&] {
        for (const auto& name : names)
            channel.send(make(name));
    });

    EXPECT_EQ(reports.take(names.size()), names);
    std::vector<std::size_t> sizes;
    for (const auto& post : server.posts())
        sizes.push_back(post.body.size() / recordSize);
    EXPECT_THAT(sizes, ElementsAre(1, 100, 100, 50));
}

TEST_F(Channel, CarriesTheSessionUntilItIsReset) {
    const std::pair<Task, const char*> steps[] = {
        {[&] { channel.setSession("abc"); }, "/api?s=abc&a=12345678"},
        {[&] { channel.setLinkSession("xyz"); }, "/api?link=xyz&a=12345678"},
        {[&] { channel.reset(); }, "/api?a=12345678"},
    };
    for (const auto& [step, target] : steps) {
        main.run(step);
        send({"ping"});
        reports.take();
        EXPECT_EQ(server.posts().back().target, target);
    }
}

TEST_F(Channel, FramesEveryBatchAndWaitsUntilTheFrameIsApplied) {
    const auto lead = make("lead", true);
    const auto tail = make("tail", true);
    main.run([&] {
        channel.setLeadingRequest(lead);
        channel.setTrailingRequest(tail);
        channel.sendPendingBatch();
        channel.sendEventsBatch();
    });
    EXPECT_THAT(reports.take(2), ElementsAre("lead", "tail"));

    send({"aaaa"});
    main.run([&] { lead->notifyFinished(); });
    send({"bbbb"});
    main.run([&] {
        tail->notifyFinished();
        channel.sendPendingBatch();
    });
    EXPECT_THAT(reports.take(6), ElementsAre("lead ended 0", "tail ended 0", "lead", "aaaa", "bbbb", "tail"));
    EXPECT_EQ(server.posts().at(1).body, records({"lead", "aaaa", "bbbb", "tail"}));
}

TEST_F(Channel, SkipsARequestWhoseActionHasFailed) {
    main.run([&] {
        const auto doomed = make("skip");
        channel.send(make("aaaa"));
        channel.send(doomed);
        channel.send(make("bbbb"));
        doomed->getAction()->setError(Error::Cancelled);
    });
    EXPECT_THAT(reports.take(4), ElementsAre("aaaa", "skip", "skip ended 16", "bbbb"));
    EXPECT_EQ(server.posts().at(1).body, records({"bbbb"}));
}

TEST_F(Channel, ABrokenAnswerFailsTheUnreadRequestsAndResendsNone) {
    const std::string whole = records({"aaaa", "bbbb", "cccc"});
    const Answer answers[] = {
        {records({"aaaa"})},
        {whole.substr(0, recordSize + 2)},
        {whole.substr(0, recordSize + 6), 200, {}, true},
        {records({"aaaa", "junk", "cccc"})},
        {records({"aaaa", ""}) + "bbbb"},
        {records({"aaaa"}) + "\xff\xff\xff\xff"},
    };
    std::size_t posts = 0;
    for (const Answer& answer : answers) {
        script(posts + 1, answer);
        send({"head", "aaaa", "bbbb", "cccc"});
        EXPECT_THAT(reports.take(4), ElementsAre("head", "aaaa", "bbbb ended 9", "cccc ended 9"));
        EXPECT_EQ(server.posts().size(), posts += 2);
    }
}

TEST_F(Channel, ARefusedBatchEndsTheSession) {
    script(0, {"", 403});
    send({"aaaa", "bbbb"});
    EXPECT_THAT(reports.take(3), ElementsAre("aaaa ended 2", "bbbb ended 2", "refused"));
    send({"cccc"});
    EXPECT_EQ(reports.take(), "cccc");
}

TEST_F(Channel, ABatchSentRightAfterAResetIsNotLostWithTheOldOne) {
    server.hold();
    send({"old1", "old2"});
    server.posts(1);
    main.run([&] {
        channel.reset();
        channel.send(make("new1"));
    });
    server.release();
    EXPECT_THAT(reports.take(3), ElementsAre("old1 ended 2", "old2 ended 2", "new1"));
}

TEST_F(Channel, AListenerMayResetAndSendWhileTheAnswerIsRead) {
    afterProcessed = [&](Request& request) {
        if (request.getName() == "quit") {
            channel.reset();
            channel.send(make("new1"));
            channel.send(make("new2"));
        }
    };
    send({"head", "quit", "late"});
    EXPECT_THAT(reports.take(5), ElementsAre("head", "quit", "late ended 2", "new1", "new2"));
}

} // namespace
} // namespace corvane::test
