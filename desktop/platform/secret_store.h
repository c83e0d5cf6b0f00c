#pragma once

#include <QObject>

namespace platform {

/// Keeps one secret between runs: in the desktop's key store, or in an owner-only file where none answers.
class SecretStore : public QObject {
public:
    /// Waits for the key store, which may ask the user to unlock it.
    explicit SecretStore(QString name);

    const QString& value() const { return secret; }

    /// An empty text removes the secret.
    void setValue(const QString& value);

private:
    QString filePath() const;
    void writeFile() const;

    QString name;
    QString secret;
    bool hasKeyStore;
};

} // namespace platform
