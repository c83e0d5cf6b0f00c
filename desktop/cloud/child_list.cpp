#include "cloud/child_list.h"

#include "cloud/node_rows.h"
#include "shell/sdk_calls.h"

#include <unordered_map>

using corvane::NodeData;
using corvane::NodeList;

namespace {

// The handle settles a tie as it does in the SDK, so the version shown does not depend on the sort order.
bool isNewer(const NodeData& file, const NodeData& other) {
    return std::pair(file.getCreationTime(), file.getHandle()) >
           std::pair(other.getCreationTime(), other.getHandle());
}

QString composed(const QString& text) {
    return text.normalized(QString::NormalizationForm_C);
}

} // namespace

ChildList ChildList::plain(const NodeList& nodes) {
    ChildList list;
    for (const auto& node : nodes) {
        list.shown.push_back({node, list.count()});
        if (node->isFile())
            list.files.push_back(node);
    }
    return list;
}

ChildList ChildList::ofFolder(const NodeList& nodes) {
    ChildList list;
    std::unordered_map<std::string_view, const NodeData*> newest(nodes.size());
    for (const auto& node : nodes) {
        if (!node->isFile() || isInternal(*node))
            continue;
        list.files.push_back(node);
        if (auto& holder = newest[node->getName()]; !holder || isNewer(*node, *holder))
            holder = node.get();
    }
    list.appendIf(nodes,
                  [&](const NodeData& node) { return !node.isFile() || newest[node.getName()] == &node; });
    return list;
}

void ChildList::appendIf(const NodeList& nodes, const std::function<bool(const NodeData&)>& test) {
    for (qsizetype idx = 0; idx < std::ssize(nodes); ++idx) {
        if (!isInternal(*nodes[idx]) && test(*nodes[idx]))
            shown.push_back({nodes[idx], idx});
    }
}

ChildType ChildList::row(int index) const {
    return index >= 0 && index < count() ? toRow(*shown[index].node, shown[index].idx) : ChildType();
}

std::vector<int> ChildList::matching(const QString& search, int tag) const {
    const QString wanted = composed(search);
    std::vector<int> indexes;
    for (int index = 0; index < count(); ++index) {
        const NodeData& node = *shown[index].node;
        if (tag != anyTag && tag != toNumber(node.getTag()))
            continue;
        if (wanted.isEmpty() || composed(toQString(node.getName())).contains(wanted, Qt::CaseInsensitive))
            indexes.push_back(index);
    }
    return indexes;
}

QStringList ChildList::versionsOf(const QString& name) const {
    const std::string wanted = name.toStdString();
    QStringList handles;
    for (const auto& file : files) {
        if (file->getName() == wanted)
            handles << toDecimal(file->getHandle());
    }
    return handles;
}
