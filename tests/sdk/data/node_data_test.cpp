#include "data/mutable_node_data.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

MutableNodeData nodeOf(NodeType type) {
    MutableNodeData node;
    node.setType(type);
    return node;
}

TEST(NodeData, UnnamedNodesAreCalledAfterTheirType) {
    EXPECT_EQ(MutableNodeData().getName(), "Invalid name");
    EXPECT_EQ(nodeOf(NodeType::RubbishRoot).getName(), "Recycle Bin");
    EXPECT_EQ(nodeOf(NodeType::Inbox).getName(), "Invalid name");

    auto file = nodeOf(NodeType::File);
    EXPECT_EQ(file.getSubject(), "Unknown file name");
    file.setName("");
    EXPECT_EQ(file.getName(), "");
}

TEST(NodeData, RootsDependOnTypeAndParent) {
    struct Case {
        NodeType type;
        bool withoutParent;
        bool withParent;
    };
    for (const auto& [type, withoutParent, withParent] : {Case{NodeType::Unset, false, false},
                                                          {NodeType::CloudRoot, true, true},
                                                          {NodeType::SharedDrive, true, true},
                                                          {NodeType::File, false, false},
                                                          {NodeType::Folder, true, false},
                                                          {NodeType::Record, true, false},
                                                          {NodeType::Share, true, false},
                                                          {NodeType::Inbox, false, false}}) {
        auto node = nodeOf(type);
        EXPECT_EQ(node.isRoot(), withoutParent) << toNumber(type);
        node.setParentHandle(1);
        EXPECT_EQ(node.isRoot(), withParent) << toNumber(type);
    }
}

TEST(NodeData, MetadataLookupsTakeTheFirstWholeEntryOfAKind) {
    MutableNodeData node;
    node.setMetadata(Bytes{1, 7, 1, 2, 3, 4, 5, 6, 7, 0x88, 1, 9, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2});

    EXPECT_EQ(node.getMetadataCount(), 2);
    EXPECT_EQ(node.getMetadataHandle(1), 0x8807060504030201);
    EXPECT_EQ(node.getMetadataFlag(1), 7);
    EXPECT_FALSE(node.hasMetadata(2));
    EXPECT_EQ(node.getMetadataHandle(2), 0);

    EXPECT_EQ(node.getMetadataAccessBase64(), "");
    node.setCrypto(2);
    node.setKey(Bytes{0xFF, 0xFF});
    EXPECT_EQ(node.getMetadataAccessBase64(), "AgEHAQIDBAUGB4gBCQAAAAAAAAAAAv__");

    node.setMetadata(Bytes(256 * NodeData::metadataEntrySize));
    EXPECT_EQ(node.getMetadataCount(), 255);
}

TEST(NodeData, StatusDependsOnTheType) {
    auto backup = nodeOf(NodeType::Backup);
    for (const auto& [status, enabled, pending] :
         {std::tuple{1, false, false}, {2, true, true}, {3, false, false}, {0, true, false}}) {
        backup.setStatus(status);
        EXPECT_EQ(backup.isEnabled(), enabled) << status;
        EXPECT_EQ(backup.isPending(), pending) << status;
    }

    auto record = nodeOf(NodeType::Record);
    record.setExtraNumber(1);
    record.setStatus(0);
    EXPECT_EQ(record.getRecordStatus(), RecordStatus::Read);
}

TEST(NodeData, LinksNeedTheirTypeAndTheirParts) {
    constexpr auto web = "https://example.com";
    auto outbox = nodeOf(NodeType::Outbox);
    EXPECT_EQ(outbox.getOutboxInboxLink(web), std::nullopt);
    outbox.setExtraData(Bytes{1, 2, 3});
    EXPECT_EQ(outbox.getOutboxInboxLink(web), "https://example.com/inbox/AQID");
    outbox.setInboxKey(Bytes{0xFF});
    EXPECT_EQ(outbox.getOutboxInboxLink(web), "https://example.com/inbox/AQID#_w");

    MutableNodeData record(outbox);
    record.setType(NodeType::Record);
    record.setPublicHandle(Bytes{4, 5, 6});
    EXPECT_EQ(record.getRecordLink(web), std::nullopt);
    record.setKey(Bytes{0});
    EXPECT_EQ(record.getRecordLink(web), "https://example.com/record/AQID#AA");
    EXPECT_EQ(record.getInboxLink(web), std::nullopt);

    record.setExternal(true);
    EXPECT_EQ(record.getRecordLink(web), std::nullopt);
    EXPECT_EQ(record.getInboxLink(web), "https://example.com/inbox/BAUG#_w");
}

TEST(NodeData, ACopySharesNothingAndHasNoPlaceInTheTree) {
    auto original = nodeOf(NodeType::Snapshot);
    original.setLocalPath("/before");
    original.setDepth(3);

    const MutableNodeData copy(original);
    original.setLocalPath("/after");

    EXPECT_EQ(copy.getLocalPath(), "/before");
    EXPECT_EQ(copy.getDepth(), NodeData::unknownDepth);
}

} // namespace
} // namespace corvane
