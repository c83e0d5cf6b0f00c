#pragma once

#include "whole/dice.h"

#include <vector>

namespace corvane {
struct NodeMessageT;
}

namespace corvane::test {

/// Keeps responses and events well formed, but gives their nodes wrong types, parents, handles and keys.
/// Chance alone seldom hits those fields, and never with a handle that exists.
class NodeForger {
public:
    explicit NodeForger(Dice& dice) : dice(dice) {}

    /// Takes the body of an answer or a stream of events.
    std::string forge(const std::string& records);

    int forgeries = 0;

private:
    template <class Table>
    bool forgeAs(std::string& record);
    void forgeOneOf(const std::vector<NodeMessageT*>& nodes);
    void forgeField(NodeMessageT& node);

    Dice& dice;
    std::vector<std::uint64_t> handles{0}, filesystems{0}; ///< Those seen so far.
};

} // namespace corvane::test
