#pragma once

#include "shell/manager.h"

class CloudManager;

/// Opens and closes secret spaces. Which are open is the SDK's state; no password is kept here.
class SecretSpaces {
public:
    explicit SecretSpaces(CloudManager& manager) : manager(manager) {}

    void showOpen();

    /// Each of these leaves the space open, and shows the open ones.
    void create(const QString& name, const QString& password);
    void open(const QString& name, const QString& password);
    void recover(const QString& recoveryKey, const QString& newName, const QString& newPassword);

    void close(const QStringList& handles);
    void closeAll();

private:
    corvane::ActionListener* thenShowOpen();

    CloudManager& manager;
};
