#include "cloud/node_order.h"

#include "corvane/node_data.h"

#include <algorithm>
#include <compare>

namespace corvane {
namespace {

using Order = std::strong_ordering;
using KeyComparison = Order (*)(const NodeData&, const NodeData&);

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

char foldCase(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

std::string_view withoutLeading(char character, std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(character), text.size()));
}

std::string_view withoutTrailing(char character, std::string_view text) {
    return text.substr(0, text.find_last_not_of(character) + 1);
}

std::string_view takeDigits(std::string_view& text) {
    const std::string_view digits(text.begin(), std::ranges::find_if_not(text, isDigit));
    text.remove_prefix(digits.size());
    return digits;
}

// Runs of digits are never parsed: they may be of any length.
Order compareIntegers(std::string_view first, std::string_view second) {
    first = withoutLeading('0', first);
    second = withoutLeading('0', second);
    return first.size() == second.size() ? first <=> second : first.size() <=> second.size();
}

Order compareFractions(std::string_view first, std::string_view second) {
    return withoutTrailing('0', first) <=> withoutTrailing('0', second);
}

Order naturalOrder(std::string_view first, std::string_view second) {
    char matched = 0;
    while (!first.empty() && !second.empty()) {
        if (isDigit(first.front()) && isDigit(second.front())) {
            const auto compare = matched == '.' ? compareFractions : compareIntegers;
            if (const auto order = compare(takeDigits(first), takeDigits(second)); std::is_neq(order))
                return order;
            matched = 0;
            continue;
        }
        // Signed, so that all that is not ASCII comes first.
        matched = foldCase(first.front());
        const auto order = static_cast<int8_t>(matched) <=> static_cast<int8_t>(foldCase(second.front()));
        if (std::is_neq(order))
            return order;
        first = matched == ' ' ? withoutLeading(' ', first) : first.substr(1);
        second = matched == ' ' ? withoutLeading(' ', second) : second.substr(1);
    }
    return first.size() <=> second.size();
}

Order byNaturalName(const NodeData& first, const NodeData& second) {
    return naturalOrder(first.getName(), second.getName());
}

Order byAlphabet(const NodeData& first, const NodeData& second) {
    const auto& a = first.getName();
    const auto& b = second.getName();
    return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<uint8_t>(foldCase(x)) <=> static_cast<uint8_t>(foldCase(y));
    });
}

Order byCreationTime(const NodeData& first, const NodeData& second) {
    return first.getCreationTime() <=> second.getCreationTime();
}

Order bySize(const NodeData& first, const NodeData& second) {
    return first.getSize() <=> second.getSize();
}

KeyComparison comparisonFor(SortOrder order) {
    using enum SortOrder;
    switch (order) {
    case Name:
    case NameReversed:
    case Natural:
    case NaturalReversed: return byNaturalName;
    case Alphabetical:
    case AlphabeticalReversed: return byAlphabet;
    case CreationTime:
    case CreationTimeReversed:
    case ModificationTime:
    case ModificationTimeReversed: return byCreationTime;
    case Size:
    case SizeReversed: return bySize;
    default: return nullptr;
    }
}

bool precedes(const NodeData& first, const NodeData& second, KeyComparison compare, bool reversed) {
    if (first.isFile() != second.isFile())
        return second.isFile();
    auto order = compare(first, second);
    if (std::is_eq(order))
        order = first.getHandle() <=> second.getHandle();
    return reversed ? std::is_gt(order) : std::is_lt(order);
}

bool isMoreCurrent(const NodeData& node, const NodeData& other) {
    return precedes(node, other, byCreationTime, true);
}

} // namespace

void sortNodes(NodeList& nodes, SortOrder order) {
    const auto compare = comparisonFor(order);
    if (!compare)
        return;
    const bool reversed = order < SortOrder::None;
    std::sort(nodes.begin(), nodes.end(), [=](const NodePtr& first, const NodePtr& second) {
        return precedes(*first, *second, compare, reversed);
    });
}

int compareNatural(std::string_view first, std::string_view second) {
    const auto order = naturalOrder(first, second);
    return int{std::is_gt(order)} - int{std::is_lt(order)};
}

NodesByName currentNodesByName(const NodeList& siblings) {
    NodesByName current(siblings.size());
    for (const auto& node : siblings) {
        auto& holder = current[node->getName()];
        if (!holder || isMoreCurrent(*node, *holder))
            holder = node;
    }
    return current;
}

NodePtr currentNodeNamed(std::string_view name, const NodeList& siblings) {
    NodePtr current;
    for (const auto& node : siblings) {
        if (node->getName() == name && (!current || isMoreCurrent(*node, *current)))
            current = node;
    }
    return name.empty() ? nullptr : current;
}

} // namespace corvane
