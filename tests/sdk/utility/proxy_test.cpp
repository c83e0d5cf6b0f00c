#include "support/forwarding_proxy.h"
#include "support/test_cloud.h"

namespace corvane::test {
namespace {

struct Proxy : testing::Test, TestCloud {
    ForwardingProxy proxy{"ann", "secret"};
};

TEST_F(Proxy, CarriesAllTrafficUntilItIsRemoved) {
    Client& client = signIn(alice);
    const TempFolder local;
    // Large chunks have threads of their own. One of them runs before the proxy is set, the others start
    // later.
    client.ok(&Corvane::upload, local.write("direct", noise(1 << 20, 7)), client.root());
    const std::string content = noise(3 << 20);
    client.ok(&Corvane::setProxy, proxy.url(), "ann", "secret");
    client.ok(&Corvane::upload, local.write("file", content), client.root());
    EXPECT_GT(proxy.bytesForwarded(), content.size());

    proxy.stop();
    auto waiting = client.start(&Corvane::testRequest);
    EXPECT_EQ(client.events.take(EventType::ConnectivityChanged)->getState(), Connectivity::Lost);
    EXPECT_EQ(service.count("TESM"), 0) << "a dead proxy must not be bypassed";
    client.ok(&Corvane::removeProxy);
    EXPECT_EQ(await(std::move(waiting))->getError(), Error::Success);
}

TEST_F(Proxy, NeedsAnAddressButNoCredentials) {
    Client& client = newClient();
    const ForwardingProxy open;
    client.ok(&Corvane::setProxyWithoutAuth, open.url());
    EXPECT_EQ(client.error(&Corvane::setProxyWithoutAuth, ""), Error::WrongParameters);
    client.ok(&Corvane::testRequest);
    EXPECT_EQ(open.tunnels(), 1);
}

TEST_F(Proxy, IsProbedWithoutBeingSet) {
    Client& client = newClient();
    EXPECT_EQ(client.error(&Corvane::testProxy, proxy.url(), "ann", "secret"), Error::Success);
    EXPECT_EQ(client.error(&Corvane::testProxy, proxy.url(), "ann", "wrong"), Error::NotFound);
    EXPECT_EQ(client.error(&Corvane::testProxy, "", "", ""), Error::Success);
    client.ok(&Corvane::testRequest);
    EXPECT_EQ(proxy.tunnels(), 1);

    proxy.stop();
    EXPECT_EQ(client.error(&Corvane::testProxy, proxy.url(), "ann", "secret"), Error::NotFound);
}

} // namespace
} // namespace corvane::test
