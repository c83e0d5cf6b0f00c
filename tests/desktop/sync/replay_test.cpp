#include "sync_test.h"

#include <fstream>
#include <random>

namespace corvane::test {
namespace {

struct Replay : SyncTest {
    /// Gives a file a further version that the clean-up leaves alone.
    void addVersion(const std::string& name, const std::string& content) {
        service.setTime(service.time() + 120);
        write(name, content);
        expectMirrored();
    }
};

TEST_F(Replay, TheCloudFollowsEveryKindOfChange) {
    startSync({{"keep.txt", "keep"},
               {"old.txt", "old"},
               {"a/one.txt", "one"},
               {"a/b/two.txt", "two"},
               {"gone/x.txt", "x"},
               {"leaves/y.txt", "y"},
               {"kind", "a file"}});
    const Handle copy = registered();

    write("new/deep/er/three.txt", "three");
    write("keep.txt", "KEEP");
    write(".hidden", "dot");
    write("empty.txt", "");
    fs::create_directory(work / "nothing");
    fs::rename(work / "old.txt", work / "a/b/young.txt");
    fs::remove_all(work / "gone");
    fs::rename(work / "leaves", local / "left");
    local.write("outside/in/z.txt", "z");
    fs::rename(local / "outside", work / "arrived");
    fs::remove(work / "kind");
    write("kind/now.txt", "a folder");
    expectMirrored();

    // Folders that came or moved are watched where they are now, and those that left no longer.
    fs::rename(work / "a", work / "new/moved");
    write("new/moved/b/two.txt", "TWO");
    write("arrived/in/more.txt", "more");
    local.write("left/y.txt", "changed outside");
    expectMirrored();

    // The service would refuse a rename to this name.
    fs::rename(work / "kind/now.txt", work / "kind/what? a: name");
    expectStored(client.ok(&Corvane::getNodeByPath, "/Work/kind")->getNode()->getHandle(), {"what? a: name"});
    EXPECT_EQ(registered(), copy);
    EXPECT_EQ(window->errors, QStringList());
}

TEST_F(Replay, ChangesThatOvertakeEachOtherStillEndRight) {
    startSync({{"a/f", "1"}, {"a/g", "2"}, {"left", "L"}, {"right", "R"}, {"d/x", "x"}});

    write("a/f", "3");
    fs::rename(work / "a", work / "b");
    fs::rename(work / "b/g", work / "g");
    fs::rename(work / "b", work / "c");
    write("a/f", "4");
    fs::rename(work / "left", work / "swap");
    fs::rename(work / "right", work / "left");
    fs::rename(work / "swap", work / "right");
    fs::rename(work / "d", local / "d");
    write("d/y", "y");
    fs::create_directory_symlink(work, work / "c/loop");
    write("last", "!");
    const LocalTree expected{{"a/f", "4"},   {"c/f", "3"}, {"g", "2"},   {"left", "R"},
                             {"right", "L"}, {"d/y", "y"}, {"last", "!"}};
    waitUntil([&] { return cloud().getNextSyncEvents().isEmpty() && cloudTree(registered()) == expected; });
}

TEST_F(Replay, RandomChangesEndInEqualTrees) {
    startSync({{"a/a", "1"}, {"a/b/c", "2"}, {"b/a/a", "3"}, {"b/b", "4"}, {"c", "5"}});
    std::mt19937 random(GTEST_FLAG_GET(random_seed));
    // Few names, so that most changes run into an earlier one.
    const auto anyPath = [&] {
        fs::path path = work;
        for (auto depth = random() % 3 + 1; depth > 0; --depth)
            path /= std::string(1, "abc"[random() % 3]);
        return path;
    };
    for (int round = 0; round < 6; ++round) {
        std::string history;
        for (int step = 0; step < 60; ++step) {
            const fs::path path = anyPath(), other = anyPath();
            std::error_code refused;
            const auto kind = random() % 10;
            if (kind < 2)
                std::ofstream(path) << random();
            else if (kind < 4)
                fs::create_directories(path, refused);
            else if (kind < 5)
                fs::remove_all(path, refused);
            else
                fs::rename(path, other, refused);
            if (!refused)
                history += std::to_string(kind) + ' ' + path.lexically_relative(work).native() + ' ' +
                           other.lexically_relative(work).native() + '\n';
        }
        SCOPED_TRACE(history);
        write("round", std::to_string(round));
        EXPECT_NO_THROW(expectMirrored());
        ASSERT_EQ(cloudTree(registered()), readTree(work));
    }
}

TEST_F(Replay, AMoveWithANewNamePassesNamesThatAreTaken) {
    startSync({{"x/a/1", "1"}, {"x/b/2", "2"}, {"x/c/3", "3"}, {"y/c/4", "4"}, {"x/d/5", "5"}});
    fs::rename(work / "x/a", work / "y/b");
    fs::rename(work / "x/c", work / "y/d");
    expectMirrored();
}

TEST_F(Replay, NothingIsDeletedBehindAnUploadThatFailed) {
    startSync({{"only.txt", "content"}});
    service.failCommand("ADNM", Error::Forbidden, service::always);
    fs::copy(work / "only.txt", work / "copy.txt");
    fs::remove(work / "only.txt");
    waitUntil([&] { return cloud().getNextSyncEvents().size() == 2; });
    waitUntil([&] { return cloud().getNextSyncEvents().isEmpty(); });
    expectWhole(registered(), {{"only.txt", "content"}});
}

TEST_F(Replay, AFileKeepsItsVersionsThroughSavesAndMovesAndLosesThemAllWhenDeleted) {
    startSync({{"plan.txt", "1"}, {"sub/", ""}});
    const Handle sub = childrenOf(registered()).front()->getHandle();
    addVersion("plan.txt", "2");

    fs::rename(work / "plan.txt", work / "plan.txt~");
    service.setTime(service.time() + 120);
    write("plan.txt", "3");
    fs::remove(work / "plan.txt~");
    expectMirrored();
    expectStored(registered(), {"sub", "plan.txt", "plan.txt", "plan.txt"});

    fs::rename(work / "plan.txt", work / "sub/final.txt");
    expectStored(sub, {"final.txt", "final.txt", "final.txt"});
    expectStored(registered(), {"sub"});
    fs::remove(work / "sub/final.txt");
    expectStored(sub, {});
}

TEST_F(Replay, AFileWhoseSuccessorCannotBeUploadedStaysAndTheNextCheckRepairsIt) {
    const LocalTree before{{"draft", "new text"}, {"final", "old"}};
    startSync(before);
    const Handle copy = registered();

    service.failCommand("ADNM", Error::Forbidden, service::always);
    fs::rename(work / "draft", work / "final");
    waitUntil([&] { return cloud().getNextSyncEvents() == QStringList{"Rename: final"}; });
    waitUntil([&] { return cloud().getNextSyncEvents().isEmpty(); });
    expectWhole(copy, before);

    service.clearFaults();
    cloud().doCleanResync();
    waitForHash();
    expectWhole(registered(), {{"final", "new text"}});
}

TEST_F(Replay, AnOverflowingQueueLeadsToACleanResync) {
    startSync({{"kept.txt", "kept"}});
    const Handle copy = registered();
    write("new.txt", "new");
    waitUntil([&] { return storedHash().isEmpty(); });

    // The watcher falls behind while it enters a large tree that is moved to and fro.
    for (int index = 0; index < 500; ++index)
        fs::create_directories(work / "tree" / std::to_string(index));
    for (int round = 0; round < 300; ++round) {
        fs::rename(work / "tree", work / "other");
        fs::rename(work / "other", work / "tree");
    }
    int limit = 0;
    std::ifstream("/proc/sys/fs/inotify/max_queued_events") >> limit;
    for (int index = 0; index < 2 * limit; ++index)
        std::ofstream(work / (index % 2 ? "odd" : "even")).flush();
    fs::remove_all(work / "tree");
    write("late/unseen.txt", "unseen");

    waitUntil([&] { return registered() != copy; }, "the resync");
    expectMirrored();
    write("late/seen.txt", "seen");
    expectMirrored();
    expectStored(root, {"Work"});
}

} // namespace
} // namespace corvane::test
