#pragma once

#include "cloud/cloud_rows.h"
#include "corvane/types.h"

/// The nodes of one listing. A row is built only when it is asked for, so a folder of any size costs the GUI
/// thread little more than the page that is shown.
class ChildList {
public:
    static constexpr int anyTag = -1;

    /// Shows every node.
    static ChildList plain(const corvane::NodeList& nodes);

    /// Leaves out the program's own nodes, and shows only the newest of the files that share a name.
    static ChildList ofFolder(const corvane::NodeList& nodes);

    /// Shows those of `nodes` that pass the test, after what is there; never the program's own.
    void appendIf(const corvane::NodeList& nodes, const std::function<bool(const corvane::NodeData&)>& test);

    int count() const { return static_cast<int>(shown.size()); }

    /// An empty row outside the list.
    ChildType row(int index) const;
    const corvane::NodePtr& node(int index) const { return shown.at(index).node; }

    /// The indexes of the rows that have `tag` and whose name holds `search`, in whatever case.
    std::vector<int> matching(const QString& search, int tag) const;

    /// The handles of all the files of that name, the hidden older ones included.
    QStringList versionsOf(const QString& name) const;

private:
    struct Entry {
        corvane::NodePtr node;
        qsizetype idx;
    };

    std::vector<Entry> shown;
    corvane::NodeList files;
};
