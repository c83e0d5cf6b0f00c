#include "cloud/tree_walks.h"

#include "cloud/node_order.h"
#include "data/mutable_node_data.h"

#include <queue>
#include <unordered_set>

namespace corvane::walk {
namespace {

// A walk names the node it needs with `next`, or gives 0 when it is over; it `take`s the answer, and is told
// to `finish` at the end. Rows can form circles, since the service decides on parents, so no walk may trust
// them to lead anywhere.

struct AskForNode {
    using Answer = MutableNodePtr;
    static constexpr auto peek = &NodeFinder::peekNode;
    static constexpr auto find = &NodeFinder::findNode;
};

struct AskForChildren {
    using Answer = NodeListPtr;
    static constexpr auto peek = &NodeFinder::peekChildren;
    static constexpr auto find = &NodeFinder::findChildren;
};

template <class Walk>
void resume(NodeFinder& finder, std::shared_ptr<Walk> walk) {
    using Question = typename Walk::Question;
    while (const Handle handle = walk->next()) {
        auto answer = (finder.*Question::peek)(handle);
        if (!answer) {
            return (finder.*Question::find)(handle, [&finder, walk](typename Question::Answer found) {
                walk->take(std::move(found));
                resume(finder, walk);
            });
        }
        walk->take(std::move(answer));
    }
    walk->finish();
}

template <class Walk>
void start(NodeFinder& finder, Walk walk) {
    resume(finder, std::make_shared<Walk>(std::move(walk)));
}

struct Ancestors {
    using Question = AskForNode;

    Handle wanted;
    Handle last;
    std::function<void(NodeList)> done;
    NodeList chain;
    std::unordered_set<Handle> seen;

    Handle next() { return seen.insert(wanted).second ? wanted : 0; }

    void take(NodePtr node) {
        wanted = !node || node->isRoot() || wanted == last ? 0 : node->getParentHandle();
        if (node)
            chain.push_back(std::move(node));
    }

    void finish() { done(std::move(chain)); }
};

struct Descendants {
    using Question = AskForChildren;

    Handle top;
    NodeListPtr nodes;
    NodeFinder::ListCallback done;
    std::vector<Handle> unvisited{top};

    Handle next() const { return nodes && !unvisited.empty() ? unvisited.back() : 0; }

    void take(const NodeListPtr& children) {
        unvisited.pop_back();
        if (!children)
            return nodes.reset();
        for (const auto& child : *children) {
            if (child->isNotFile() && child->getHandle() != top) {
                nodes->push_back(child);
                unvisited.push_back(child->getHandle());
            }
        }
        const auto current = currentNodesByName(*children);
        for (const auto& child : *children) {
            if (child->isFile() && current.at(child->getName()) == child)
                nodes->push_back(child);
        }
    }

    void finish() { done(std::move(nodes)); }
};

struct Level {
    using Question = AskForChildren;

    std::queue<std::pair<Handle, int>> unvisited; ///< Each with the number of levels to go below it.
    NodeFinder::ListCallback done;
    NodeListPtr nodes;

    Handle next() const { return unvisited.empty() ? 0 : unvisited.front().first; }

    void take(const NodeListPtr& children) {
        const int levelsLeft = unvisited.front().second - 1;
        unvisited.pop();
        if (!children)
            return;
        nodes = listOrEmpty(std::move(nodes));
        for (const auto& child : *children) {
            if (levelsLeft == 0)
                nodes->push_back(child);
            else
                unvisited.emplace(child->getHandle(), levelsLeft);
        }
    }

    void finish() { done(std::move(nodes)); }
};

struct Path {
    using Question = AskForChildren;

    NodePtr reached;
    std::string rest;
    std::function<void(NodePtr, std::string)> done;
    bool stuck = false;

    Handle next() const { return reached && !stuck && !rest.empty() ? reached->getHandle() : 0; }

    void take(const NodeListPtr& children) {
        const auto name = std::string_view(rest).substr(0, rest.find('/'));
        auto child = children ? currentNodeNamed(name, *children) : nullptr;
        stuck = !child;
        if (child) {
            reached = std::move(child);
            rest.erase(0, name.size() + 1);
        }
    }

    void finish() { done(std::move(reached), std::move(rest)); }
};

} // namespace

void ancestors(NodeFinder& finder, Handle node, Handle last, std::function<void(NodeList)> done) {
    start(finder, Ancestors{.wanted = node, .last = last, .done = std::move(done)});
}

void descendants(NodeFinder& finder, Handle top, NodeListPtr nodes, NodeFinder::ListCallback done) {
    start(finder, Descendants{.top = top, .nodes = listOrEmpty(std::move(nodes)), .done = std::move(done)});
}

void level(NodeFinder& finder, Handle top, int depth, NodeFinder::ListCallback done) {
    Level walk{.done = std::move(done)};
    walk.unvisited.emplace(top, depth);
    start(finder, std::move(walk));
}

void path(NodeFinder& finder, Handle from, std::string names,
          std::function<void(NodePtr, std::string)> done) {
    finder.findNode(from, [&finder, names = std::move(names), done = std::move(done)](NodePtr node) {
        start(finder, Path{.reached = std::move(node), .rest = names, .done = done});
    });
}

} // namespace corvane::walk
