// The proxy and the speed limits of the main SDK object.

#include "account/account_manager.h"
#include "corvane/corvane.h"

namespace {

std::optional<int> parseLimit(const QString& text) {
    return text.isEmpty() ? 0 : parseInt(text);
}

} // namespace

void AccountManager::setupProxy(QString protocol, QString ip, QString port, QString user, QString password) {
    const std::string address = (protocol + "://" + ip + ':' + port).toStdString();
    const std::string name = user.toStdString();
    const std::string secret = password.toStdString();
    sdk->testProxy(address, name, secret,
                   onSuccess([=, this](const Action&) { useProxy(address, name, secret); }));
}

void AccountManager::useProxy(const std::string& address, const std::string& user,
                              const std::string& password) {
    if (user.empty() || password.empty())
        sdk->setProxyWithoutAuth(address, announce(tr("Proxy set successfully")));
    else
        sdk->setProxy(address, user, password, announce(tr("Auth Proxy set successfully")));
}

void AccountManager::removeProxy() {
    sdk->removeProxy(announce(tr("Proxy removed successfully")));
}

void AccountManager::setBandWidth(QString uploadLimit, QString downloadLimit) {
    const auto upload = parseLimit(uploadLimit);
    const auto download = parseLimit(downloadLimit);
    if (!upload || !download)
        return emit sendError(tr("Bandwith is not valid"));
    sdk->setUploadSpeedLimit(*upload, onSuccess([this, download](const Action&) {
        sdk->setDownloadSpeedLimit(*download, announce(tr("Bandwidth set successfully")));
    }));
}
