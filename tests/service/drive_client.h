#pragma once

#include "plain_client.h"
#include "protocol/events.h"
#include "protocol/nodes.h"
#include "protocol/storage.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace corvane::test {

/// A plain client that works on the node tree. A node's attributes are its name, as it stands.
class DriveClient : public PlainClient {
public:
    using Handle = std::uint64_t;
    using PlainClient::PlainClient;

    enum Type : std::int8_t {
        CloudRoot = 0,
        BackupsRoot,
        BinRoot,
        SharedDrive = 8,
        File = 20,
        Folder,
        Device = 40
    };
    static constexpr std::size_t blockSize = 1 << 20;

    static NodeMessageT node(std::int8_t type, std::string_view name);
    static std::string nameOf(const NodeMessageT& node);
    static std::vector<std::string> namesOf(const std::vector<std::unique_ptr<NodeMessageT>>& nodes);
    static std::string rangeOf(const std::string& link, std::size_t offset, std::size_t length);

    GetNodesResponseT firstLoad();
    Handle root(Type type = CloudRoot);
    GetNodesResponseT list(Handle parent, std::uint32_t levels = 0);

    AddNodesResponseT add(Handle parent, const std::vector<NodeMessageT>& nodes);
    int move(Handle node, const NodeMessageT& parent, const std::vector<NodeMessageT>& subtree = {});
    int remove(Handle node);

    /// Uploads, and gives the file that is yet to be added.
    NodeMessageT upload(Handle parent, std::string_view name, const std::string& content);

    /// These throw if they are refused.
    NodeMessageT addFolder(Handle parent, std::string_view name);
    NodeMessageT addFile(Handle parent, std::string_view name, const std::string& content);
    std::string download(Handle file);

    /// The identifiers of the events after `status`.
    std::vector<std::string> eventsSince(std::uint64_t status);
    Answer poll(const std::string& link) { return post(link + "?s=" + session); }
};

/// A service with one account.
class DriveTest : public testing::Test {
protected:
    using enum DriveClient::Type;
    using Handle = DriveClient::Handle;
    static constexpr const char* email = "ada@example.com";

    DriveTest() {
        ada.signUp(email);
        root = ada.root();
    }

    std::size_t storedFiles() const {
        return std::ranges::distance(std::filesystem::directory_iterator(folder.path() / "storage"));
    }

    TempFolder folder;
    service::Service service{{.dataFolder = folder.path()}};
    DriveClient ada{service};
    Handle root = 0;
};

} // namespace corvane::test
