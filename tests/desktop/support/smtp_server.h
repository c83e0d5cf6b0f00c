#pragma once

#include "corvane/deployment.h"
#include "support/temp_folder.h"

#include <QMap>
#include <QProcess>

namespace corvane::test {

/// aiosmtpd on loopback, with a new self-signed certificate.
///
///     SmtpServer smtp;
///     smtp.configure(programDeployment);
///     ...
///     EXPECT_EQ(smtp.waitForMail().subject, "Your backup report is ready.");
class SmtpServer {
public:
    enum class Security { Tls, StartTls, None };

    /// As Python's mail parser reads it.
    struct Mail {
        QString sender;
        QStringList recipients;
        QString subject;
        QString html;
        QMap<QString, QByteArray> attachments;
    };

    /// The one login it accepts, and the one recipient it refuses.
    static constexpr auto user = "notices@example.org";
    static constexpr auto password = "open sesame";
    static constexpr auto unknownRecipient = "nobody@example.org";

    explicit SmtpServer(Security security = Security::Tls);
    ~SmtpServer();

    /// Points a deployment at this server, with its other port closed, and adds to the certificates it
    /// trusts.
    void configure(Deployment& deployment) const;

    /// Runs the event loop until the next mail has arrived.
    Mail waitForMail();

    /// Whether any password, right or wrong, has reached the server.
    bool sawLogin() const;

private:
    QByteArray readLine();

    const Security security;
    const TempFolder folder;
    QProcess process;
    std::string port;
};

} // namespace corvane::test
