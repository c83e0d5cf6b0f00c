#include "protocol/events.h"
#include "protocol/wire.h"
#include "support/local_tree.h"
#include "support/test_cloud.h"
#include "whole/cloud_listing.h"
#include "whole/dice.h"
#include "whole/node_forger.h"
#include "whole/relay.h"

#include <gmock/gmock.h>

// Real traffic, mutated on its way. Whatever arrives, every operation must finish and nothing may crash.
namespace corvane::test {
namespace {

constexpr int clientsOfEachScene = 4;
constexpr int requestsOfEachScene = 1000;
constexpr int httpOk = 200, httpBadRequest = 400, httpForbidden = 403;

Handle nodeOf(const ActionPtr& action) {
    return action->getNode() ? action->getNode()->getHandle() : 0;
}

/// An account with nodes of many kinds, and a relay in front of its service. All its files have one content.
struct Scene : TestCloud {
    Scene() {
        writeTree(local / "tree", {{"a/b/file", content}, {"a/file", content}, {"hollow/", ""}});
        folder = nodeOf(owner.ok(&Corvane::upload, local / "tree", root));
        file = nodeOf(owner.ok(&Corvane::upload, localFile, root));
        drive = nodeOf(owner.ok(&Corvane::createSharedDrive, "Team"));
        device = nodeOf(owner.ok(&Corvane::registerDevice, "Laptop"));
        owner.ok(&Corvane::createBackup, "Letters", 0, "0 0 0 29 2 *", local / "tree", 1,
                 BackupStatus::Disabled);
        fileLink = owner.ok(&Corvane::createLink, file)->getLinkString();
        folderLink = owner.ok(&Corvane::createLink, folder)->getLinkString();
        inboxLink = owner.ok(&Corvane::createLink, nodeOf(owner.ok(&Corvane::createInbox, "In", "Hello")))
                        ->getLinkString();
    }

    /// A client of the account behind the relay, with an empty cache.
    Client& connect() {
        Deployment relayed = deployment();
        relayed.apiUrl = relay.apiUrl();
        relayed.pinnedKey = relay.pin();
        CorvaneSettings settings;
        settings.setDeployment(relayed);
        settings.setTransferRetryDelay(std::chrono::milliseconds(1));
        Client& client = newClient(settings);
        client.session = alice.sessions.back();
        return client;
    }

    /// Raises an event of nearly every kind; `after` follows each step.
    void changeDrive(
        Client& client, const std::function<void()>& after = [] {}) {
        const auto change = [&](auto... arguments) {
            const Handle node = nodeOf(client.call(arguments...));
            after();
            return node;
        };
        const Handle outer = change(&Corvane::createFolder, root, "Outer");
        const Handle inner = change(&Corvane::copyNode, folder, outer);
        const Handle added = change(&Corvane::upload, localFile, inner);
        change(&Corvane::uploadMetadata, localFile, added, 0);
        change(&Corvane::renameNode, inner, "Inner");
        change(&Corvane::moveNode, added, outer);
        change(&Corvane::moveNode, inner, drive);
        change(&Corvane::createLink, added);
        change(&Corvane::deleteNode, outer);
        change(&Corvane::deleteNodeByHandle, outer);
        change(&Corvane::deleteNodeByHandle, inner);
        change(&Corvane::renameDevice, device, "Device " + std::to_string(outer));
        change(&Corvane::deleteSharedDrive, change(&Corvane::createSharedDrive, "Passing"));
        change(&Corvane::setAccountValue, 0);
    }

    void readDrive(Client& client) {
        listCloud(client);
        client.call(&Corvane::getNodePath, file);
        client.call(&Corvane::getLastSnapshotsByAccount);
        client.call(&Corvane::getNextSnapshotsByAccount);
        client.call(&Corvane::getReceivedRecords, SortOrder::Name);
        client.call(&Corvane::getSharedDrivePermissions, drive);
        client.call(&Corvane::readStream, file, 10, 100);
        const TempFolder target, archives;
        client.call(&Corvane::downloadZip, folder, archives / "folder.zip");
        client.call(&Corvane::download, file, target / "file");
        client.call(&Corvane::download, folder, target / "folder");
        client.call(&Corvane::downloadLink, fileLink, target / "linked file");
        client.call(&Corvane::downloadLink, folderLink, target / "linked folder");
        // The shape of the tree is the service's word, so a folder can come out as an empty file.
        for (const auto& [name, bytes] : readTree(target.path()))
            EXPECT_TRUE(bytes == content || (bytes.empty() && !name.ends_with("file")))
                << name << " has " << bytes.size() << " wrong bytes";
    }

    /// As a new run of the program, which may fail to load the cloud.
    static void signInAgain(Client& client) {
        client.reopen();
        client.call(&Corvane::resumeSession, client.session);
        client.call(&Corvane::getNodes);
    }

    void useEverything(Client& client) {
        signInAgain(client);
        for (const auto ask :
             {&Corvane::getAccountInfo, &Corvane::getUserInfo, &Corvane::getSessionInfo,
              &Corvane::getInvoicingInfo, &Corvane::getBalances, &Corvane::getReferralsInfo,
              &Corvane::getAccountCoupons, &Corvane::getSubscriptionOptionsAll, &Corvane::getDriveLink})
            client.call(ask);
        client.call(&Corvane::getAccountLog, 0);
        changeDrive(client);
        readDrive(client);

        client.call(&Corvane::getInboxInfo, inboxLink);
        client.call(&Corvane::loginLink, inboxLink);
        client.call(&Corvane::getNodes);
        client.call(&Corvane::setRecordInfoFields, "from@example.org", "Subject", "Text");
        client.call(&Corvane::uploadToRecord, localFile);
        client.call(&Corvane::getRecordInfo, client.call(&Corvane::exitLink)->getLinkString());
    }

