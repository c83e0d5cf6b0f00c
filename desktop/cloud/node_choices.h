#pragma once

#include "cloud/child_list.h"
#include "shell/manager.h"

class CloudManager;

/// What the node selector offers: the destinations of a copy, a move or a nesting, and the versions of a
/// file. Of overlapping requests the last one wins.
class NodeChoices {
public:
    explicit NodeChoices(CloudManager& manager) : manager(manager) {}

    /// Besides a folder's handle: "0" is the cloud drive, and "-3" the list of shared drives.
    void listTargets(const QString& handle, bool isNest);
    void listVersions(corvane::Handle folder, const QString& name);
    void clear();

    const ChildType& getSelectedTarget() const { return selectedTarget; }
    ChildType getTarget(int index) const;
    int getTargetsCount() const { return targets.count(); }
    const ChildList& getVersions() const { return versions; }

private:
    void listInside(const corvane::NodePtr& node, bool isNest);
    void listDrivesNestedIn(corvane::Handle parent);
    void offer(const corvane::NodeList& nodes, const std::function<bool(const corvane::NodeData&)>& test);
    corvane::ActionListener* ifLatest(Completion next);

    CloudManager& manager;
    ChildType selectedTarget;
    ChildList targets;
    ChildList versions;
    int latestRequest = 0;
};
