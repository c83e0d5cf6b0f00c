#pragma once

#include "shell/manager.h"

class CloudManager;

/// Uploads and downloads that the user asks for, one entry after the other and without the loading cover.
/// The first failure is shown and ends the list.
class NodeTransfers {
public:
    /// Hears of each entry that has been uploaded. A folder may come without a node.
    using Uploaded = std::function<void(const QString& localPath, const corvane::NodePtr& node)>;

    explicit NodeTransfers(CloudManager& manager) : manager(manager) {}

    /// Paths may be "file:" URLs.
    void upload(corvane::Corvane* sdk, QStringList paths, corvane::Handle parent, Uploaded uploaded = {});
    void download(const QStringList& nodes, const QString& folder);

    /// Deletes for good the versions of a file that has just been uploaded which `surplusVersions` names.
    void cleanVersions(corvane::Corvane* sdk, const corvane::NodePtr& uploaded);

private:
    CloudManager& manager;
};

/// Of the versions of one file, oldest first: each that was replaced within a minute, and then the oldest
/// until the rest fit in 1 GiB. Never the newest, nor `uploaded`.
corvane::NodeList surplusVersions(const corvane::NodeList& versions, corvane::Handle uploaded);
