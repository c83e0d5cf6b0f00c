#pragma once

#include "shell/sdk_calls.h"

#include <QObject>
#include <QVariant>

class Settings;
struct PdfReport;

namespace corvane {
class Corvane;
struct Deployment;
} // namespace corvane

/// The base of the managers that the pages call: the shared SDK objects and settings, the busy flag, the way
/// to the message banner, and the small desktop services. All of it runs on the GUI thread.
class Manager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loading READ isLoading WRITE setLoading NOTIFY loadingChanged)

public:
    using SdkPtr = std::shared_ptr<corvane::Corvane>;

    explicit Manager(QObject* parent = nullptr);

    static SdkPtr getSdk();
    static SdkPtr getLinkSdk();
    static SdkPtr getOutboxSdk();
    static const corvane::Deployment& getDeployment();

    static Settings& settings();
    static QVariant getSetting(const QString& key);
    static void setSetting(const QString& key, const QVariant& value);

    /// Whether a session and a device are stored.
    static bool hasSession();

    /// While true, the window is covered. Whoever sets it clears it on every path.
    bool isLoading() const { return loading; }
    void setLoading(bool busy);

    /// Logs the failure, and sends the user's text for it if there is one.
    void showActionError(const Action& action);

    /// A listener for one call of the facade that hears every outcome.
    [[nodiscard]] corvane::ActionListener* onFinish(Completion completion) const;

    /// A listener for a step of a chain: a failure clears `loading`, is shown, and ends the chain.
    [[nodiscard]] corvane::ActionListener* onSuccess(Completion next);

    static void showTrayMessage(const QString& title, const QString& message);

    /// The path of an existing folder with a closing separator; any other path unchanged.
    static QString toFolderPath(const QString& path);

    static QString formatSize(quint64 bytes);

    /// Such as "1 day(s), 2 hour(s)": the first `maxParts` parts, or all for 0.
    static QString formatDuration(quint64 seconds, int maxParts = 0);

    /// In local time.
    static QString formatEpochSeconds(qint64 seconds, const QString& format = "dd/MM/yyyy hh:mm:ss");

    /// Writes `folder`/`fileName`.pdf, for its owner alone, and tells the user how that went. Returns the
    /// file's path, in which separators of `fileName` are replaced, or nothing after a failure.
    std::optional<QString> writePdfReport(const QString& fileName, const QString& folder,
                                          const PdfReport& report);

    /// The body of a report mail. `title` and `greeting` are plain text; `textHtml` and `footerHtml` are
    /// markup.
    static QString buildMailHtml(const QString& title, const QString& greeting, const QString& textHtml,
                                 const QString& footerHtml);

    /// Markup for plain lines, with the label of each "label: value" emphasised.
    static QString reportToHtml(const QString& report);

    /// A schedule of five or six fields as a sentence, or "Invalid cron expression".
    Q_INVOKABLE QString parseCronExpr(QString cronExpr);
    /// Whether `parseCronExpr` can describe the schedule.
    static bool isReadableCronExpr(const QString& cronExpr);

    Q_INVOKABLE void sendShutdown();
    Q_INVOKABLE void setupMailToNotify(QString email);
    Q_INVOKABLE QString getMailToNotify();
    Q_INVOKABLE void setReportStatus(bool reportStatus, bool notify = true);
    Q_INVOKABLE bool getReportStatus();
    Q_INVOKABLE void cleanDataFolder();
    Q_INVOKABLE void openDataFolder();
    Q_INVOKABLE void openEditedFilesFolder();
    /// Opens a folder, or the folder that holds a file.
    Q_INVOKABLE void openFolder(QString path);
    Q_INVOKABLE QString getDataFolder();
    Q_INVOKABLE void openLogFolder();
    Q_INVOKABLE void setupLogger(bool enabled);
    Q_INVOKABLE void setupStartup(bool enabled);
    Q_INVOKABLE bool getLogger();
    Q_INVOKABLE bool getStartup();
    Q_INVOKABLE bool isMacOS();
    Q_INVOKABLE bool isWindows();
    Q_INVOKABLE bool isLinux();
    Q_INVOKABLE bool isSnap();
    Q_INVOKABLE void openLocalPath(QString path);
    Q_INVOKABLE QString getDesktopPath();
    Q_INVOKABLE void copyToClipboard(QString text);

signals:
    void sendError(QString error);
    void sendMessage(QString message);
    void loadingChanged();
    void setLoaderText(QString text);
    void debugChanged(bool enabled);
    void autostartChanged(bool enabled);
    void reloadChildren(QString parentHandle);

private:
    bool loading = false;
};
