#include "api/key_rewriter.h"
#include "api/session_manager.h"
#include "cloud/cloud.h"
#include "cloud/encrypted_node_data.h"
#include "protocol/events.h"
#include "protocol/nodes.h"
#include "protocol/test.h"
#include "request/node_messages.h"
#include "support/scripted_service.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using test::record;
using test::ScriptedService;

constexpr uint64_t cachedStatus = 40;
constexpr Handle root = 100;

GetEventsResponseT streamOf(const std::string& records) {
    GetEventsResponseT response;
    response.events.assign(records.begin(), records.end());
    return response;
}

/// An engine that follows events from `cachedStatus`, with its first poll waiting.
class EventFeedTest : public testing::Test {
protected:
    void SetUp() override {
        engine.startSession();
        engine.wait([&](ApiManager& api, Task done) {
            api.getSessionManager().beginCloudTransaction();
            api.getSessionManager().endCloudTransaction(cachedStatus, service.pollLink(), done);
        });
        ASSERT_EQ(service.polls.take().target, "/poll?s=madeUpSession");
    }

    uint64_t statusOfNextFetch() { return service.nextMessage<GetEventsMessage>()->accountStatus; }

    /// Waits for the poll that follows a complete batch.
    uint64_t statusOnceCaughtUp() {
        service.polls.take();
        return engine.run([](ApiManager& api) { return api.getCloud().getAccountStatus(); });
    }

    bool loadCache() {
        test::Completion<bool> loaded;
        engine.run([&](ApiManager& api) { api.getSessionManager().loadCache(loaded); });
        return loaded.wait();
    }

    /// Has the service send a complete state: the root, and folders that are named after their handles.
    void reloadWith(std::initializer_list<Handle> folders) {
        if (!rootNode) {
            test::Completion<EncryptedNodePtr> made;
            engine.run([&](ApiManager& api) {
                api.getCloud().newNode(api.getSession().accountKey, NodeType::CloudRoot, made);
            });
            rootNode = made.wait();
            reload({}); // Folders can be encrypted only for a root that is in the model.
        }
        reload(folders);
    }

    void reload(std::initializer_list<Handle> folders) {
        GetEventsResponseT state;
        state.full = true;
        auto& top = *state.nodes.emplace_back(buildNodeMessage(*rootNode));
        top.handle = root;
        top.filesystem = filesystemStartedBy(root);
        state.filesystems.push_back(std::make_unique<FilesystemMessageT>(
            FilesystemMessageT{.handle = top.filesystem,
                               .type = top.type,
                               .nodekey = top.nodekey,
                               .filesystemKey = std::exchange(top.attributes, {})}));
        for (const Handle folder : folders)
            state.nodes.push_back(encryptedFolder(folder));

        service.answer("GEEM", record(state));
        service.answerPoll({"1"});
        EXPECT_EQ(engine.events.take()->getType(), EventType::ReloadFinished);
        EXPECT_EQ(engine.events.take()->getType(), EventType::AccountReady);
        statusOnceCaughtUp();
    }

    std::unique_ptr<NodeMessageT> encryptedFolder(Handle handle) {
        const auto folder = std::make_shared<MutableNodeData>();
        folder->setType(NodeType::Folder);
        folder->setName(std::to_string(handle));
        folder->setParentHandle(root);
        test::Completion<EncryptedNodePtr> encrypted;
        engine.run(
            [&](ApiManager& api) { api.getCloud().encryptNodeForParent(folder, nullptr, true, encrypted); });
        auto message = buildNodeMessage(*encrypted.wait());
        message->handle = handle;
        return message;
    }

    EncryptedNodePtr rootNode;
    ScriptedService service;
    test::TestEngine engine{service.deployment()};
};

TEST_F(EventFeedTest, FetchesOnlyWhenThePollSaysSo) {
    for (const char* answer : {"0", "x", "", "11"}) {
        service.answerPoll({answer});
        service.polls.take();
    }
    EXPECT_TRUE(service.batches.empty());

    service.answerPoll({"1"});
    EXPECT_EQ(statusOfNextFetch(), cachedStatus);
    EXPECT_EQ(statusOnceCaughtUp(), ScriptedService::status);
    EXPECT_EQ(engine.events.take()->getType(), EventType::AccountReady);

    service.answerPoll({.status = 404});
    EXPECT_EQ(statusOfNextFetch(), ScriptedService::status);
    statusOnceCaughtUp();
    EXPECT_TRUE(engine.events.empty()) << "the account becomes ready once";
}

TEST_F(EventFeedTest, ANewLinkIsPolledWhenTheRunningPollEnds) {
    service.answer("GESM",
                   record(GetStatusResponseT{.accountStatus = 41, .link = service.pollLink() + "/new"}));
    service.answer("GESM", record(GetStatusResponseT{.accountStatus = 41}));
    engine.call(ActionType::Test);
    engine.call(ActionType::Test); // Leaves only when the first batch has been applied.
    service.answerPoll({"0"});
    EXPECT_THAT(service.polls.take().target, testing::StartsWith("/poll/new?s="));
}

