#include "support/test_cloud.h"
#include "whole/client_process.h"
#include "whole/cloud_listing.h"
#include "whole/ledger.h"

#include <gmock/gmock.h>

#include <iostream>
#include <sstream>

// Two clients of one account work side by side while the service misbehaves and they are killed. The seed
// decides what each tries and what strikes it; how the two interleave is up to the machine.
namespace corvane::test {
namespace {

using service::Fault;
using std::to_string;
using std::chrono::milliseconds;

constexpr int stretches = 4; ///< The caches are checked after each, before a reload can hide a fault.
constexpr int stepsOfEachStretch = 30;
constexpr int kindsOfOperation = 6;
constexpr int folderCount = 5;
constexpr unsigned contentCount = 500;
constexpr int mostAttempts = 30;
constexpr std::size_t longestDelayMs = 200;
constexpr std::size_t longestLifeMs = 60; ///< Of a client that is to be killed in an operation.

/// What the two clients share.
struct World : TestCloud {
    World() {
        Client& client = signIn(alice);
        root = client.root();
        for (int index = 0; index < folderCount; ++index)
            folders.push_back(
                client.ok(&Corvane::createFolder, root, to_string(index))->getNode()->getHandle());
        places = folders;
        places.insert(places.end(), {root, client.root(NodeType::RubbishRoot)});
        for (const char* name : {"Laptop", "Desktop"})
            devices.push_back(client.ok(&Corvane::registerDevice, name)->getNode()->getHandle());
        witnessSession = client.session;
        client.close();
    }

    void restartService() {
        const std::lock_guard lock(restarting);
        service.stop();
        service.start();
    }

    /// A client without a cache, which therefore shows the service's tree.
    Client& newWitness() {
        Client& witness = newClient();
        witness.resume(witnessSession);
        return witness;
    }

    Handle root = 0;
    std::vector<Handle> folders, places, devices;
    std::string witnessSession;
    Ledger ledger;
    std::mutex restarting;
};

/// Drives one client, and brings the faults on.
class Driver {
public:
    Driver(World& world, unsigned number)
        : world(world),
          number(number),
          session(world.alice.sessions.at(number)),
          dice(number),
          client(world.service.deploymentFile()) {
        restart();
    }

    void work() {
        static constexpr std::array operations{&Driver::upload, &Driver::upload,    &Driver::upload,
                                               &Driver::move,   &Driver::move,      &Driver::moveFolder,
                                               &Driver::remove, &Driver::download,  &Driver::download,
                                               &Driver::backUp, &Driver::lookAround};
        for (const int end = step + stepsOfEachStretch; step < end; ++step) {
            disturbService();
            (this->*dice.pick(operations))();
        }
    }

    /// Kills the client, and has a new one resume from its cache.
    void restart() {
        client.kill();
        client.start();
        insist({"resume", session});
    }

    std::string list() { return insist({"list"}); }
    bool quit() { return client.quit(); }

    std::vector<std::pair<Handle, Content>> snapshots;
    std::map<std::string, int> successes;
    std::map<std::string, int> failures; ///< By operation and error.
    int kills = 0;

private:
    using Words = std::vector<std::string>;

    void disturbService() {
        using enum Fault::Kind;
        if (dice.oneIn(25))
            world.restartService();
        if (dice.oneIn(120))
            world.service.forceFullReload();
        if (dice.oneIn(2))
            world.service.addFault(
                {.kind = dice.pick(
                     std::array{Status, Delay, DropRequest, DropAnswer, CutBody, ShortBody, CorruptBody}),
                 .endpoint = dice.pick(std::array{"api", "api", "api", "upload", "download", "events"}),
                 .delay = milliseconds(dice.below(longestDelayMs)),
                 .skip = static_cast<int>(dice.below(4))});
    }

    ClientProcess::Answer awaitAnswer(const Words& words) {
        const auto answer = client.receive(2 * patience);
        if (!answer)
            throw std::runtime_error(
                fmt::format("client {} hangs in step {}: {}", number, step, words.front()));
        return *answer;
    }

    std::string insist(const Words& words) {
        for (int attempt = 0; attempt < mostAttempts; ++attempt) {
            client.send(words);
            if (const auto answer = awaitAnswer(words); answer.error.isSuccess())
                return answer.result;
        }
        throw std::runtime_error(fmt::format("client {} cannot {} in step {}", number, words.front(), step));
    }

    /// The result, if the client lived to report success.
    std::optional<std::string> attempt(const Words& words) {
        client.send(words);
        const bool isDoomed = dice.oneIn(12);
        const auto answer =
            isDoomed ? client.receive(milliseconds(dice.below(longestLifeMs))) : awaitAnswer(words);
        if (isDoomed) {
            ++kills;
            restart();
        }
        if (!answer || answer->error.isFailure()) {
            ++failures[fmt::format("{}: {}", words.front(), answer ? answer->error.getMessage() : "killed")];
            return std::nullopt;
        }
        ++successes[words.front()];
        return answer->result;
    }

    /// Writes the content under a name that nothing else has, and gives its path.
    std::string write(const Content& content) const {
        const std::string name = fmt::format("item {}-{}", number, step);
        writeTree(sources.path(), content.as(name));
        return sources / name;
    }

