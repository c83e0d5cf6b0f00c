#include "action/action_processor_directory.h"
#include "protocol/utility.h"
#include "protocol/wire.h"
#include "support/command.h"
#include "support/local_tree.h"
#include "support/test_cloud.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>

namespace corvane::test {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::KilledBySignal;
using testing::Not;

int* volatile nowhere = reinterpret_cast<int*>(0x10);

[[gnu::noinline, gnu::no_sanitize("address", "thread", "undefined")]] void writeNowhere() {
    *nowhere = 1;
}

[[gnu::noinline]] int overflowStack(int depth) {
    volatile char frame[256] = {};
    return nowhere ? overflowStack(depth + 1) + frame[0] : 0;
}

void callPureVirtual() {
    struct Base {
        Base() {
            Base* volatile self = this;
            self->missing();
        }
        virtual ~Base() = default;
        virtual void missing() = 0;
    };
    struct Derived : Base {
        void missing() override {}
    };
    const Derived derived;
}

/// Faults while the log's lock is held.
void crashInsideTheLog() {
    struct Sink : spdlog::sinks::base_sink<std::mutex> {
        void sink_it_(const spdlog::details::log_msg&) override { writeNowhere(); }
        void flush_() override {}
    };
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("", std::make_shared<Sink>()));
    Corvane::setLogLevel(log::Level::Critical);
    LOG_CRITICAL("last words");
}

/// Each crash happens in a fresh run of this program, which leaves its message in a file of the first run's.
struct Crash : testing::Test {
    Crash() {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        if (!isCrashingRun)
            setenv(variable, (folder.emplace() / "report").c_str(), 1);
        reportFile = std::getenv(variable);
    }

    ~Crash() override { unsetenv(variable); }

    void enableHandler() const {
        const rlimit noCoreFile{};
        setrlimit(RLIMIT_CORE, &noCoreFile);
        const int file = creat(reportFile.c_str(), S_IRUSR | S_IWUSR);
        Corvane::setLogLevel(log::Level::Off);
        Corvane::globalInit("app", 12);
        Corvane::enableCrashHandler([file](std::string_view text, std::string_view message) {
            std::ignore = write(STDERR_FILENO, text.data(), text.size());
            std::ignore = write(file, message.data(), message.size());
        });
        Corvane::enableCrashHandler([](auto, auto) { _exit(0); });
    }

    CrashReportMessageT readReport() const {
        const std::string stored = readFile(reportFile);
        const Bytes bytes(stored.begin(), stored.end());
        CrashReportMessageT report;
        if (const auto* message = protocol::readMessage<CrashReportMessage>(bytes))
            message->UnPackTo(&report);
        return report;
    }

    static constexpr auto variable = "CORVANE_TEST_REPORT";
    const bool isCrashingRun = std::getenv(variable);
    std::optional<TempFolder> folder;
    std::string reportFile;
};

TEST_F(Crash, AFaultIsReportedWithItsPlaceAndSent) {
    EXPECT_EXIT(
        (enableHandler(), std::thread(writeNowhere).join()), KilledBySignal(SIGSEGV),
        "Timestamp: [0-9]+\nOperating System: Linux [^\n]+\nApplication name: app 12 \\([0-9a-f]+\\)\n"
        "Exception \\[0xB] at sdk_utility_test\\(\\+0x[0-9A-F]+\\) accessing: 0x10\n"
        "\\[bt] 1 sdk_utility_test\\(\\+0x[0-9A-F]+\\) \\[0x[0-9A-F]+]\n\\[bt] 2 ");
    const auto report = readReport();
    EXPECT_EQ(report.exceptionCode, SIGSEGV);
    EXPECT_EQ(report.exceptionText, "Unhandled exception");
    EXPECT_EQ(report.crashPointer, 0x10);
    ASSERT_GT(report.stack.size(), 1);
    EXPECT_EQ(report.stack[0]->moduleAddress, report.crashAddress);
    EXPECT_THAT(runCommand({"addr2line", "-f", "-e", std::filesystem::read_symlink("/proc/self/exe"),
                            fmt::format("{:x}", report.crashAddress)})
                    .output,
                HasSubstr("writeNowhere"));

    TestCloud cloud;
    Client& client = cloud.newClient();
    client.ok(&Corvane::sendCrashReports, reportFile);
    const std::string cut = folder->write("cut", readFile(reportFile).substr(0, 100));
    EXPECT_EQ(client.error(&Corvane::sendCrashReports, cut), Error::WrongParameters);
    EXPECT_EQ(client.error(&Corvane::sendCrashReports, *folder / "missing"), Error::InputOutput);
    EXPECT_THAT(readTree(cloud.serviceFolder() / "crash-reports"),
                testing::ElementsAre(testing::Pair(testing::_, report.text)));
}

