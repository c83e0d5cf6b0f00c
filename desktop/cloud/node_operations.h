#pragma once

#include "shell/manager.h"

class CloudManager;

/// The operations that change the drive. Each stays with the SDK object that was active when it began.
class NodeOperations {
public:
    explicit NodeOperations(CloudManager& manager) : manager(manager) {}

    void createFolder(const QString& parentHandle, const QString& name);
    void rename(const QStringList& nodes, const QString& newName);
    void renameDevice(const QString& handle, const QString& newName);
    void copy(const QStringList& nodes, const QString& newParentHandle);
    void move(const QStringList& nodes, const QString& newParentHandle);
    void remove(const QStringList& nodes);
    void emptyBin();
    void setTag(const QString& handle, int tag);
    void verifyHash(const QString& hash, const QString& localPath);

private:
    void forget(const corvane::NodeData& deleted);
    void removeDrivesNestedIn(corvane::Handle drive);
    void listBin(const Action& foundRoot);
    void removeForGood(const corvane::NodeList& nodes);
    Completion refreshing();

    CloudManager& manager;
};
