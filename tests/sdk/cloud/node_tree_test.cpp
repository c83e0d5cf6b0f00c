#include "cloud/node_tree.h"

#include "data/mutable_node_data.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

class NodeTreeTest : public testing::Test {
protected:
    /// Adds `count` nodes, with handles from `first` on.
    void add(Handle parent, Handle first, int count = 1) {
        for (Handle handle = first; handle < first + count; ++handle) {
            const auto node = std::make_shared<MutableNodeData>();
            node->setType(NodeType::Folder);
            node->setHandle(handle);
            node->setParentHandle(parent);
            node->setDepth(parent ? tree.find(parent)->getDepth() + 1 : 0);
            tree.put(node);
            tree.setSecret(handle, tree.isSecret(parent));
        }
        tree.setChildrenInRam(parent);
    }

    NodeTree tree{{.target = 20, .margin = 5}};
};

TEST_F(NodeTreeTest, PurgesWholeGroupsDeepestFirstOnceAboveTheMargin) {
    add(0, 1);
    add(1, 10, 3);
    add(10, 100, 7);
    add(11, 200, 7);
    add(200, 300, 7);
    tree.purge();
    EXPECT_EQ(tree.size(), 25);

    add(12, 400);
    tree.purge();
    EXPECT_EQ(tree.size(), 12);
    EXPECT_FALSE(tree.findChildren(200));
    EXPECT_FALSE(tree.findChildren(10));
    EXPECT_EQ(tree.findChildren(11)->size(), 7);
}

TEST_F(NodeTreeTest, KeepsTheOrderOfChildrenThroughMovesAndRemovals) {
    const auto childrenOf = [this](Handle parent) {
        std::vector<Handle> handles;
        for (const NodeListPtr children = tree.findChildren(parent); const NodePtr& child : *children)
            handles.push_back(child->getHandle());
        return handles;
    };
    add(0, 1, 2);
    add(1, 10, 5);
    add(10, 100, 2);
    add(100, 200, 2);
    add(1, 11);
    add(2, 10);
    tree.erase(13);
    EXPECT_EQ(childrenOf(1), (std::vector<Handle>{12, 14, 11}));
    EXPECT_EQ(tree.findSubtree(2).size(), 6);

    tree.erase(10);
    EXPECT_TRUE(childrenOf(2).empty());
    EXPECT_EQ(tree.size(), 5);
}

TEST_F(NodeTreeTest, GivesBackEveryColumnOfAPackedFile) {
    const auto row = std::make_shared<MutableNodeData>();
    row->setType(NodeType::File);
    row->setHandle(~Handle{0});
    row->setParentHandle(1);
    row->setName(std::string(127, 'n') + "é");
    row->setKey(Bytes{0, 128, 255});
    row->setSize(128);
    row->setModificationTime(-1);
    add(0, 1);
    tree.putRow(row);

    const MutableNodePtr copy = tree.find(row->getHandle());
    for (int column = 0; column < row->getColumnCount(); ++column) {
        EXPECT_EQ(copy->getInteger(column), row->getInteger(column)) << column;
        EXPECT_EQ(copy->getText(column), row->getText(column)) << column;
    }
    EXPECT_EQ(copy->getKey(), row->getKey());
    EXPECT_EQ(copy->getFullHash(), std::nullopt);
}

TEST_F(NodeTreeTest, KeepsRootsAndSecretsAndThenAllowsMore) {
    add(0, 1, 2);
    tree.setSecret(2, true);
    add(2, 100, 25);
    add(1, 10);
    add(10, 20);
    tree.purge();
    EXPECT_EQ(tree.size(), 27);
    EXPECT_EQ(tree.findChildren(2)->size(), 25);

    add(1, 10, 3);
    tree.purge();
    EXPECT_EQ(tree.size(), 30);
    add(1, 13);
    tree.purge();
    EXPECT_EQ(tree.size(), 27);
}

} // namespace
} // namespace corvane
