#include "plain_client.h"

#include "corvane/deployment.h"
#include "protocol/test.h"
#include "support/command.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace corvane::test {
namespace {

using service::Fault;
using testing::HasSubstr;

constexpr int wrongParameters = 5;

struct ServerTest : testing::Test {
    TempFolder folder;
    service::Service service{{folder.path()}};
    PlainClient client{service};
    const std::string echo = PlainClient::framed(TestMessageT{.exampleString = "echo"});
    const std::string verify = PlainClient::framed(VerifyEmailMessageT{.email = "ada@example.org"});
};

TEST_F(ServerTest, AMalformedBatchIsRefusedWhole) {
    std::string tooMany;
    for (int count = 0; count < 103; ++count)
        tooMany += verify;
    for (const auto& body :
         {verify + "x", verify + echo.substr(0, echo.size() - 1), verify + std::string(8, '\0'), tooMany})
        EXPECT_EQ(client.postBatch(body).status, 400);
    EXPECT_THAT(service.outbox(), testing::IsEmpty());
    EXPECT_EQ(client.post("/nowhere").status, 404);
    EXPECT_EQ(client.postBatch("").status, 200);
}

TEST_F(ServerTest, AMalformedOrUnknownMessageFailsAlone) {
    std::string damaged = verify, unknown = verify;
    damaged[7] = '\x7F';
    unknown.replace(8, 4, "ZZZM");
    const auto answers = PlainClient::split(client.postBatch(damaged + unknown + echo).body);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(PlainClient::unpack<VerifyEmailResponse>(answers[0]).error, wrongParameters);
    EXPECT_EQ(protocol::identifierOf(answers[1]), "ZZZR");
    EXPECT_EQ(PlainClient::unpack<TestResponse>(answers[2]).exampleString, "echo");
}

TEST_F(ServerTest, FaultsStrikeAsOftenAsTheyAreTold) {
    const std::string sound = client.postBatch(echo).body;
    const auto struckBy = [&](Fault::Kind kind, const std::string& body) {
        service.addFault({.kind = kind, .status = 503});
        return client.postBatch(body);
    };
    EXPECT_EQ(struckBy(Fault::Kind::Status, verify).status, 503);
    EXPECT_EQ(struckBy(Fault::Kind::DropRequest, verify).status, 0);
    EXPECT_EQ(service.outbox().size(), 0u);
    EXPECT_EQ(struckBy(Fault::Kind::DropAnswer, verify).status, 0);
    EXPECT_EQ(service.outbox().size(), 1u);
    EXPECT_EQ(struckBy(Fault::Kind::CutBody, echo).status, 0);
    EXPECT_EQ(struckBy(Fault::Kind::ShortBody, echo).body, sound.substr(0, sound.size() / 2));
    EXPECT_THAT(struckBy(Fault::Kind::CorruptBody, echo).body,
                testing::AllOf(testing::SizeIs(sound.size()), testing::Ne(sound)));

    service.addFault({.command = "VEEM", .skip = 1});
    std::vector<int> statuses;
    for (const auto& body : {verify, echo, verify, verify})
        statuses.push_back(client.postBatch(body).status);
    EXPECT_THAT(statuses, testing::ElementsAre(200, 200, 500, 200));

    service.failCommand("VEEM", 8);
    EXPECT_EQ(client.call<VerifyEmailResponse>(VerifyEmailMessageT{.email = "a@b"}).error, 8);
    EXPECT_EQ(client.call<VerifyEmailResponse>(VerifyEmailMessageT{.email = "a@b"}).error, 0);
}

TEST_F(ServerTest, HeldConnectionsHoldUpNeitherOthersNorTheStop) {
    constexpr int held = 80;
    service.addFault(
        {.kind = Fault::Kind::Delay, .command = "VEEM", .delay = std::chrono::hours(1), .times = held});
    std::vector<std::future<int>> statuses;
    for (int count = 0; count < held; ++count)
        statuses.push_back(
            std::async(std::launch::async, [&] { return PlainClient(service).postBatch(verify).status; }));
    ASSERT_TRUE(service.waitForCount("VEEM", held));
    EXPECT_EQ(client.postBatch(echo).status, 200);

    const int port = service.port();
    service.stop();
    for (auto& status : statuses)
        EXPECT_EQ(status.get(), 0);
    EXPECT_EQ(PlainClient(service).postBatch(echo).status, 0);
    service.start();
    EXPECT_EQ(service.port(), port);
    EXPECT_EQ(PlainClient(service).postBatch(echo).status, 200);
}

TEST_F(ServerTest, ASecondServiceIsKeptOutOfTheFolder) {
    EXPECT_THROW(service::Service({folder.path()}), std::runtime_error);
}

TEST(ServiceProgramTest, KeepsItsIdentityAndForeignSettingsAcrossRuns) {
    const TempFolder folder;
    const auto program =
        std::filesystem::canonical("/proc/self/exe").parent_path() / "../service/corvane-service";
    // Ends the program as soon as it says that it listens, and passes on its status.
    const auto run = [&] {
        constexpr auto script = R"(coproc { exec "$0" "$1"; }; id=$COPROC_PID; read -r line <&"${COPROC[0]}"
                                   echo "$line"; kill $id; wait $id)";
        const auto result = runCommand({"bash", "-c", script, program, folder / "data"});
        EXPECT_EQ(result.status, 0);
        EXPECT_THAT(result.output, HasSubstr("https://127.0.0.1:"));
        return Deployment::fromFile(folder / "data/deployment.conf").value();
    };

    const Deployment first = run();
    std::ofstream(folder / "data/deployment.conf", std::ios::app) << "smtpHost = mail.example.org\n";
    const Deployment second = run();
    EXPECT_EQ(second.updatePublicKey, first.updatePublicKey);
    EXPECT_EQ(second.updatePublicKey.size(), 160u);
    EXPECT_EQ(second.smtpHost, "mail.example.org");

    const auto pin =
        runCommand({"sh", "-c",
                    "openssl x509 -pubkey -noout -in \"$0\" | openssl pkey -pubin -outform der | "
                    "openssl dgst -sha256 -binary | openssl base64 -A",
                    second.caFile});
    EXPECT_EQ(first.pinnedKey, "sha256//" + pin.output);
    EXPECT_EQ(std::filesystem::status(folder / "data").permissions(), std::filesystem::perms::owner_all);
    EXPECT_EQ(runCommand({"find", folder / "data", "-perm", "/077"}).output, "");
}

} // namespace
} // namespace corvane::test