TEST_F(EventFeedTest, ABatchThatMissesEventsIsRepeatedFromTheOldStatus) {
    GetEventsResponseT refused;
    refused.error = Error::ServerBusy;
    GetEventsResponseT emptyState;
    emptyState.full = true;
    const std::pair<const char*, std::string> failures[] = {
        {"GEEM", record(refused)},
        {"GEEM", record(emptyState)},
        {"GEEM", record(TestResponseT{})},
        {"GEEM", record(streamOf(std::string("\x40\0\0\0cut off", 11)))},
        {"GESM", record(GetStatusResponseT{.error = Error::ServerBusy})},
        {"GESM", ""},
    };
    uint64_t status = cachedStatus;
    for (const auto& [identifier, answer] : failures) {
        SCOPED_TRACE(status);
        const auto next = record(GetStatusResponseT{.accountStatus = status + 1, .link = service.pollLink()});
        service.answer(identifier, answer);
        if (identifier == std::string_view("GEEM"))
            service.answer("GESM", next);
        service.answer("GESM", next);

        service.answerPoll({"1"});
        EXPECT_EQ(statusOfNextFetch(), status);
        EXPECT_EQ(statusOfNextFetch(), status);
        EXPECT_EQ(statusOnceCaughtUp(), ++status);
    }
}

TEST_F(EventFeedTest, AppliesEventsInOrderAndGivesUpOnOneThatStaysCorrupt) {
    const auto deletion = [](Handle node) { return record(DeleteNodeResponseT{.node = node}); };
    std::string corrupt = deletion(102);
    corrupt[protocol::prefixSize + 3] = '\x7f'; // The root table now lies far outside.
    // The odd-sized record leaves the later ones unaligned.
    const std::string stream = deletion(101) + record(TestResponseT{}) + std::string("\1\0\0\0?", 5) +
                               corrupt + record(DeleteNodeResponseT{.error = Error::NotFound}) +
                               deletion(103) + "rest";
    service.answer("GEEM", record(streamOf(stream)));
    service.answer("GEEM", record(streamOf(stream)));

    service.answerPoll({"1"});
    EXPECT_EQ(statusOfNextFetch(), cachedStatus);
    EXPECT_EQ(statusOfNextFetch(), cachedStatus);
    EXPECT_EQ(statusOnceCaughtUp(), ScriptedService::status);

    std::vector<Handle> deleted;
    while (!engine.events.empty()) {
        if (const auto event = engine.events.take(); event->getType() == EventType::NodeDeleted)
            deleted.push_back(event->getNodeHandle());
    }
    EXPECT_THAT(deleted, testing::ElementsAre(101, 103, 101, 103));
}

TEST_F(EventFeedTest, ACompleteStateReplacesTheCache) {
    reloadWith({201, 202});
    reloadWith({202, 203});

    engine.wait([](ApiManager& api, Task done) { api.getSessionManager().reset(done); });
    engine.startSession();
    ASSERT_TRUE(loadCache());
    test::Completion<NodeListPtr> children;
    engine.run([&](ApiManager& api) { api.getCloud().getAllChildren(root, children); });
    const NodeListPtr listed = children.wait();
    std::vector<std::string> names;
    for (const NodePtr& node : *listed)
        names.push_back(node->getName());
    EXPECT_THAT(names, testing::UnorderedElementsAre("202", "203"));
}

TEST_F(EventFeedTest, RewritesTheQueuedNodesAfterABatch) {
    reloadWith({201, 203, 204});
    engine.run([](ApiManager& api) {
        for (const Handle node : {203, 202, 201, 203, 204})
            api.getKeyRewriter().queueNodeForRewrite(node);
        api.getKeyRewriter().removeNodeFromRewrite(204);
    });
    service.answer("REKM", record(RewriteKeysResponseT{}));
    engine.call(ActionType::Test);

    const auto message = service.nextMessage<RewriteKeysMessage>();
    ASSERT_EQ(message->nodes.size(), 2u);
    EXPECT_EQ(message->nodes[0]->handle, 201u);
    EXPECT_EQ(message->nodes[1]->handle, 203u);
    EXPECT_FALSE(message->nodes[1]->nodekey.empty());
    EXPECT_EQ(message->clientId, engine.run([](ApiManager& api) { return api.getInstanceId(); }));
}

TEST_F(EventFeedTest, AResumedSessionCatchesUpFromItsCache) {
    engine.wait([](ApiManager& api, Task done) { api.getSessionManager().reset(done); });
    engine.startSession();

    // The fetch must not get lost behind a batch that is already on its way.
    service.hold();
    engine.send(std::make_shared<MutableActionData>(ActionType::Test));
    EXPECT_TRUE(loadCache());
    service.release();
    EXPECT_EQ(statusOfNextFetch(), cachedStatus);
    EXPECT_EQ(engine.events.take()->getType(), EventType::AccountReady);
    EXPECT_EQ(statusOnceCaughtUp(), ScriptedService::status);
}

} // namespace
} // namespace corvane
