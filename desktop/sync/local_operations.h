#pragma once

#include <QThreadPool>

#include <atomic>

class CloudManager;

/// Changes to the local disk, carried out in order on a thread of their own. None overwrites anything. A
/// failure is reported at once; success once nothing more is waiting, and only if nothing failed.
class LocalOperations : public QObject {
    Q_OBJECT

public:
    explicit LocalOperations(CloudManager& manager);
    ~LocalOperations() override;

    void createFolder(const QString& parent, const QString& name);

    /// Only the types of files and folders are acted on.
    void rename(const QString& path, const QString& newName, int type);
    void move(const QString& path, const QString& target, int type);
    void copy(const QString& path, const QString& target, int type);
    void remove(const QString& path, int type);

private:
    /// Gives the text of its failure, or an empty one.
    using Work = std::function<QString()>;

    void run(int type, const QString& successText, Work work);
    void conclude(const QString& failure);

    CloudManager& manager;
    std::atomic<bool> stopping = false;
    QThreadPool worker;
    int waiting = 0;
    bool hasFailed = false;
    QStringList successTexts;
};
