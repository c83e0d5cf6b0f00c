#include "support/command.h"
#include "support/temp_folder.h"
#include "support/test_cloud.h"

#include <gmock/gmock.h>

namespace corvane::test {
namespace {

using testing::MatchesRegex;

/// The real script and programs, on a handful of files. The script itself compares what comes back.
struct BenchTest : testing::Test {
    BenchTest() {
        folder.write("big/file.bin", noise(35 << 20)); // Its end is written past the system's cache.
        for (unsigned file = 0; file < 4; ++file)
            folder.write(fmt::format("small/d00{}/f{}.bin", file / 2, file), noise(4096, file + 2));
    }

    CommandResult run(const std::string& workload) const {
        return runCommand({"env", "CORVANE_BENCH_BUILD=" + buildFolder().string(), CORVANE_BENCH_SCRIPT,
                           folder.path(), workload});
    }

    static std::string linesOf(const std::vector<std::string>& workloads) {
        std::string pattern;
        for (const std::string& workload : workloads)
            pattern += "corvane " + workload + " [0-9]+\\.[0-9]+ [0-9]+\n";
        return pattern;
    }

    TempFolder folder;
};

TEST_F(BenchTest, MeasuresEveryWorkload) {
    const CommandResult result = run("*");
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.output,
                MatchesRegex(linesOf({"upload-big", "download-big", "upload-small", "download-small",
                                      "backup-unchanged-small", "load-100k", "load-400k", "resume-400k"})));
}

TEST_F(BenchTest, ReportsOnlyTheChosenWorkloadAndRefusesAnUnknownOne) {
    const CommandResult result = run("download-small");
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.output, MatchesRegex(linesOf({"download-small"})));
    EXPECT_NE(run("download-medium").status, 0);
}

} // namespace
} // namespace corvane::test
