#pragma once

#include "shell/manager.h"

class CloudManager;

/// Lists, creates, archives and nests shared drives.
class SharedDrives {
public:
    explicit SharedDrives(CloudManager& manager) : manager(manager) {}

    /// Shows the top-level drives of one of `Utils::SharedDriveTypes`, or all for any other number.
    void show(int kind);

    /// The parent "0" is the top level.
    void create(const QString& parentHandle, const QString& name);

    /// Each drive leaves the one that it is nested in, and takes along those that are nested in it.
    void setArchived(const QStringList& handles, bool archived);

    /// The page goes on to the drives of `kind`, unless it shows a folder.
    void nest(const QStringList& handles, const QString& parentHandle, int kind);
    void unnest(const QStringList& handles, int kind);

private:
    void changeArchived(const QStringList& handles, bool archived, const Action& listed);
    Completion thenShow(int kind);

    CloudManager& manager;
};
