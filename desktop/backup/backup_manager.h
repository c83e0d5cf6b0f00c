#pragma once

#include "backup/backup_rows.h"
#include "backup/smtp_client.h"
#include "corvane/node_type.h"
#include "login/login_rows.h"
#include "shell/manager.h"

#include <QTimer>

/// Defines backups and keeps them running on this computer; lists their runs, reports on each finished one,
/// and switches the computer off after those that ask for it.
///
/// Without a session the operations do nothing. None of them sets `loading`. Of two loads of one list that
/// overlap, the later fills it. Start dates are local, as "d/M/yyyy hh:mm" with or without seconds.
class BackupManager : public Manager, public corvane::EventListener, public corvane::ActionListener {
    Q_OBJECT

public:
    BackupManager();
    ~BackupManager() override;

signals:
    void reloadScheduledSnapshots();
    /// The snapshot list is ready.
    void printSnapshots();
    /// The snapshot list is out of date.
    void reloadSnapshots();
    void reloadDevices();
    void reloadShutdownTag();
    void showShutdownAlert();
    void reloadShutdownCount(int count);

public slots:
    // The rows of the lists; an empty one for an index outside.
    int getSnapshotsCount();
    SnapshotType getSnapshot(int idx);
    int getScheduledSnapshotsCount();
    SnapshotType getScheduledSnapshot(int idx);
    int getDevicesCount();
    DeviceType getDevice(int idx);
    void clear();

    // Shutdown after backups.
    void setShutdown(bool enable);
    bool getShutdown();
    void toggleShutdownBackup(QString handle);
    bool isShutdownBackup(QString handle);
    /// One second of the countdown.
    void onShutdown();
    void doShutdown();
    void cancelShutdown();

    // Loading the lists.
    void sortNextSnapshots();
    void sortLastSnapshots();
    void getNextSnapshots();
    void getNextSnapshotsForDevice(QString deviceId);
    void getNextSnapshotsForSchedule(QString cronExpr, int count, QString startDate);
    void getNextSnapshotsByDate(int day, int month, int year);
    void getLastSnapshots();
    void getLastSnapshotsForDevice(QString deviceId);
    void getDevices();

    // Definitions. Creating and unblocking go on to enable, and enabling goes on to authorise.
    void createBackup(QString name, QString startDate, QString cronExpr, QString path, int maxSnapshots,
                      bool immediately);
    void modifyBackup(QString backupId, QString name, QString startDate, QString cronExpr, QString path,
                      int maxSnapshots, bool immediately);
    void deleteBackup(QString backupId);
    void disableBackup(QString backupId);
    void enableBackup(QString backupId);
    void unblockBackup(QString backupId, QString path);
    void authorizeBackup(QString backupId);
    void runBackup(QString backupId);

    // Reports. `backupReport` has one "label: value" on each line.
    void downloadBackupReport(QString name, QString path, QString backupReport, QString username,
                              QString email, QStringList errorFiles = {});
    /// `content` and `footer` are markup. The files are deleted, unless the mail server fails.
    void sendMail(QString recipientEmail, QString subject, QString title, QString hello, QString content,
                  QString footer, QStringList files);

private:
    /// A list that the pages read, and the number of the load that may fill it.
    template <class Row>
    struct List {
        void clear() {
            rows.clear();
            ++load;
        }

        QList<Row> rows;
        unsigned load = 0;
    };

    struct DayListing;

    static constexpr int shutdownSeconds = 30;

    void onEvent(std::shared_ptr<corvane::EventData> event) override;
    void onActionFinish(Action action) override;

    /// The backup to work on. Nothing without a session, or after sending `invalidText`.
    std::optional<corvane::Handle> findBackup(const QString& backupId, const QString& invalidText);
    /// The schedule in six fields. Nothing after sending `invalidText` or another objection.
    std::optional<std::string> checkSchedule(QString cronExpr, const QString& invalidText);
    QString normalizeCronExpr(const QString& cronExpr);
    static qint64 parseStartDate(QString startDate);
    void enableResult(const Action& action);
    [[nodiscard]] corvane::ActionListener* announcing(const QString& outcome);
    [[nodiscard]] corvane::ActionListener* authorizing(const QString& outcome);
    void announce(const Action& action, const QString& outcome);
    void resumeBackups(const Action& backups);

    /// A listener for a step of the list's latest load, which goes no further once another has begun.
    template <class Row>
    [[nodiscard]] corvane::ActionListener* filling(List<Row>& list, Completion next);
    SnapshotType createSnapshot(int idx, const corvane::NodePtr& backup, qint64 time);
    void listNextSnapshots(const Action& action);
    void listLastSnapshots(const Action& action);
    void listSchedule(unsigned load, const Action& action);
    void listDevices(const Action& action);
    void askRunsOfDay(QDate day, const Action& backups);
    void addRunsOfDay(const std::shared_ptr<DayListing>& listing, SnapshotType backup, const Action& runs);
    void showNextSnapshots(QList<SnapshotType> rows);

    static bool leftSnapshot(const Action& run);
    void reportRun(const Action& run);
    void mailReport(const corvane::NodeData& snapshot, const QStringList& errorFiles);
    std::optional<QString> writeReport(const QString& name, const QString& folder, const QString& text,
                                       const QString& userName, const QString& email,
                                       const QStringList& errorFiles);
    void onNoticeCredentials(const SmtpClient::Mail& mail, const Action& action);
    void finishMail(const SmtpClient::Mail& mail, SmtpClient::Result result);

    void checkShutdown(const Action& transfer);
    void onTransfersForShutdown(const Action& action);

    const SdkPtr sdk = getSdk();
    List<SnapshotType> snapshots;
    List<SnapshotType> scheduledSnapshots;
    List<DeviceType> devices;
    SmtpClient smtp;
    bool shutdownPending = false;
    QTimer shutdownTimer;
    int shutdownCount = shutdownSeconds;
};
