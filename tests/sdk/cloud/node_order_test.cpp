#include "cloud/node_order.h"

#include "cloud_fixture.h"

namespace corvane::test {
namespace {

TEST(NodeOrder, ComparesNamesNaturally) {
    const std::tuple<std::string_view, std::string_view, int> cases[] = {
        {"file9", "file10", -1},
        {"img007", "img7", 0},
        {"ABC", "abc", 0},
        {"a  b", "a b", 0},
        {" a", "a", -1},
        {"a", "a1", -1},
        {"a", "a ", -1},
        {"a ", "a   ", 0},
        {"x1.05", "x1.5", -1},
        {"x1.5", "x1.50", 0},
        {"1.10", "1.9", -1},
        {"é", "A", -1},
        {"", "", 0},
        {"a7b", "a07c", -1},
        {"1.0", "1.01", -1},
        {"99999999999999999999999", "100000000000000000000000", -1},
    };
    for (const auto& [first, second, expected] : cases) {
        EXPECT_EQ(compareNatural(first, second), expected) << first << " | " << second;
        EXPECT_EQ(compareNatural(second, first), -expected) << second << " | " << first;
    }
}

TEST_F(CloudTest, ListsInEveryOrderFromTheCacheAndFromMemory) {
    addFile(drive, "file10", 30);
    addFile(drive, "File9", 20);
    add(NodeType::Folder, drive, "z", 40);
    addFile(drive, "é", 20);

    using enum SortOrder;
    const std::pair<SortOrder, std::string> cases[] = {
        {None, "file10 File9 z é"},
        {SortOrder{7}, "file10 File9 z é"},
        {Name, "z é File9 file10"},
        {Natural, "z é File9 file10"},
        {NaturalReversed, "z file10 File9 é"},
        {Alphabetical, "z file10 File9 é"},
        {AlphabeticalReversed, "z é File9 file10"},
        {CreationTime, "z File9 é file10"},
        {CreationTimeReversed, "z file10 é File9"},
        {ModificationTimeReversed, "z file10 é File9"},
        {Size, "z é File9 file10"},
        {SizeReversed, "z file10 File9 é"},
    };
    for (const auto& [order, expected] : cases) {
        restart();
        EXPECT_EQ(namesOf(children(drive, order)), expected) << toNumber(order);
        EXPECT_EQ(namesOf(children(drive, order)), expected) << toNumber(order);
    }
    EXPECT_EQ(namesOf(call<NodeListPtr>([&](auto done) { cloud.getFileChildren(drive, done); })),
              "file10 File9 é");
    EXPECT_EQ(namesOf(call<NodeListPtr>([&](auto done) { cloud.getNonFileChildren(drive, done); })), "z");
    EXPECT_EQ(namesOf(children(4242)), "null");
}

} // namespace
} // namespace corvane::test
