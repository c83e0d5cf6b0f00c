#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <list>
#include <thread>

namespace corvane {
struct Deployment;
}

/// Submits mails as the deployment's notification account, each on a thread of its own. The password and the
/// mail only ever travel over TLS, to a server whose certificate is trusted.
class SmtpClient : public QObject {
public:
    struct Mail {
        QString recipient;
        QString subject;
        QString html;
        QStringList files; ///< Attached; those that are missing are skipped.
    };

    enum class Result { Sent, ConnectFailed, LoginFailed, SendFailed };

    /// Tries TLS from the start, then STARTTLS if that port does not connect. `done` runs later on this
    /// object's thread. Destroying the client abandons the mails under way, without calling it.
    void send(const corvane::Deployment& deployment, const std::string& password, const Mail& mail,
              std::function<void(Result)> done);

private:
    std::list<std::jthread> workers;
};
