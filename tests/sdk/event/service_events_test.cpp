#include "support/test_cloud.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using service::Fault;
using testing::UnorderedElementsAre;

/// Two clients of one account on the real service: what the writer does must reach the watcher.
class ServiceEventsTest : public testing::Test, protected test::TestCloud {
protected:
    Handle createFolder(const std::string& name) {
        return writer.ok(&Corvane::createFolder, root, name)->getNode()->getHandle();
    }

    void awaitFolder(const std::string& name) {
        watcher.events.take(EventType::NodesAdded, [&](const EventData& event) {
            return event.getNode()->getName() == name && event.getFlag();
        });
    }

    std::vector<std::string> watchedNames() {
        const NodeListPtr children = watcher.ok(&Corvane::getChildren, root)->getNodes();
        std::vector<std::string> names;
        for (const NodePtr& node : *children)
            names.push_back(node->getName());
        return names;
    }

    test::Client& writer = signIn(alice);
    test::Client& watcher = signIn(alice);
    const Handle root = writer.root();
};

TEST_F(ServiceEventsTest, ChangesArriveByThePollAndAfterARestart) {
    createFolder("live");
    awaitFolder("live");

    watcher.close();
    createFolder("missed");
    watcher.reopen();
    watcher.resume(watcher.session);
    awaitFolder("missed");
    EXPECT_THAT(watchedNames(), UnorderedElementsAre("live", "missed"));
}

TEST_F(ServiceEventsTest, NoChangeIsLostToAFailedFetch) {
    const std::function<void()> faults[] = {
        [&] { service.failCommand("GEEM", Error::ServerBusy, 2); },
        [&] { service.failCommand("GESM", Error::ServerBusy, 2); },
        [&] { service.addFault({.kind = Fault::Kind::CorruptBody, .command = "GEEM"}); },
        [&] { service.addFault({.kind = Fault::Kind::ShortBody, .command = "GEEM"}); },
    };
    std::vector<std::string> names;
    for (const auto& injectFault : faults) {
        names.push_back(std::to_string(names.size()));
        watcher.close();
        writer.restart();
        createFolder(names.back());
        writer.close(); // The fault is for the watcher alone.
        injectFault();
        watcher.reopen();
        watcher.resume(watcher.session);
        awaitFolder(names.back());
        service.clearFaults();
    }
    EXPECT_THAT(watchedNames(), testing::UnorderedElementsAreArray(names));
}

TEST_F(ServiceEventsTest, AFullReloadBringsTheCurrentTree) {
    const Handle gone = createFolder("gone");
    awaitFolder("gone");
    watcher.close();
    writer.ok(&Corvane::deleteNodeByHandle, gone);
    createFolder("new");
    writer.close();

    service.forceFullReload();
    watcher.reopen();
    watcher.resume(watcher.session);
    watcher.events.take(EventType::ReloadFinished);
    EXPECT_THAT(watchedNames(), UnorderedElementsAre("new"));

    watcher.restart();
    EXPECT_THAT(watchedNames(), UnorderedElementsAre("new"));
}

} // namespace
} // namespace corvane
