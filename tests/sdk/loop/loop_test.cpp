#include "loop/module.h"
#include "support/mailbox.h"

#include <gmock/gmock.h>

#include <sys/socket.h>
#include <unistd.h>

namespace corvane::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(TaskManager, RunsTasksInOrderIncludingThosePostedMeanwhile) {
    int wakes = 0;
    TaskManager tasks([&] { ++wakes; });
    std::vector<int> order;
    tasks.post([&] {
        tasks.post([&] { order.push_back(3); });
        order.push_back(1);
    });
    tasks.post({});
    tasks.post([&] { order.push_back(2); });

    tasks.runPendingTasks();
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
    EXPECT_EQ(wakes, 4);
}

TEST(Loop, RunsExactlyWhatIsPostedBetweenStartAndStop) {
    // Many rounds, since the stop may come before, during or after the loop's first pass.
    for (int round = 0; round < 300; ++round) {
        LibuvLoop loop;
        std::string ran;
        loop.post([&] { ran += "early"; });
        loop.start();
        loop.start();
        loop.post([&] { ran += 'a'; });
        loop.post([&] { ran += 'b'; });
        loop.stop();
        loop.post([&] { ran += "late"; });
        loop.join();
        loop.wake();
        ASSERT_EQ(ran, "ab");
    }
}

TEST(Loop, KeepsTheOrderOfEachPostingThread) {
    constexpr int tasksEach = 2000;
    TestLoop loop;
    std::array<int, 4> next{};
    {
        std::vector<std::jthread> posters;
        for (int& expected : next) {
            posters.emplace_back([&] {
                for (int number = 0; number < tasksEach; ++number)
                    loop->post([&expected, number] { expected += expected == number; });
            });
        }
    }
    EXPECT_EQ(loop.run(std::this_thread::get_id), loop->getThreadId());
    EXPECT_THAT(next, testing::Each(tasksEach));
}

TEST(Loop, TimersFireOnceUnlessRemovedAndOutliveTheStop) {
    TestLoop loop;
    std::vector<TimerHandle> fired;
    const auto record = [&](TimerHandle timer) {
        fired.push_back(timer);
        loop->removeTimer(timer);
    };
    const auto expected = loop.run([&] {
        const auto first = loop->addTimer(0, record);
        const auto second = loop->addTimer(30, record);
        loop->removeTimer(loop->addTimer(3'600'000, record));
        loop->removeTimer(Loop::invalidTimer());
        return std::vector{first, second};
    });
    loop.finish();
    EXPECT_EQ(fired, expected);
}

TEST(Loop, APollCanChangeAndRemoveItself) {
    int sockets[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0);
    TestLoop loop;
    Mailbox<int> events;
    const auto onReady = [&](Loop::Socket socket, int ready) {
        if (ready == Loop::writable)
            loop->addPoll(socket, Loop::readable, {});
        else
            loop->removePoll(socket);
        events.put(ready);
    };
    loop.run([&] { loop->addPoll(sockets[0], Loop::writable, onReady); });
    EXPECT_EQ(events.take(), Loop::writable);
    ASSERT_EQ(write(sockets[1], "x", 1), 1);
    EXPECT_EQ(events.take(), Loop::readable);

    loop.finish();
    EXPECT_TRUE(events.empty());
    close(sockets[0]);
    close(sockets[1]);
}

TEST(Loop, ASocketInErrorIsReportedUntilItsOwnerLetsGo) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    TestLoop loop;
    Completion<> reportedTwice;
    loop.run([&] {
        loop->addPoll(ends[1], Loop::writable,
                      [&, reports = std::make_shared<int>()](Loop::Socket socket, int) {
                          if (++*reports == 2) {
                              loop->removePoll(socket);
                              reportedTwice();
                          }
                      });
    });
    reportedTwice.wait();
    loop.finish();
    close(ends[1]);
}

TEST(Loop, EndsAndFreesItselfWhenDetached) {
    auto owned = std::make_unique<LibuvLoop>();
    owned->start();
    Completion<> threadEnded;
    LibuvLoop* loop = owned.release();
    loop->post([loop, threadEnded] {
        thread_local const std::shared_ptr<void> atExit(nullptr, [threadEnded](void*) { threadEnded(); });
        loop->detach();
        loop->stop();
    });
    threadEnded.wait();
}

TEST(Module, WorksOnItsLoopOrAtOnceWithoutOne) {
    TestLoop loop;
    const Module withLoop(loop.get());
    const Module withoutLoop(nullptr);
    Mailbox<std::thread::id> threads;
    const auto record = [&] { threads.put(std::this_thread::get_id()); };

    withoutLoop.execute(record);
    withLoop.execute(record);
    Module::postOrRun(&withLoop, record);
    Module::postOrRun(&withoutLoop, {});
    loop.finish();
    EXPECT_THAT(threads.take(3),
                ElementsAre(std::this_thread::get_id(), loop->getThreadId(), loop->getThreadId()));
}

} // namespace
} // namespace corvane::test
