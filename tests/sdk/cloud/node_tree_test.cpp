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
