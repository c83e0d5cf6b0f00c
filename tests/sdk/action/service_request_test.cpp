#include "protocol/events.h"
#include "protocol/nodes.h"
#include "protocol/sessions.h"
#include "request/engine_requests.h"
#include "support/scripted_service.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using test::record;

class StatusRequest final : public ServiceRequest<GetStatusMessage, GetStatusResponse> {
public:
    explicit StatusRequest(const Action& action) : ServiceRequest(action, {}) {}

    std::string steps;

private:
    bool tolerates(Error error) const override { return error.is(Error::InvoicingProblem); }
    void read(const Response& response) override { steps += "read " + toText(response.link()); }
    void apply(ApiManager&, const Response&) override {
        steps += ", applied";
        notifyFinished();
    }
};

class ServiceRequestTest : public testing::Test {
protected:
    std::pair<int, std::string> exchange(std::string answer, Error earlierError = {}) {
        service.answer("GESM", std::move(answer));
        const auto action = std::make_shared<MutableActionData>(ActionType::Test);
        action->setError(earlierError);
        const auto request = std::make_shared<StatusRequest>(action);
        engine.wait([&](ApiManager& api, Task done) { api.sendRequest(request, done); });
        return {action->getErrorCode(), request->steps};
    }

    test::ScriptedService service;
    test::TestEngine engine{service.deployment()};
};

TEST_F(ServiceRequestTest, TheSelfTestSendsItsValuesAndTakesAnyAnswer) {
    EXPECT_EQ(engine.call(ActionType::Test), Error::Success);
    const auto message = service.nextMessage<TestMessage>();
    EXPECT_EQ(message->exampleUint64, 646464646464640u);
    EXPECT_EQ(message->exampleString, "TestString");
    EXPECT_EQ(service.batches.take().body.size() % protocol::alignment, 0u);
}

TEST_F(ServiceRequestTest, OnlyASoundResponseIsReadAndApplied) {
    using testing::Pair;
    EXPECT_THAT(exchange(record(GetStatusResponseT{.link = "x"})), Pair(0, "read x, applied"));
    EXPECT_THAT(exchange(record(GetStatusResponseT{.error = 19, .link = "x"})), Pair(19, "read x, applied"));
    EXPECT_THAT(exchange(record(GetStatusResponseT{.error = 99, .link = "x"})), Pair(99, ""));
    EXPECT_THAT(exchange(record(GetStatusMessageT{})), Pair(9, ""));
    EXPECT_THAT(exchange(std::string("\4\0\0\0GESR", 8)), Pair(9, ""));
    EXPECT_THAT(exchange(record(GetStatusResponseT{}), Error::Cancelled), Pair(16, ""));
}

template <class Fields>
std::string masked(const Fields& fields) {
    const std::string framed = record(fields);
    const Bytes bytes(framed.begin() + protocol::prefixSize, framed.end());
    return toMaskedText(bytes, Fields::TableType::MiniReflectTypeTable());
}

TEST(MaskedTextTest, ShowsNoTextKeyOrPin) {
    EXPECT_EQ(
        masked(LoginMessageT{.auth = {1, 2}, .session = "s", .code = 123456, .pin = 4321, .account = 7}),
        "{ auth: ***, session: ***, code: ***, pin: ***, account: 7 }");

    AddNodesMessageT nested;
    nested.nodes.push_back(std::make_unique<NodeMessageT>(NodeMessageT{.handle = 5, .nodekey = {1, 2}}));
    EXPECT_EQ(masked(nested), "{ nodes: [ { handle: 5, nodekey: *** } ] }");
}

} // namespace
} // namespace corvane
