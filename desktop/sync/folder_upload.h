#pragma once

#include "shell/sdk_calls.h"

#include <QObject>

class CloudManager;

namespace corvane {
class Corvane;
}

/// Uploads a synchronised folder as a whole, for the first time or in place of its cloud copy, and registers
/// it.
///
/// A replacement goes up under a hidden name while the old copy stays as it is, so the program may be killed
/// at any moment. Only a replacement that lacks nothing takes over the name, and only then is the old copy
/// deleted.
class FolderUpload : public QObject {
    Q_OBJECT

public:
    /// Deletes itself when it is done.
    FolderUpload(CloudManager& manager, QString path);

    /// 0 stands for the root of the drive.
    void start(corvane::Handle parent);

    /// The folder is no longer synchronised: nothing will be registered or replaced.
    void abandon() { abandoned = true; }

signals:
    /// `complete` if the registered cloud folder is new and lacks nothing.
    void finished(bool complete);

private:
    void findOldCopy(corvane::Handle folder);
    void takeOldCopy(const Action& found);
    void uploadFirst();
    void takeFirst(const Action& uploaded);

    void clearWay(const Action& listed);
    void uploadReplacement();
    void takeReplacement(const Action& uploaded);
    void setOldAside();
    void takeOverName();
    void deleteOldCopy();
    void rollBack();
    void dropReplacement();

    void showFailure(const Action& action);
    void registerCopy();
    void finish(bool complete);

    /// A failure is shown and rolls back what has been done.
    [[nodiscard]] corvane::ActionListener* then(void (FolderUpload::*next)());
    [[nodiscard]] corvane::ActionListener* then(Completion next);

    CloudManager& manager;
    corvane::Corvane& sdk;
    const QString path;
    const std::string name;
    corvane::Handle parent = 0;
    corvane::NodePtr oldCopy;
    corvane::Handle newCopy = 0;
    bool isOldAside = false;
    bool abandoned = false;
};
