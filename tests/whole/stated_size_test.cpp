#include "protocol/storage.h"
#include "support/bytes.h"
#include "support/scripted_service.h"
#include "support/test_cloud.h"
#include "whole/relay.h"

#include <gtest/gtest.h>

// What the service says of a file's size must not decide how much a client holds for it.
namespace corvane::test {
namespace {

constexpr uint64_t overstated = 1ULL << 50;

std::string overstatingSizes(const std::string& body) {
    std::string tampered;
    for (std::string& one : splitRecords(body)) {
        const Bytes aligned = bytesOf(one.substr(protocol::prefixSize));
        if (const auto* answer = protocol::readRecord<DownloadResponse>(aligned)) {
            DownloadResponseT fields;
            answer->UnPackTo(&fields);
            fields.size = overstated;
            one = record(fields);
        }
        tampered += one;
    }
    return tampered;
}

struct StatedSize : testing::Test, TestCloud {
    StatedSize() {
        Deployment relayed = deployment();
        relayed.apiUrl = relay.apiUrl();
        relayed.pinnedKey = relay.pin();
        CorvaneSettings settings;
        settings.setDeployment(relayed);
        reader = &newClient(settings);
        reader->ok(&Corvane::resumeSession, alice.sessions.back());
        reader->ok(&Corvane::getNodes);
        relay.setTamper(overstatingSizes);
    }

    const TempFolder local;
    const std::string content = noise(3000);
    Relay relay{service};
    Client& owner = signIn(alice);
    const Handle file =
        owner.ok(&Corvane::upload, local.write("film", content), owner.root())->getNode()->getHandle();
    Client* reader = nullptr;
};

TEST_F(StatedSize, AReadEndsWithTheFileThatTheClientKnows) {
    const ActionPtr whole = reader->ok(&Corvane::readStream, file, 0, UINT64_MAX);
    EXPECT_TRUE(textOf(whole->getStreamData()) == content);
    EXPECT_EQ(reader->error(&Corvane::readStream, file, content.size() + 1, 1), Error::RangeNotSatisfiable);
    EXPECT_EQ(textOf(reader->ok(&Corvane::readStream, file, 2990, 1ULL << 40)->getStreamData()),
              content.substr(2990));
}

} // namespace
} // namespace corvane::test
