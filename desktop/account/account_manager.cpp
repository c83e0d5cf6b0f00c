#include "account/account_manager.h"

#include "corvane/corvane.h"
#include "login/login_rows.h"
#include "shell/settings.h"

#include <QDateTime>
#include <QRegularExpression>

using namespace std::chrono_literals;

namespace {

constexpr auto regularChecksInterval = 30s;
constexpr auto storageRefreshDelay = 1s;

QString renewalText(int64_t renewTime) {
    constexpr int units = 2;
    const QString date = Manager::formatEpochSeconds(renewTime);
    const int64_t now = QDateTime::currentSecsSinceEpoch();
    if (renewTime < now)
        return date + AccountManager::tr(" (%1 ago)").arg(Manager::formatDuration(now - renewTime, units));
    return date + AccountManager::tr(" (in ") + Manager::formatDuration(renewTime - now, units) + ')';
}

double usedShare(const corvane::AccountInfoData& info) {
    if (info.getUsedStorage() == 0)
        return 0;
    return std::min(1.0,
                    static_cast<double>(info.getUsedStorage()) / static_cast<double>(info.getTotalStorage()));
}

QList<SessionType> sessionRows(const corvane::SharedList<corvane::SessionInfoData>& sessions) {
    QList<SessionType> rows;
    for (const auto& session : *sessions) {
        const int64_t seconds = std::max<int64_t>(0, session->getLastTime() - session->getCreationTime());
        rows.append({.idx = static_cast<int>(rows.size()),
                     .handle = toDecimal(session->getId()),
                     .creationDate = Manager::formatEpochSeconds(session->getCreationTime()),
                     .lastDate = Manager::formatEpochSeconds(session->getLastTime()),
                     .timeAlive = Manager::formatDuration(seconds),
                     .timeAliveNumber = static_cast<int>(seconds),
                     .ip = toQString(session->getIp()),
                     .userAgent = toQString(session->getUserAgent())});
    }
    return rows;
}

} // namespace

AccountManager::AccountManager() {
    regularChecksTimer.setInterval(regularChecksInterval);
    storageTimer.setInterval(storageRefreshDelay);
    connect(&regularChecksTimer, &QTimer::timeout, this, &AccountManager::onRegularChecksTimer);
    connect(&storageTimer, &QTimer::timeout, this, &AccountManager::onRegularChecksTimer);
    sdk->addEventListener(this);
}

AccountManager::~AccountManager() {
    sdk->removeEventListener(this);
}

void AccountManager::clear() {
    account = {};
    invoicing = {};
    storageTimer.stop();
}

void AccountManager::onEvent(std::shared_ptr<corvane::EventData> event) {
    using corvane::EventType;
    const EventType type = event->getType();
    if (type == EventType::AccountReady) {
        regularChecksTimer.start();
    } else if (type == EventType::NodesAdded || type == EventType::NodeDeleted) {
        const auto& node = event->getNode();
        if (node && node->getType() == corvane::NodeType::File && !storageTimer.isActive())
            storageTimer.start();
    }
}

void AccountManager::onRegularChecksTimer() {
    // While the service is away, requests wait for it: they must not pile up.
    if (refreshing)
        return;
    storageTimer.stop();
    if (!getSetting(setting::session).toString().isEmpty())
        getAccountInfo(true);
}

corvane::ActionListener* AccountManager::announce(QString message, std::function<void()> before) {
    return onSuccess([this, message = std::move(message), before = std::move(before)](const Action&) {
        if (before)
            before();
        emit sendMessage(message);
    });
}

corvane::ActionListener* AccountManager::reloadAccountAndAnnounce(QString message) {
    return announce(std::move(message), [this] { getAccountInfo(true); });
}

void AccountManager::getAccountInfo(bool force, bool isStartup) {
    if (!force && !account.handle.isEmpty())
        return emit accountInfoLoaded();
    refreshing = true;
    sdk->getAccountInfo(onFinish([this, isStartup](const Action& action) {
        refreshing = false;
        if (failed(action))
            return showActionError(action);
        storeAccount(action);
        if (isStartup)
            setupStartup(getSetting(setting::startup).toBool());
    }));
}

void AccountManager::storeAccount(const Action& action) {
    const auto info = action->getAccountInfo();
    account = {.handle = toDecimal(info->getHandle()),
               .name = toQString(info->getName()),
               .email = toQString(action->getEmail()),
               .isReseller = info->isReseller(),
               .nif = toQString(info->getNIF()),
               .tStorage = formatSize(info->getTotalStorage()),
               .uStorage = formatSize(info->getUsedStorage()),
               .ratio = usedShare(*info),
               .crypto = info->getCrypto(),
               .link = toQString(action->getLink()),
               .amount = info->getAmount(),
               .discount = info->getDiscount(),
               .credit = info->getRenewTime() == selfManagedRenewTime ||
                         (info->hasCredit() && info->hasPaymentMethod()),
               .features = static_cast<int>(info->getFeatures()),
               .period = corvane::toNumber(info->getPeriod()),
               .plan = toQString(info->getPlan()),
               .rDate = renewalText(info->getRenewTime()),
               .accessLevel = corvane::toNumber(info->getAccessLevel())};
    if (getSetting(setting::accountId).toULongLong() != info->getHandle())
        setSetting(setting::accountId, qulonglong{info->getHandle()});
    emit accountInfoLoaded();
}

void AccountManager::setCryptoScheme(int crypto) {
    sdk->setAccountValue(crypto, reloadAccountAndAnnounce(tr("Crypto scheme set successfully")));
}

void AccountManager::deleteAccount(QString reason) {
    sdk->deleteAccount(reason.toStdString(), onSuccess([this](const Action&) { emit accountDeleted(); }));
}

void AccountManager::checkRecoveryKey(QString key) {
    // A key copied from its document may bring line breaks and odd spaces along.
    static const QRegularExpression unprintable(R"([^\x20-\x7E])");
    sdk->checkRecoveryKey(key.trimmed().remove(unprintable).toStdString(),
                          onFinish(std::bind_front(&AccountManager::finishKeyCheck, this)));
}

void AccountManager::finishKeyCheck(const Action& action) {
    if (failed(action)) {
        emit recoveryKeyError();
        emit sendError(tr("The recovery key is not correct. Please, download it to a safe place."));
    } else {
        emit sendMessage(tr("Your recovery key has been successfully validated"));
    }
    setSetting(setting::recoveryKeyValidate, !failed(action));
}

void AccountManager::getAccountLog(int page) {
    log.loadPage(page);
}

int AccountManager::getLogPage() {
    return logPage;
}

void AccountManager::setLogPage(int page) {
    logPage = page;
    emit logPageChanged();
}

void AccountManager::getLoginSessions() {
    loginSessions.clear();
    sdk->getSessionInfo(onSuccess([this](const Action& action) {
        loginSessions = sessionRows(action->getLoginSessions());
        emit loginSessionsLoaded();
    }));
}

void AccountManager::getLogoutSessions() {
    logoutSessions.clear();
    sdk->getSessionInfo(onSuccess([this](const Action& action) {
        logoutSessions = sessionRows(action->getLogoutSessions());
        emit logoutSessionsLoaded();
    }));
}
