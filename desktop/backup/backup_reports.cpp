#include "backup/backup_manager.h"
#include "corvane/corvane.h"
#include "shell/pdf_report.h"
#include "shell/settings.h"

#include <QDir>

// What the user hears of a finished run: a message, a PDF, and a mail that carries it.

using corvane::Error;

namespace {

const QString labelEnd = ": ";

QString statusLine(const corvane::NodeData& snapshot) {
    const QString label = BackupManager::tr("Status: ");
    switch (snapshot.getStatus()) {
    case Error::Success: return label + BackupManager::tr("SUCCESS");
    case Error::Cancelled: return label + BackupManager::tr("CANCELLED");
    case Error::InputOutput: return label + BackupManager::tr("I/O ERROR");
    case Error::Incomplete: return label + BackupManager::tr("INCOMPLETE");
    default: return label + BackupManager::tr("UNKNOWN");
    }
}

QString describe(const corvane::NodeData& snapshot) {
    const qint64 start = snapshot.getStartTime();
    const qint64 finish = std::max<qint64>(snapshot.getFinishTime(), start);
    const QStringList lines = {
        BackupManager::tr("Handle: ") + toDecimal(snapshot.getHandle()),
        BackupManager::tr("Name: ") + toQString(snapshot.getName()),
        BackupManager::tr("Cron expr.: ") + toQString(snapshot.getCronExpression()),
        BackupManager::tr("Device: ") + Manager::getSetting(setting::deviceName).toString(),
        BackupManager::tr("Path: ") + toQString(snapshot.getLocalPath()),
        statusLine(snapshot),
        BackupManager::tr("Start date: ") + Manager::formatEpochSeconds(start),
        BackupManager::tr("Finish date: ") + Manager::formatEpochSeconds(finish),
        BackupManager::tr("Files: ") + QString::number(snapshot.getFileCount()) + BackupManager::tr(" files"),
        BackupManager::tr("Folders: ") + QString::number(snapshot.getFolderCount()) +
            BackupManager::tr(" folders"),
        BackupManager::tr("Errors: ") + QString::number(snapshot.getTransferErrorCount()) +
            BackupManager::tr(" errors"),
        BackupManager::tr("Size: ") + Manager::formatSize(snapshot.getSize()),
        BackupManager::tr("Duration: ") + Manager::formatDuration(static_cast<quint64>(finish - start)),
    };
    return lines.join('\n');
}

QString mailFooter() {
    const QString signInUrl = toQString(Manager::getDeployment().webUrl) + "/login";
    return BackupManager::tr("Remember that you can configure this and other alerts in your Corvane app. You "
                             "can also check the status of your backups by ") +
           QString(R"(<a href="%1" style="font-weight: 500; color: #0040ff;">%2</a>.)")
               .arg(signInUrl.toHtmlEscaped(), BackupManager::tr("Logging In"));
}

void removeFiles(const QStringList& files) {
    for (const QString& file : files)
        QFile::remove(file);
}

} // namespace

void BackupManager::reportRun(const Action& run) {
    const corvane::NodePtr snapshot = run->getNode();
    if (snapshot && getReportStatus()) {
        QStringList errorFiles;
        for (const auto paths = run->getList2(); const std::string& path : *paths)
            errorFiles << toQString(path);
        mailReport(*snapshot, errorFiles);
    }
    const QString subject =
        tr("Your backup ") + toQString(snapshot ? snapshot->getName() : run->getNameString());
    if (failed(run))
        emit sendError(subject + tr(" finished with errors: some files could not be uploaded (I/O Error)"));
    else
        emit sendMessage(subject + tr(" finished successfully"));
}

void BackupManager::mailReport(const corvane::NodeData& snapshot, const QStringList& errorFiles) {
    const QString report = describe(snapshot);
    const QString userName = getSetting(setting::userName).toString();
    const QString folder = QDir(getDataFolder()).filePath("backup_reports");
    QDir().mkpath(folder);
    const auto pdf = writeReport(toDecimal(snapshot.getHandle()), folder, report, userName,
                                 getSetting(setting::userEmail).toString(), errorFiles);
    if (!pdf || getDeployment().smtpHost.empty())
        return;

    const QString subject = tr("Your backup report is ready.");
    const QString text = tr("Your backup ") + toQString(snapshot.getName()) + tr(" was completed with ") +
                         statusLine(snapshot) + tr(" at ") + formatEpochSeconds(snapshot.getFinishTime()) +
                         tr(". This is the report of your backup.\n\n") + report + "\n\n" +
                         tr("We have also generated a report for you in PDF.\n\n");
    sendMail(getMailToNotify(), subject, subject, tr("Hello, ") + userName + '.', reportToHtml(text),
             mailFooter(), {*pdf});
}

void BackupManager::downloadBackupReport(QString name, QString path, QString backupReport, QString username,
                                         QString email, QStringList errorFiles) {
    writeReport(name, path, backupReport, username, email, errorFiles);
}

std::optional<QString> BackupManager::writeReport(const QString& name, const QString& folder,
                                                  const QString& text, const QString& userName,
                                                  const QString& email, const QStringList& errorFiles) {
    PdfReport report;
    report.title = tr("Backup Report: ") + name;
    report.description = tr(
        "The backups you make at Corvane are encrypted with our end-to-end encryption technology, making it "
        "impossible for anyone accessing our servers, including us, to decrypt the contents of your backups "
        "without your account password, which is never sent to our servers.");
    for (const QString& line : text.split('\n')) {
        if (!line.contains(labelEnd))
            continue;
        report.labels << line.section(labelEnd, 0, 0) + labelEnd;
        report.values << line.section(labelEnd, 1);
    }
    report.userName = userName;
    report.userEmail = email;
    report.listHeading = tr("These files could not be uploaded (I/O Error)");
    report.listLines = errorFiles;
    return writePdfReport(name, folder, report);
}

void BackupManager::sendMail(QString recipientEmail, QString subject, QString title, QString hello,
                             QString content, QString footer, QStringList files) {
    if (!hasSession())
        return;
    const SmtpClient::Mail mail{recipientEmail, subject, buildMailHtml(title, hello, content, footer), files};
    sdk->getNoticeCredentials(onFinish(std::bind_front(&BackupManager::onNoticeCredentials, this, mail)));
}

void BackupManager::onNoticeCredentials(const SmtpClient::Mail& mail, const Action& action) {
    if (failed(action)) {
        showActionError(action);
        return removeFiles(mail.files);
    }
    smtp.send(getDeployment(), action->getPasswordString(), mail,
              std::bind_front(&BackupManager::finishMail, this, mail));
}

void BackupManager::finishMail(const SmtpClient::Mail& mail, SmtpClient::Result result) {
    switch (result) {
    case SmtpClient::Result::Sent:
        removeFiles(mail.files);
        return emit sendMessage(tr("Email sent to: ") + mail.recipient);
    case SmtpClient::Result::ConnectFailed:
        return emit sendError(tr("SMTP error: Failed to connect to host"));
    case SmtpClient::Result::LoginFailed: return emit sendError(tr("SMTP error: Failed to login"));
    case SmtpClient::Result::SendFailed: return emit sendError(tr("SMTP error: Failed to send mail"));
    }
}
