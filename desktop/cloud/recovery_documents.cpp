#include "cloud/recovery_documents.h"

#include "cloud/cloud_manager.h"
#include "corvane/corvane.h"

namespace {

QString accountParagraph() {
    return CloudManager::tr(
        "Corvane is a service platform based on a secure cloud with end-to-end encryption. Therefore it is "
        "impossible for us or anyone else who might log into our systems to access your account data without "
        "your password, which is never sent to our servers. This provides an extremely high level of "
        "security and privacy. However, it also means that if you forget your account password, we cannot "
        "help you recover it. The recovery key contained in this document will allow you to access your "
        "account in case you forget your password.");
}

QString secretParagraph() {
    return CloudManager::tr(
        "Corvane is a service platform based on a secure cloud with end-to-end encryption. For that reason "
        "it is impossible, both for us and for anyone who could get into our systems, to access the data in "
        "your private space without the password of that space, which is never sent to our servers This "
        "provides an extremely high level of security and privacy. However, it also means that if you forget "
        "your private space password, we cannot help you recover it. The recovery key contained in this "
        "document will allow you to access your private space in case you forget your password.");
}

void addKey(PdfReport& report, const Action& answer) {
    report.keyHeading = CloudManager::tr("RECOVERY KEY");
    report.keyText = toQString(answer->getText());
}

} // namespace

void RecoveryDocuments::writeForAccount(const QString& folder, const QString& recoveryUrl, PdfReport report) {
    report.title = CloudManager::tr("User Recovery Key");
    report.description = accountParagraph();
    report.qrText = recoveryUrl;
    const auto write = [=, this](const Action& answer) mutable {
        addKey(report, answer);
        manager.writePdfReport("CorvaneRecoveryKey", folder, report);
    };
    Manager::getSdk()->getRecoveryKey(manager.orShowError(write));
}

void RecoveryDocuments::writeForSecret(const QString& handle, const QString& folder, PdfReport report) {
    const auto space = manager.checkHandle(handle, "GET_RECOVERY_KEY");
    if (!space)
        return;
    const auto next = std::bind_front(&RecoveryDocuments::writeWithName, this, *space, folder, report);
    Manager::getSdk()->getSecret(*space, manager.orShowError(next));
}

void RecoveryDocuments::writeWithName(corvane::Handle space, const QString& folder, PdfReport report,
                                      const Action& secret) {
    addKey(report, secret);
    report.qrText = report.keyText;
    report.description = secretParagraph();
    const auto write = [=, this](const Action& found) mutable {
        const QString name = toQString(found->getNode()->getName());
        report.title = CloudManager::tr("Secret Space Recovery Key: ") + name;
        manager.writePdfReport("SecretSpaceRecoveryKey - " + name, folder, report);
    };
    Manager::getSdk()->getNode(space, manager.orShowError(write));
}
