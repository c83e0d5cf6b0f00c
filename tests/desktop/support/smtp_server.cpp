#include "desktop/support/smtp_server.h"

#include "desktop/support/window.h"
#include "support/bytes.h"

namespace corvane::test {
namespace {

/// Prints its port, then a line of JSON for each mail. It ends when its input closes.
constexpr auto script = R"(
import asyncio, base64, email, email.policy, json, ssl, sys
from aiosmtpd.smtp import SMTP, AuthResult

security, user, password, unknown = sys.argv[1:]
tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
tls.load_cert_chain("certificate.pem", "key.pem")

def authenticate(server, session, envelope, mechanism, data):
    open("login", "w").close()
    given = (mechanism, data.login.decode(), data.password.decode())
    return AuthResult(success=given == ("LOGIN", user, password), handled=False)

class Handler:
    async def handle_DATA(self, server, session, envelope):
        if unknown in envelope.rcpt_tos:
            return "550 No such user"
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        files = {part.get_filename(): base64.b64encode(part.get_payload(decode=True)).decode()
                 for part in mail.iter_attachments()}
        print(json.dumps({"sender": envelope.mail_from, "recipients": envelope.rcpt_tos, "files": files,
                          "subject": mail["Subject"], "html": mail.get_body(["html"]).get_content()}), flush=True)
        return "250 OK"

def session():
    upgrades = security == "starttls"
    return SMTP(Handler(), hostname="localhost", authenticator=authenticate, auth_required=True,
                auth_require_tls=upgrades, tls_context=tls if upgrades else None)

async def main():
    loop = asyncio.get_running_loop()
    server = await loop.create_server(session, "127.0.0.1", 0, ssl=tls if security == "tls" else None)
    print(server.sockets[0].getsockname()[1], flush=True)
    await loop.run_in_executor(None, sys.stdin.read)

asyncio.run(main())
)";

constexpr auto closedPort = "1";

} // namespace

SmtpServer::SmtpServer(Security security) : security(security) {
    outputOf({"openssl", "ecparam", "-name", "prime256v1", "-genkey", "-out", folder / "key.pem"});
    outputOf({"openssl", "req", "-x509", "-key", folder / "key.pem", "-subj", "/CN=Test mail server",
              "-addext", "subjectAltName=IP:127.0.0.1", "-out", folder / "certificate.pem"});

    const QStringList modes{"tls", "starttls", "none"};
    process.setWorkingDirectory(QString::fromStdString(folder.path()));
    // Debian's own interpreter: only that one sees the packaged modules.
    process.start("/usr/bin/python3",
                  {"-c", script, modes[static_cast<int>(security)], user, password, unknownRecipient});
    port = readLine().trimmed().toStdString();
}

SmtpServer::~SmtpServer() {
    process.closeWriteChannel();
    process.waitForFinished();
}

void SmtpServer::configure(Deployment& deployment) const {
    deployment.smtpHost = "127.0.0.1";
    deployment.smtpUser = user;
    deployment.smtpTlsPort = security == Security::Tls ? port : closedPort;
    deployment.smtpStartTlsPort = security == Security::Tls ? closedPort : port;
    const std::string trusted = deployment.caFile.empty() ? "" : readFile(deployment.caFile);
    deployment.caFile = folder.write("trusted.pem", trusted + readFile(folder / "certificate.pem"));
}

SmtpServer::Mail SmtpServer::waitForMail() {
    const QVariantMap fields = QJsonDocument::fromJson(readLine()).toVariant().toMap();
    Mail mail{fields["sender"].toString(), fields["recipients"].toStringList(), fields["subject"].toString(),
              fields["html"].toString()};
    const QVariantMap files = fields["files"].toMap();
    for (const auto& [name, content] : files.asKeyValueRange())
        mail.attachments[name] = QByteArray::fromBase64(content.toByteArray());
    return mail;
}

bool SmtpServer::sawLogin() const {
    return std::filesystem::exists(folder / "login");
}

QByteArray SmtpServer::readLine() {
    waitUntil([&] { return process.canReadLine() || process.state() == QProcess::NotRunning; },
              "the mail server");
    if (!process.canReadLine())
        throw std::runtime_error("The mail server ended: " + process.readAllStandardError().toStdString());
    return process.readLine();
}

} // namespace corvane::test