    void upload() {
        const Content content{static_cast<unsigned>(dice.below(contentCount)), dice.oneIn(4)};
        const Handle place = dice.pick(world.folders);
        if (const auto node = attempt({"upload", write(content), to_string(place)}))
            world.ledger.put({std::stoull(*node), content, place});
    }

    void backUp() {
        const Content content{static_cast<unsigned>(dice.below(contentCount)), true};
        if (const auto snapshot = attempt({"backup", write(content), to_string(world.devices.at(number))}))
            snapshots.emplace_back(std::stoull(*snapshot), content);
    }

    void move() {
        if (auto promise = world.ledger.take(dice)) {
            const Handle place = dice.pick(world.places);
            promise->noteMove(place,
                              attempt({"move", to_string(promise->node), to_string(place)}).has_value());
            world.ledger.put(*promise);
        }
    }

    /// Possibly while the other client fills the folder, or moves its target into it.
    void moveFolder() {
        const Handle place = dice.oneIn(2) ? world.root : dice.pick(world.folders);
        attempt({"move", to_string(dice.pick(world.folders)), to_string(place)});
    }

    void remove() {
        if (auto promise = world.ledger.take(dice)) {
            promise->noteMove(Promise::nowhere, attempt({"delete", to_string(promise->node)}).has_value());
            world.ledger.put(*promise);
        }
    }

    void download() {
        if (const auto promise = world.ledger.take(dice)) {
            const TempFolder target;
            if (attempt({"download", to_string(promise->node), target / "copy"})) {
                EXPECT_TRUE(holdsTree(target.path(), promise->content.as("copy")))
                    << "node " << promise->node;
            }
            world.ledger.put(*promise);
        }
    }

    /// Fills the cache, which events must then keep true.
    void lookAround() { attempt({"list"}); }

    World& world;
    const unsigned number;
    const std::string session;
    Dice dice;
    int step = 0;
    const TempFolder sources;
    ClientProcess client;
};

/// The entries of a listing that another lacks.
std::vector<std::string> surplus(const std::string& listing, const std::string& other) {
    std::vector<std::string> entries;
    std::istringstream stream(listing);
    for (std::string entry; std::getline(stream, entry, listingSeparator);) {
        if (other.find(entry + listingSeparator) == other.npos)
            entries.push_back(entry);
    }
    return entries;
}

struct Soak : testing::Test, World {
    std::string listService() {
        Client& witness = newWitness();
        const std::string listing = listCloud(witness).value();
        witness.close();
        return listing;
    }

    /// A backup whose start was reported as failed may still be running, so the tree is read until it rests.
    void expectTrueCaches(const std::vector<Driver*>& drivers) {
        for (int attempt = 0; attempt < mostAttempts; ++attempt) {
            const std::string tree = listService();
            std::set<std::string> wrongCaches;
            for (Driver* driver : drivers)
                wrongCaches.insert(driver->list());
            wrongCaches.erase(tree);
            if (wrongCaches.empty())
                return;
            const std::string& cache = *wrongCaches.begin();
            ASSERT_TRUE(listService() != tree)
                << "only in a cache: " << testing::PrintToString(surplus(cache, tree))
                << "\nonly on the service: " << testing::PrintToString(surplus(tree, cache));
        }
        FAIL() << "the tree does not come to rest";
    }

    void expectSnapshots(Client& witness, const Driver& driver) {
        for (const auto& [snapshot, content] : driver.snapshots) {
            const TempFolder target;
            EXPECT_EQ(witness.ok(&Corvane::getNode, snapshot)->getNode()->getStatus(), Error::Success);
            witness.ok(&Corvane::download, snapshot, target / "copy");
            EXPECT_TRUE(holdsTree(target.path(), content.as("copy"))) << "snapshot " << snapshot;
        }
    }
};

TEST_F(Soak, WhatReportedSuccessIsThereAndBothCachesAreTrue) {
    Driver first(*this, 0), second(*this, 1);
    for (int stretch = 0; stretch < rounds(stretches) && !HasFailure(); ++stretch) {
        auto secondWork = std::async(std::launch::async, &Driver::work, &second);
        first.work();
        secondWork.get();

        // The restart waits for what killed clients have left in flight.
        service.clearFaults();
        restartService();
        expectTrueCaches({&first, &second});
    }

    Client& witness = newWitness();
    for (Driver* driver : {&first, &second}) {
        std::cout << "Succeeded: " << testing::PrintToString(driver->successes)
                  << "\nFailed: " << testing::PrintToString(driver->failures) << "\nKilled: " << driver->kills
                  << std::endl;
        EXPECT_THAT(driver->successes, testing::SizeIs(kindsOfOperation))
            << "a kind of operation never succeeded";
        driver->restart();
        expectTrueCaches({driver});
        EXPECT_TRUE(driver->quit());
        expectSnapshots(witness, *driver);
    }
    for (const Promise& promise : ledger.all())
        EXPECT_TRUE(promise.isKeptFor(witness));
}

} // namespace
} // namespace corvane::test
