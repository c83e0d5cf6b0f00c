#include "corvane/deployment.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(Deployment, AFileOverridesOnlyWhatItNames) {
    const test::TempFolder folder;
    const auto deployment = Deployment::fromFile(folder.write(
        "deployment", "# local\n\napiUrl = https://localhost:1/api \r\npinnedKey=sha256//AA==\n"));
    ASSERT_TRUE(deployment);
    EXPECT_EQ(deployment->apiUrl, "https://localhost:1/api");
    EXPECT_EQ(deployment->pinnedKey, "sha256//AA==");
    EXPECT_EQ(deployment->organisationName, "Corvane");
}

// A misspelt pin must not quietly become no pin.
TEST(Deployment, RefusesAFileItCannotUnderstand) {
    const test::TempFolder folder;
    EXPECT_FALSE(Deployment::fromFile(folder / "missing"));
    EXPECT_FALSE(Deployment::fromFile(folder.write("unknown", "pinedKey = x\n")));
    EXPECT_FALSE(Deployment::fromFile(folder.write("no-value", "pinnedKey\n")));
}

} // namespace
} // namespace corvane
