#pragma once

#include "support/local_tree.h"
#include "support/test_cloud.h"

namespace corvane::test {

/// Publishes updates of one application on a test's service, for the running operating system.
class Publisher {
public:
    Publisher(TestCloud& cloud, std::string application);

    void publish(int32_t version, const LocalTree& files, const std::string& changeLog = {});

    const std::string application;
    std::string platform;
    const std::filesystem::path folder;
    const std::string downloadUrl;

    /// The service's own update key, as `Corvane::generateUpdate` takes it.
    std::string signingKey;

private:
    Client& client;
};

} // namespace corvane::test
