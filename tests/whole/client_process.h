#pragma once

#include "corvane/error.h"
#include "support/temp_folder.h"

#include <chrono>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace corvane::test {

/// A `soak-client`, with a cache folder that outlives each of its runs. For one thread.
class ClientProcess {
public:
    struct Answer {
        Error error;
        std::string result;
    };

    explicit ClientProcess(std::string deploymentFile) : deploymentFile(std::move(deploymentFile)) {}
    ~ClientProcess() { kill(); }

    void start();
    /// With SIGKILL.
    void kill();
    /// Has it shut down; whether it did so cleanly.
    bool quit();

    void send(const std::vector<std::string>& words);
    /// Nothing if the answer does not begin in that time. Throws if the process has ended.
    std::optional<Answer> receive(std::chrono::milliseconds limit);

private:
    bool isReadable(std::chrono::milliseconds limit) const;

    const std::string deploymentFile;
    const TempFolder folder;
    pid_t process = 0;
    int socket = -1;
};

} // namespace corvane::test
