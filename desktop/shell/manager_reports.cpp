#include "corvane/deployment.h"
#include "corvane/log.h"
#include "platform/private_folders.h"
#include "shell/manager.h"
#include "shell/pdf_report.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace {

constexpr auto mailTemplate = R"(
<!DOCTYPE html>
<html lang="es" xmlns="http://www.w3.org/1999/xhtml">
<head>
<meta charset="UTF-8">
<meta name="viewport" content="width=device-width,initial-scale=1">
<meta name="x-apple-disable-message-reformatting">
<title></title>
</head>
<body style="margin:0;padding:0;font-family:Sora,Arial,Helvetica,sans-serif">
<table role="presentation" style="width:100%;border-collapse:collapse;border:0;background:#ffffff">
<tr><td align="center">
<table role="presentation" style="width:570px;border-collapse:collapse;border:0;text-align:left">
<tr><td align="center">
<div style="width:100%;background:#ffffff;overflow-x:hidden;padding-bottom:5%">
<img src="#CORVANE_LOGO" alt="corvane logo" style="width:30%;padding-top:50px">
<h1 style="width:100%;margin-top:20px;text-align:center;font-size:2em;color:#000000;font-weight:600">
#CORVANE_MAIL_TITLE</h1><br><br><br>
</div>
<div style="width:100%;background:#fafafa;overflow-x:hidden;padding-top:5%">
<h2 style="font-size:2em;margin:10px 30px;text-align:justify;line-height:1.5;font-weight:500">
#CORVANE_TITLE<br><br></h2>
<p style="font-size:1em;margin:0 30px;text-align:justify;line-height:1.5">#CORVANE_HELLO &#128075;</p><br>
<p style="font-size:1em;margin:0 30px;text-align:justify;line-height:1.5">#CORVANE_TEXT</p><br>
<p style="font-size:1em;margin:0 30px;text-align:justify;line-height:1.5">#CORVANE_FOOTER</p><br>
<p style="font-size:1em;margin:0 30px;text-align:justify;line-height:1.5">
#CORVANE_GOODBYE &#128170;&#128274;</p><br>
<br><br><br>
</div>
</td></tr>
</table>
</td></tr>
</table>
</body>
</html>
)";

/// In one pass, so that a text which looks like a placeholder stays as it is.
QString fillPlaceholders(const QString& page, const QHash<QString, QString>& texts) {
    static const QRegularExpression placeholder("#CORVANE_([A-Z_]+)");
    QString filled;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(page)) {
        filled += page.mid(copied, match.capturedStart() - copied) + texts.value(match.captured(1));
        copied = match.capturedEnd();
    }
    return filled + page.mid(copied);
}

} // namespace

std::optional<QString> Manager::writePdfReport(const QString& fileName, const QString& folder,
                                               const PdfReport& report) {
    static const QRegularExpression separator(R"([/\\\x00])");
    const QString name = QString(fileName).replace(separator, "_") + ".pdf";
    const QString localFolder = folder.startsWith("file:") ? QUrl(folder).toLocalFile() : folder;
    const QString path = QDir(localFolder).filePath(name);

    if (!QFileInfo(localFolder).isDir() || !platform::writePrivateFile(path, renderPdf(report))) {
        LOG_ERROR("[report] cannot write into {}", localFolder.toStdString());
        emit sendError(tr("The file ") + name + tr(" could not be written"));
        return std::nullopt;
    }
    const QString message = tr("The file ") + name + tr(" has been generated successfully");
    emit sendMessage(message);
    showTrayMessage(tr("Report generated successfully"), message);
    return path;
}

QString Manager::buildMailHtml(const QString& title, const QString& greeting, const QString& textHtml,
                               const QString& footerHtml) {
    return fillPlaceholders(
        mailTemplate, {{"LOGO", toQString(getDeployment().mailLogoUrl).toHtmlEscaped()},
                       {"MAIL_TITLE", tr("Your data, protected.")},
                       {"TITLE", title.toHtmlEscaped()},
                       {"HELLO", greeting.toHtmlEscaped()},
                       {"TEXT", textHtml},
                       {"FOOTER", footerHtml},
                       {"GOODBYE", tr("Thank you for trusting in the secure cloud,<br>The Corvane Team.")}});
}

QString Manager::reportToHtml(const QString& report) {
    QString html;
    for (const QString& line : report.toHtmlEscaped().split('\n')) {
        if (const QStringList parts = line.split(": "); parts.size() == 2)
            html += R"(<span style="font-weight: 500">)" + parts[0] + ": </span>" + parts[1];
        else
            html += line;
        html += "<br>";
    }
    return html;
}
