#include "backup/smtp_client.h"
#include "desktop/support/smtp_server.h"
#include "desktop/support/window.h"

#include <QTcpServer>

namespace corvane::test {
namespace {

using Result = SmtpClient::Result;
using Security = SmtpServer::Security;

const SmtpClient::Mail note{"ana@example.org", "Hello", "<p>Hello</p>"};

Deployment deploymentFor(const SmtpServer& server) {
    Deployment deployment;
    server.configure(deployment);
    return deployment;
}

Result send(const Deployment& deployment, const SmtpClient::Mail& mail,
            const std::string& password = SmtpServer::password) {
    SmtpClient client;
    std::optional<Result> result;
    client.send(deployment, password, mail, [&](Result outcome) { result = outcome; });
    waitUntil([&] { return result.has_value(); }, "the mail's outcome");
    return *result;
}

TEST(SmtpClient, AMailArrivesWholeOverEitherPort) {
    const TempFolder folder;
    const std::string content = noise(200'000);
    const QString name = "Informe \"año\"; 1.pdf";
    const SmtpClient::Mail sent{"ana@example.org",
                                "Tu informe de backup está listo 🔒🔒🔒🔒🔒🔒🔒, y su asunto no cabe en una línea",
                                "<p>Año\n.\nnuevo</p>",
                                {QString::fromStdString(folder / "missing.pdf"),
                                 QString::fromStdString(folder.write(name.toStdString(), content))}};

    for (const Security security : {Security::Tls, Security::StartTls}) {
        SmtpServer server(security);
        ASSERT_EQ(send(deploymentFor(server), sent), Result::Sent);
        const SmtpServer::Mail mail = server.waitForMail();
        EXPECT_EQ(mail.sender, SmtpServer::user);
        EXPECT_EQ(mail.recipients, QStringList{sent.recipient});
        EXPECT_EQ(mail.subject, sent.subject);
        EXPECT_EQ(mail.html, sent.html);
        EXPECT_EQ(mail.attachments.keys(), QStringList{name});
        EXPECT_TRUE(mail.attachments[name].toStdString() == content);
    }
}

TEST(SmtpClient, AFailureNamesItsStep) {
    const SmtpServer server;
    Deployment deployment = deploymentFor(server);
    EXPECT_EQ(send(deployment, {"ana@example.org>\r\nRCPT TO:<eve@example.org", "Hello"}),
              Result::SendFailed);
    EXPECT_EQ(send(deployment, {"ana@example.org", "Hello\nBcc: eve@example.org"}), Result::SendFailed);
    EXPECT_FALSE(server.sawLogin());

    EXPECT_EQ(send(deployment, note, "wrong"), Result::LoginFailed);
    EXPECT_TRUE(server.sawLogin());
    EXPECT_EQ(send(deployment, {SmtpServer::unknownRecipient, "Hello"}), Result::SendFailed);
    deployment.smtpTlsPort = deployment.smtpStartTlsPort;
    EXPECT_EQ(send(deployment, note), Result::ConnectFailed);
}

TEST(SmtpClient, ThePasswordGoesToNoServerWithoutATrustedCertificate) {
    for (const Security security : {Security::Tls, Security::StartTls, Security::None}) {
        const SmtpServer server(security);
        Deployment deployment = deploymentFor(server);
        deployment.caFile.clear();
        EXPECT_EQ(send(deployment, note), Result::ConnectFailed);
        EXPECT_FALSE(server.sawLogin());
    }
}

TEST(SmtpClient, ASilentServerHoldsUpNeitherTheCallerNorTheEnd) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const Deployment deployment{.smtpHost = "127.0.0.1", .smtpTlsPort = std::to_string(silent.serverPort())};
    {
        SmtpClient client;
        client.send(deployment, "password", note,
                    [](Result) { ADD_FAILURE() << "An abandoned mail reported"; });
        waitUntil([&] { return silent.hasPendingConnections(); }, "the connection");
    }
    QCoreApplication::processEvents();
}

} // namespace
} // namespace corvane::test