    /// Links must go on naming the local service: a client would follow them anywhere.
    std::string keepingLinks(const std::string& original, std::string mutated) const {
        const std::string origin = service.url() + '/';
        for (auto place = original.find(origin); place != original.npos;
             place = original.find(origin, place + 1)) {
            if (mutated.size() != original.size())
                return original;
            mutated.replace(place, origin.size(), origin);
        }
        return mutated;
    }

    const TempFolder local;
    const std::string content = noise(3000);
    const std::string localFile = local.write("file", content);
    Relay relay{service};
    Client& owner = signIn(alice);
    const Handle root = owner.root();
    Handle folder = 0, file = 0, drive = 0, device = 0;
    std::string fileLink, folderLink, inboxLink;
};

/// Overwrites bytes of one record, so that the others are still found.
std::string overwriteOneRecord(Dice& dice, const std::string& body) {
    std::vector<std::string> records = splitRecords(body);
    if (records.empty())
        return body;
    // The larger, the more there is to get wrong.
    std::size_t start = 0;
    const std::size_t place = dice.below(body.size());
    auto record = records.begin();
    for (; start + record->size() <= place; ++record)
        start += record->size();
    const std::string changed = dice.overwrite(record->substr(protocol::prefixSize));
    return std::string(body).replace(start + protocol::prefixSize, changed.size(), changed);
}

/// The stream of events in an answer; empty if there is none.
std::string eventsIn(const std::string& body) {
    if (body.size() <= protocol::prefixSize)
        return {};
    const std::string first = splitRecords(body).front();
    const Bytes aligned(first.begin() + protocol::prefixSize, first.end());
    const auto* response = protocol::readRecord<GetEventsResponse>(aligned);
    return response && response->events()
               ? std::string(response->events()->begin(), response->events()->end())
               : "";
}

TEST(MutatedTraffic, Responses) {
    for (int round = 0; round < rounds(1); ++round) {
        SCOPED_TRACE(round);
        Dice dice(round);
        Scene scene;
        scene.relay.setTamper([&](const std::string& body) {
            if (!dice.oneIn(3))
                return body;
            return scene.keepingLinks(body,
                                      dice.oneIn(8) ? dice.mutate(body) : overwriteOneRecord(dice, body));
        });
        for (int count = 0; count < clientsOfEachScene; ++count) {
            Client& client = scene.connect();
            scene.useEverything(client);
            client.close();
        }
    }
}

TEST(MutatedTraffic, Events) {
    std::atomic<int> mutations = 0;
    for (int round = 0; round < rounds(1); ++round) {
        SCOPED_TRACE(round);
        Dice dice(round);
        Scene scene;
        scene.relay.setTamper([&](std::string body) {
            const std::string events = eventsIn(body);
            if (events.empty())
                return body;
            ++mutations;
            return body.replace(body.find(events), events.size(), dice.overwrite(events));
        });
        for (int count = 0; count < clientsOfEachScene; ++count) {
            Client& client = scene.connect();
            client.resume(client.session);
            listCloud(client);
            scene.changeDrive(scene.owner, [&] { client.call(&Corvane::ping); });
            scene.readDrive(client);
            // What was stored must not harm the next run either.
            scene.signInAgain(client);
            listCloud(client);
            client.close();
        }
    }
    EXPECT_GT(mutations, 0);
}

TEST(MutatedTraffic, Nodes) {
    for (int round = 0; round < rounds(1); ++round) {
        SCOPED_TRACE(round);
        Dice dice(round);
        NodeForger forger(dice);
        Scene scene;
        scene.relay.setTamper(std::bind_front(&NodeForger::forge, &forger));
        for (int count = 0; count < clientsOfEachScene; ++count) {
            Client& client = scene.connect();
            scene.signInAgain(client);
            listCloud(client);
            scene.changeDrive(count % 2 == 0 ? client : scene.owner, [&] { client.call(&Corvane::ping); });
            scene.readDrive(client);
            scene.signInAgain(client);
            listCloud(client);
            client.close();
        }
        scene.relay.setTamper({});
        EXPECT_GT(forger.forgeries, 0);
    }
}

TEST(MutatedTraffic, Requests) {
    for (int round = 0; round < rounds(1); ++round) {
        SCOPED_TRACE(round);
        Dice dice(round);
        Scene scene;
        Client& bystander = scene.signIn(scene.bob);
        const auto untouched = listCloud(bystander);
        Client& client = scene.connect();
        scene.useEverything(client);
        client.close();

        const auto posts = scene.relay.posts();
        int answered = 0;
        for (int count = 0; count < requestsOfEachScene; ++count) {
            TlsServer::Post post = dice.pick(posts);
            post.body = dice.oneIn(8) ? dice.mutate(post.body) : overwriteOneRecord(dice, post.body);
            const auto answer = scene.relay.forward(post);
            ASSERT_THAT(answer.status, testing::AnyOf(httpOk, httpBadRequest, httpForbidden));
            if (answer.status == httpOk) {
                ++answered;
                ASSERT_EQ(splitRecords(answer.body).size(), splitRecords(post.body).size());
            }
        }
        EXPECT_GT(answered, 0);
        EXPECT_EQ(listCloud(scene.signIn(scene.bob)), untouched);
    }
}

} // namespace
} // namespace corvane::test