TEST_F(Crash, TheRuntimeGivesItsReason) {
    EXPECT_EXIT((enableHandler(), std::get_new_handler()()), KilledBySignal(SIGABRT),
                "\nError allocating memory at ");
    EXPECT_EXIT((enableHandler(), callPureVirtual()), KilledBySignal(SIGABRT),
                AllOf(HasSubstr("\nPure virtual function call at "), Not(HasSubstr("accessing"))));
    EXPECT_EQ(readReport().exceptionText, "Pure virtual function call");
    EXPECT_EQ(readReport().exceptionCode, 0);
}

TEST_F(Crash, IsReportedFromAWreckedThread) {
    EXPECT_EXIT((enableHandler(), overflowStack(0)), KilledBySignal(SIGSEGV), "\\[bt] 50 sdk_utility_test");
    EXPECT_EXIT((enableHandler(), crashInsideTheLog()), KilledBySignal(SIGSEGV), "\\[bt] 1 sdk_utility_test");
#ifdef __SANITIZE_THREAD__
    GTEST_SKIP()
        << "The sanitizer blocks every signal in a handler, so the walk's own fault there ends the process";
#endif
    EXPECT_EXIT((enableHandler(), reinterpret_cast<void (*)()>(nowhere)()), KilledBySignal(SIGSEGV),
                "\\[bt] 1 Unknown \\[0x10]");
}

TEST_F(Crash, EndsTheProcessWhateverTheCallback) {
    const auto crashWith = [](Corvane::CrashCallback callback) {
        spdlog::set_default_logger(spdlog::stderr_logger_mt("crash"));
        Corvane::enableCrashHandler(std::move(callback));
        writeNowhere();
    };
    EXPECT_EXIT(crashWith(nullptr), testing::ExitedWithCode(1), "Crash detected. Report:\nTimestamp");
    EXPECT_EXIT(crashWith([](auto, auto) { writeNowhere(); }), KilledBySignal(SIGSEGV), "Crash detected");
}

TEST_F(Crash, NamesTheAccountWhileSignedIn) {
    const auto crashAfter = [this](void (*use)(Client&, const TestUser&)) {
        {
            TestCloud cloud;
            use(cloud.signIn(cloud.alice), cloud.alice);
        }
        enableHandler();
        writeNowhere();
    };
    EXPECT_DEATH(crashAfter([](Client& client, const TestUser& user) {
                     client.ok(&Corvane::checkPassword, user.password);
                 }),
                 ContainsRegex("\nAccount handle: [1-9]"));
    EXPECT_DEATH(crashAfter([](Client& client, const TestUser&) { client.ok(&Corvane::logout); }),
                 AllOf(HasSubstr("[bt]"), Not(HasSubstr("Account handle"))));
}

TEST(LogEvents, ReachTheService) {
    TestCloud cloud;
    cloud.service.setTime(1000);
    Client& client = cloud.newClient();
    client.ok(&Corvane::logEvent, 7);
    client.ok(&Corvane::logEventWithMessage, 0, "two\nlines");
    EXPECT_EQ(readFile(cloud.serviceFolder() / "log-events.txt"), "1000 7 \n1000 0 two lines\n");
}

TEST(ActionTypes, EachHasAProcessor) {
    TestEngine().run([](ApiManager& api) {
        ActionListener listener;
        ActionProcessorDirectory directory(api, listener);
        addAllActions(directory);
        for (int32_t number = 0; number < 113; ++number)
            EXPECT_TRUE(directory.find(ActionType{number})) << getActionTypeName(ActionType{number});
        EXPECT_FALSE(directory.find(ActionType{113}));
    });
}

} // namespace
} // namespace corvane::test
