#include "desktop/backup/backup_page_test.h"
#include "desktop/support/smtp_server.h"
#include "shell/settings.h"
#include "support/command.h"

#include <QDir>

#include <fstream>

namespace corvane::test {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct RunReport : BackupPageTest {
    RunReport() {
        smtp.configure(programDeployment);
        programDeployment.smtpPassword.clear();
        setServicePassword(SmtpServer::password);
        store(setting::reportStatus, true);
        openSignedIn();
    }

    void setServicePassword(const std::string& password) {
        std::ofstream(serviceFolder() / "smtp-password") << password << '\n';
    }

    static std::string textOf(const std::string& pdf) {
        return runCommand({"pdftotext", "-layout", pdf, "-"}).output;
    }

    std::string attachedText(const SmtpServer::Mail& mail) {
        EXPECT_EQ(mail.attachments.size(), 1);
        return textOf(local.write("attached.pdf", mail.attachments.values().value(0).toStdString()));
    }

    QStringList keptReports() {
        return QDir(backups().getDataFolder() + "/backup_reports").entryList(QDir::Files);
    }

    SmtpServer smtp;
};

TEST_F(RunReport, IsMailedWithItsPdfToTheChosenAddress) {
    window->click("Email notifications");
    window->type("reportAddress", "reports@example.org");
    window->screenshot("backups-mail");
    window->click("Change address");
    const std::string odd = local / "Taxes: <i>2024";
    std::filesystem::rename(folder, odd);
    backups().createBackup("Taxes", "1/1/2020 00:00", onLeapDays, toQString(odd), 0, true);

    const SmtpServer::Mail mail = smtp.waitForMail();
    EXPECT_EQ(mail.recipients, QStringList{"reports@example.org"});
    EXPECT_EQ(mail.subject, "Your backup report is ready.");
    EXPECT_THAT(mail.html.toStdString(), AllOf(HasSubstr("Taxes: &lt;i&gt;2024"), Not(HasSubstr("<i>"))));
    EXPECT_THAT(attachedText(mail), AllOf(ContainsRegex("Status: +SUCCESS"), ContainsRegex("Files: +2 files"),
                                          ContainsRegex("Device: +Laptop"), HasSubstr("<i>2024")));
    window->waitForMessage("Email sent to: reports@example.org");
    EXPECT_THAT(keptReports(), IsEmpty());
}

TEST_F(RunReport, AFailedRunIsReportedAsFailed) {
    // Nobody can read a link that leads to itself.
    std::filesystem::create_symlink("loop", folder + "/loop");
    create();
    window->click("Run");
    window->waitForError("finished with errors");
    EXPECT_THAT(window->messages.filter("finished successfully"), IsEmpty());
    EXPECT_THAT(attachedText(smtp.waitForMail()),
                AllOf(ContainsRegex("Status: +I/O ERROR"), HasSubstr("Documents/loop")));
    window->click("kind/Last snapshots");
    expectStatus("I/O ERROR");
}

TEST_F(RunReport, ARefusedLoginIsShownAndReportsCanBeSwitchedOff) {
    setServicePassword("wrong");
    create();
    run();
    window->waitForError("SMTP error: Failed to login");
    EXPECT_EQ(keptReports().size(), 1);

    window->click("Email notifications");
    window->click("Backup Reports");
    window->waitForMessage("SMTP email notifications disabled successfully");
    window->click("closeDrawer");
    run();
    EXPECT_EQ(keptReports().size(), 1);
}

TEST_F(RunReport, IsSavedFromThePageUnlessTheFolderIsUnwritable) {
    create();
    run();
    window->click("kind/Last snapshots");
    window->click("Download report");
    window->screenshot("backup-report");
    window->click("Download PDF");
    window->choose({local.path().string()});
    const std::string name = backups().getSnapshot(0).name.toStdString() + ".pdf";
    window->waitForMessage(toQString(name));
    EXPECT_THAT(textOf(local / name), AllOf(ContainsRegex("File count: +2 files"), HasSubstr(alice.email)));
    runCommand({"pdftoppm", "-png", "-r", "70", "-singlefile", local / name,
                (buildFolder() / "../screenshots/backup-report-pdf").string()});

    window->click("Download report");
    window->click("Download PDF");
    window->choose({"/proc"});
    window->waitForError("could not be written");
}

} // namespace
} // namespace corvane::test
