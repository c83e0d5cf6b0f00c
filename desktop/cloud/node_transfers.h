#pragma once

#include "shell/manager.h"

class CloudManager;

/// Uploads and downloads that the user asks for, one entry after the other and without the loading cover.
/// The first failure is shown and ends the list.
class NodeTransfers {
public:
    explicit NodeTransfers(CloudManager& manager) : manager(manager) {}

    /// Paths may be "file:" URLs.
    void upload(corvane::Corvane* sdk, QStringList paths, corvane::Handle parent);
    void download(const QStringList& nodes, const QString& folder);

    /// Deletes for good the versions of a file which `surplusVersions` names.
    void cleanVersions(corvane::Corvane* sdk, corvane::Handle parent, const std::string& name,
                       corvane::Handle uploaded = 0);

private:
    CloudManager& manager;
};

/// The path of a "file:" URL; anything else unchanged.
QString toLocalPath(const QString& pathOrUrl);

/// Of the versions of one file, oldest first: each that was replaced within a minute, and then the oldest
/// until the rest fit in 1 GiB. Never the newest, nor `uploaded`, which is the newest of its second.
corvane::NodeList surplusVersions(corvane::NodeList versions, corvane::Handle uploaded);
