#pragma once

#include "support/test_cloud.h"

#include <gmock/gmock.h>

namespace corvane::test {

/// Two clients of one account: `client` acts, `watcher` only hears.
class NodeTest : public testing::Test, public TestCloud {
protected:
    /// Makes a folder in a folder for each name, and gives the innermost.
    Handle makeFolders(Handle parent, std::initializer_list<const char*> names) {
        for (const char* name : names)
            parent = client.ok(&Corvane::createFolder, parent, name)->getNode()->getHandle();
        return parent;
    }

    static std::vector<std::string> namesOf(const ActionPtr& listing) {
        std::vector<std::string> names;
        for (const NodeListPtr nodes = listing->getNodes(); const NodePtr& node : *nodes)
            names.push_back(node->getName());
        return names;
    }

    static std::vector<std::string> list(Client& by, Handle folder) {
        return namesOf(by.ok(&Corvane::getChildren, folder));
    }

    static NodePtr find(Client& by, const std::string& path) {
        return by.ok(&Corvane::getNodeByPath, path)->getNode();
    }

    /// Waits until the watcher has applied all that the client did so far.
    void catchUp() {
        const Handle mark = makeFolders(client.root(NodeType::RubbishRoot), {"mark"});
        client.ok(&Corvane::deleteNodeByHandle, mark);
        watcher.events.take(EventType::NodeDeleted,
                            [=](const EventData& event) { return event.getNodeHandle() == mark; });
    }

    Client& client = signIn(alice);
    Client& watcher = signIn(alice);
    const Handle root = client.root();
};

} // namespace corvane::test
