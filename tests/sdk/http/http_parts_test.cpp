#include "http/http_module.h"
#include "http/mask.h"

#include <gmock/gmock.h>

namespace corvane::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(SpeedMeter, CountsWhatIsInsideItsWindow) {
    const SpeedMeter::Clock::time_point start(1h);
    SpeedMeter meter(1);
    meter.addBytes(1000, start);
    meter.addBytes(20, start + 500ms);
    meter.addBytes(3, start + 550ms);
    EXPECT_EQ(meter.getSpeed(start + 999ms), 1023);
    EXPECT_EQ(meter.getSpeed(start + 1s), 23);
    EXPECT_EQ(meter.getSpeed(start + 1500ms), 0);

    SpeedMeter slow(2);
    slow.addBytes(1000, start);
    EXPECT_EQ(slow.getSpeed(start + 1900ms), 500);
}

TEST(HttpRequestBuffer, OutgrowsItsAnnouncedLengthAndHandsOverWhatIsUnread) {
    HttpRequestBuffer buffer;
    buffer.setCapacity(2);
    ASSERT_TRUE(buffer.write(std::vector<std::uint8_t>{1, 2, 3}));
    ASSERT_TRUE(buffer.write(std::vector<std::uint8_t>{4, 5}));
    buffer.setCapacity(std::numeric_limits<std::size_t>::max());

    EXPECT_THAT(buffer.read(3), ElementsAre(1, 2, 3));
    buffer.unread(1);
    EXPECT_THAT(buffer.take(), ElementsAre(3, 4, 5));
    EXPECT_TRUE(buffer.read().empty());
}

TEST(BackOff, DoublesWithJitterUpToAMinute) {
    using testing::AllOf, testing::Ge, testing::Le;
    for (int draw = 0; draw < 100; ++draw) {
        EXPECT_THAT(backOffDelay(1).count(), AllOf(Ge(128), Le(160)));
        EXPECT_THAT(backOffDelay(9).count(), AllOf(Ge(32768), Le(40960)));
    }
    EXPECT_EQ(backOffDelay(10), 60s);
    EXPECT_EQ(backOffDelay(1000), 60s);
    EXPECT_EQ(backOffDelay(5, 7ms), 7ms);
    EXPECT_EQ(backOffDelay(1, 90s), 60s);
}

TEST(Mask, LeavesOnlyTheServerOfAUrl) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://host:1/api?s=secret&a=b", "https://host:1/***"},
        {"https://host?s=secret", "https://host/***"},
        {"https://host/?s=a@secret", "https://***"},
        {"http://user:secret@proxy:8", "http://proxy:8"},
        {"http://user:sec/ret@proxy", "http://***"},
        {"user:secret@proxy", "proxy"},
    };
    for (const auto& [url, masked] : cases)
        EXPECT_EQ(maskUrl(url), masked);
    EXPECT_EQ(maskCommentary("h2h3 [:path: /secret]"), "h2h3 [***");
}

} // namespace
} // namespace corvane::test
