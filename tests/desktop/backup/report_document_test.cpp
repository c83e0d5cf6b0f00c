#include "desktop/support/private_desktop.h"
#include "desktop/support/window.h"
#include "shell/manager.h"
#include "shell/pdf_report.h"
#include "support/bytes.h"

#include <QSignalSpy>

namespace corvane::test {
namespace {

using testing::HasSubstr;
using testing::Not;

struct ReportDocument : testing::Test {
    /// The text of each page, as far as it lies on the paper.
    static QStringList pagesOf(const QString& path) {
        return toQString(textOf(outputOf({"pdftotext", "-layout", path.toStdString(), "-"})))
            .split('\f', Qt::SkipEmptyParts);
    }

    PrivateDesktop desktop;
    Window window{Deployment{}};
    Manager manager;
    QSignalSpy messages{&manager, &Manager::sendMessage};
    QSignalSpy errors{&manager, &Manager::sendError};
    const TempFolder scratch;
    const QString folder = toQString(scratch.path().string());
};

TEST_F(ReportDocument, AKeyCanBeReadAndScanned) {
    const QString key = "fiffl" + QByteArray::fromStdString(noise(129)).toBase64();
    const QString address = "https://example.org/recover?email=" + QString(90, 'W');
    const auto path =
        manager.writePdfReport("../Key", QUrl::fromLocalFile(folder).toString(),
                               {.title = "Recovery key",
                                .description = QString("Keep this document in a safe place. ").repeated(12),
                                .keyHeading = "RECOVERY KEY",
                                .keyText = key,
                                .qrText = key,
                                .labels = {"Name: ", "Recovery url: ", "No value: "},
                                .values = {"<b>Añil</b>", address},
                                .userName = "Alice Ash",
                                .userEmail = "alice@example.org"});
    ASSERT_EQ(path, folder + "/.._Key.pdf");
    EXPECT_FALSE(QFile::permissions(*path) & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(
        desktop.balloons,
        QStringList{"Report generated successfully: The file .._Key.pdf has been generated successfully"});

    const QStringList pages = pagesOf(*path);
    ASSERT_EQ(pages.size(), 1);
    for (const QString& text : QStringList{key, address, "<b>Añil</b>", "No value:", "alice@example.org"})
        EXPECT_THAT(pages[0].toStdString(), HasSubstr(text.toStdString()));
    outputOf({"pdftoppm", "-r", "300", "-singlefile", "-gray", path->toStdString(), scratch / "page"});
    EXPECT_EQ(textOf(outputOf({"zbarimg", "--quiet", "--nodbus", "--raw", scratch / "page.pgm"})),
              key.toStdString() + "\n");
}

TEST_F(ReportDocument, LongRowsAndListsGoOnOverThePage) {
    PdfReport report{.title = "Backup Report: Photos",
                     .labels = {"Message: ", "Last: "},
                     .values = {QString("word ").repeated(900), "the end"},
                     .listHeading = "Files"};
    for (int line = 1; line < 20; ++line)
        report.listLines << QString("file-%1").arg(line);
    report.listLines << "/home/" + QString(85, 'W');

    const QStringList pages = pagesOf(manager.writePdfReport("Report", folder, report).value());
    ASSERT_EQ(pages.size(), 4);
    EXPECT_EQ(pages[0].count("word") + pages[1].count("word"), 900);
    EXPECT_TRUE(pages[1].contains("the end"));
    EXPECT_EQ(pages[2].count("file-"), 19);
    EXPECT_TRUE(pages[3].contains("..." + QString(85, 'W')));
}

TEST_F(ReportDocument, AFileThatCannotBeWrittenIsAnError) {
    std::filesystem::create_directory(scratch / "Taken.pdf");
    EXPECT_FALSE(manager.writePdfReport("Taken", folder, {}));
    EXPECT_FALSE(manager.writePdfReport("Report", folder + "/missing", {}));
    EXPECT_FALSE(manager.writePdfReport("Report", "", {}));
    EXPECT_EQ(errors.size(), 3);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(desktop.balloons.isEmpty());
}

TEST_F(ReportDocument, NamesCannotAddMarkupToAMail) {
    const QString lines = Manager::reportToHtml("Name: <img>#CORVANE_FOOTER\n\na: b: c");
    EXPECT_EQ(lines,
              "<span style=\"font-weight: 500\">Name: </span>&lt;img&gt;#CORVANE_FOOTER<br><br>a: b: c<br>");

    const QString html = Manager::buildMailHtml("<i>Ready", "Hello, <i>", lines, "<a>Logging In</a>");
    EXPECT_THAT(html.toStdString(),
                testing::AllOf(HasSubstr(lines.toStdString()), HasSubstr("Your data, protected."),
                               HasSubstr("<a>Logging In</a>"), HasSubstr("&lt;i&gt;Ready"),
                               Not(HasSubstr("<i>"))));
    EXPECT_EQ(html.count("#CORVANE_"), 1);
}

} // namespace
} // namespace corvane::test
