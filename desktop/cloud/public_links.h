#pragma once

#include "shell/manager.h"

class CloudManager;

/// Makes links to nodes and meetings, and downloads or opens the links of others. One link is open at a time,
/// on the link's SDK object.
class PublicLinks {
public:
    explicit PublicLinks(CloudManager& manager) : manager(manager) {}

    void createForNode(const QString& handle);
    void createForMeeting(const QString& driveHandle);
    void download(const QString& link, const QString& folder);

    /// Starts a session on a folder's or a drive's link, and shows its top. A refused link changes nothing.
    void login(const QString& link);

    /// Shows the top of the open link again.
    void reopen();

    /// Empty while none is open.
    const QString& getOpenLink() const { return openLink; }
    void close();

private:
    void loadNodes(const QString& link);
    void findTop();
    void showTop(const Action& foundRoot);

    CloudManager& manager;
    QString openLink;
};
