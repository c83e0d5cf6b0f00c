#include "crypto/node_attributes.h"

#include "data/mutable_node_data.h"
#include "protocol/node_attributes.h"
#include "support/bytes.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

MutableNodeData nodeOf(NodeType type) {
    MutableNodeData node;
    node.setType(type);
    return node;
}

/// A node with a value in every field that attributes can carry.
MutableNodeData fullNodeOf(NodeType type) {
    MutableNodeData node = nodeOf(type);
    node.setName("name");
    node.setModificationTime(-1);
    node.setSparseHash(Bytes{1});
    node.setFullHash(Bytes{2});
    node.setTag(NodeTag::General);
    node.setSynced(true);
    node.setStartTime(3);
    node.setFinishTime(4);
    node.setCronExpression("cron");
    node.setLocalPath("path");
    node.setMaxSnapshots(500);
    node.setStatus(2);
    node.setFolderCount(6);
    node.setFileCount(7);
    node.setTransferErrorCount(8);
    node.setSize(1ULL << 40);
    node.setInboxMessage("inbox");
    node.setInboxKey(Bytes{9});
    node.setContactInfo("contact");
    node.setRecordTarget("target");
    node.setRecordMessage("record");
    node.setPublicHandle(Bytes{10});
    return node;
}

MutableNodeData received(NodeType type) {
    MutableNodeData node = nodeOf(type);
    EXPECT_TRUE(readNodeAttributes(writeNodeAttributes(fullNodeOf(type)), node));
    return node;
}

TEST(NodeAttributes, EachTypeWritesItsTableAndTheCommonFields) {
    using enum NodeType;
    const std::map<NodeType, int> tables{{File, 1},         {Folder, 2}, {Backup, 4},  {Snapshot, 5},
                                         {Inbox, 6},        {Record, 7}, {Contact, 8}, {Outbox, 9},
                                         {SharedDrive, 10}, {Device, 0}, {Secret, 0},  {CloudRoot, 0}};
    for (const auto& [type, table] : tables) {
        const Bytes buffer = writeNodeAttributes(fullNodeOf(type));
        EXPECT_EQ(toNumber(flatbuffers::GetRoot<NodeAttributes>(buffer.data())->extended_type()), table);
        const MutableNodeData node = received(type);
        EXPECT_EQ(
            std::tuple(node.getName(), node.getModificationTime(), node.getSparseHash(), node.getFullHash()),
            std::tuple("name", -1, Bytes{1}, Bytes{2}));
    }
}

TEST(NodeAttributes, CarryTheFieldsOfEachType) {
    EXPECT_EQ(received(NodeType::File).getTag(), NodeTag::General);
    EXPECT_FALSE(received(NodeType::File).isSynced());
    EXPECT_EQ(received(NodeType::Folder).getTag(), NodeTag::General);
    EXPECT_TRUE(received(NodeType::Folder).isSynced());
    EXPECT_EQ(received(NodeType::Inbox).getInboxMessage(), "inbox");
    EXPECT_FALSE(received(NodeType::Inbox).getInboxKey());
    EXPECT_EQ(received(NodeType::Outbox).getInboxKey(), Bytes{9});
    EXPECT_TRUE(received(NodeType::SharedDrive).isArchived());

    const MutableNodeData backup = received(NodeType::Backup), snapshot = received(NodeType::Snapshot);
    for (const NodeData* node : {&backup, &snapshot}) {
        EXPECT_EQ(std::tuple(node->getStartTime(), node->getCronExpression(), node->getLocalPath(),
                             node->getStatus()),
                  std::tuple(3, "cron", "path", 2U));
    }
    EXPECT_EQ(backup.getMaxSnapshots(), 500);
    EXPECT_EQ(std::tuple(snapshot.getFinishTime(), snapshot.getFolderCount(), snapshot.getFileCount(),
                         snapshot.getTransferErrorCount(), snapshot.getSize()),
              std::tuple(4, 6U, 7U, 8U, 1ULL << 40));

    const MutableNodeData record = received(NodeType::Record);
    EXPECT_EQ(std::tuple(record.getContactInfo(), record.getRecordTarget(), record.getRecordMessage(),
                         record.getPublicHandle(), record.getInboxKey()),
              std::tuple("contact", "target", "record", Bytes{10}, Bytes{9}));
}

TEST(NodeAttributes, AbsentTextsAndTimesAreKeptButCountsAreCleared) {
    MutableNodeData node = fullNodeOf(NodeType::Snapshot);
    const MutableNodeData blank = nodeOf(NodeType::Snapshot);
    ASSERT_TRUE(readNodeAttributes(writeNodeAttributes(blank), node));
    EXPECT_EQ(node.getName(), blank.getName());
    EXPECT_EQ(
        std::tuple(node.getModificationTime(), node.getFullHash(), node.getStartTime(), node.getLocalPath()),
        std::tuple(-1, Bytes{2}, 3, "path"));
    EXPECT_EQ(std::tuple(node.getStatus(), node.getFileCount(), node.getSize()), std::tuple(0U, 0U, 0U));
}

TEST(NodeAttributes, WhatOthersWroteCannotHarmTheNode) {
    MutableNodeData node = fullNodeOf(NodeType::File);
    Bytes cut = writeNodeAttributes(nodeOf(NodeType::File));
    cut.resize(cut.size() - 8);
    for (const Bytes& buffer : {Bytes(), bytesOf("these are no attributes"), cut})
        EXPECT_FALSE(readNodeAttributes(buffer, node));

    // Valid, though it has no name and lacks the table that it announces.
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(CreateNodeAttributes(builder, 0, 0, 0, 0, ExtendedAttributes::FileAttributes));
    EXPECT_TRUE(readNodeAttributes(
        Bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()), node));
    EXPECT_EQ(node.getName(), "name");
    EXPECT_EQ(node.getTag(), NodeTag::General);
}

} // namespace
} // namespace corvane::test
