#pragma once

#include "corvane/node_data.h"
#include "corvane/transfer_data.h"
#include "support/faulty_disk.h"
#include "support/mailbox.h"
#include "support/test_cloud.h"

#include <gtest/gtest.h>

#include <fstream>

namespace corvane::test {

using namespace std::chrono_literals;
using Fault = service::Fault;
using Operation = FaultyDisk::Operation;
using Names = std::vector<std::string>;

inline constexpr std::size_t mebibyte = 1 << 20;

/// What the client hears of one transfer action.
class Watched {
public:
    ActionListener* listener() {
        return selfReleasing({[heard = heard](ActionPtr action) { heard->started.put(std::move(action)); },
                              [heard = heard](ActionPtr) { ++heard->errors; },
                              [heard = heard](ActionPtr) { ++heard->progress; },
                              [heard = heard](ActionPtr action) { heard->finished.put(std::move(action)); }});
    }

    ActionPtr started() { return heard->started.take(); }
    ActionPtr finished() { return heard->finished.take(); }
    int errors() const { return heard->errors; }
    int progressReports() const { return heard->progress; }

private:
    struct Heard {
        Mailbox<ActionPtr> started, finished;
        std::atomic<int> errors = 0, progress = 0;
    };

    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
};

/// A signed-in client on a disk that can fail, whose failed uploads are tried again at once.
struct TransferTest : testing::Test, TestCloud {
    CorvaneSettings settingsWith(std::chrono::milliseconds retryDelay) const {
        CorvaneSettings settings;
        settings.setDisk(disk);
        settings.setTransferRetryDelay(retryDelay);
        return settings;
    }

    NodePtr upload(const std::string& name, const std::string& content) {
        return client.ok(&Corvane::upload, local.write(name, content), root)->getNode();
    }

    /// The content of a file of the cloud.
    std::string fetch(const NodePtr& node) { return fetch(client, node); }
    std::string fetch(Client& other, const NodePtr& node) {
        const TempFolder folder;
        other.ok(&Corvane::download, node->getHandle(), folder / "file");
        return readFile(folder / "file");
    }

    std::size_t filesInCloud() { return client.ok(&Corvane::getChildren, root)->getNodes()->size(); }

    Names downloaded() const {
        Names names;
        for (const auto& entry : std::filesystem::directory_iterator(target.path()))
            names.push_back(entry.path().filename());
        std::ranges::sort(names);
        return names;
    }

    /// The files in which the service keeps content.
    std::vector<std::filesystem::path> blobs() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(serviceFolder() / "storage")) {
            if (entry.is_regular_file())
                files.push_back(entry.path());
        }
        return files;
    }

    /// Holds the exchanges of an endpoint until the faults are cleared.
    void stall(const std::string& endpoint, int skip = 0, const std::string& command = {}) {
        service.addFault({.kind = Fault::Kind::Delay,
                          .endpoint = endpoint,
                          .command = command,
                          .delay = 1h,
                          .skip = skip,
                          .times = service::always});
    }

    TempFolder local, target;
    std::shared_ptr<FaultyDisk> disk = std::make_shared<FaultyDisk>();
    Client& client = signIn(alice, settingsWith(1ms));
    const Handle root = client.root();
};

/// Changes one byte in place, and leaves the file's time as it was.
inline void flipByte(const std::filesystem::path& path, std::streamoff offset) {
    const auto time = std::filesystem::last_write_time(path);
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    const int byte = file.seekg(offset).get();
    file.seekp(offset).put(static_cast<char>(~byte)).flush();
    std::filesystem::last_write_time(path, time);
}

} // namespace corvane::test
