#include "login/login_manager.h"

#include "corvane/corvane.h"
#include "platform/machine.h"
#include "platform/private_folders.h"
#include "shell/application.h"
#include "shell/utils.h"
#include "shell/version.h"

#include <QCoreApplication>
#include <QDir>
#include <QSslSocket>

namespace {

/// A saved session ends in the master key, as Base64.
constexpr int masterKeyTextSize = 43;

void removeCachedClouds() {
    QDir folder(platform::privateRoot());
    for (const QString& name : folder.entryList({"cloud-v*"}, QDir::Files, QDir::NoSort))
        folder.remove(name);
}

} // namespace

LoginManager::LoginManager() : events([this](const auto& event) { onEvent(*event); }) {
    regularChecksTimer.setInterval(std::chrono::seconds(30));
    connect(&regularChecksTimer, &QTimer::timeout, this, &LoginManager::onRegularChecksTimer);
    chooseLanguage();
    removeCachedClouds();
    sdk->addEventListener(&events);
}

LoginManager::~LoginManager() {
    sdk->removeEventListener(&events);
}

void LoginManager::setLoggedIn(bool value) {
    loggedIn = value;
    emit loggedInChanged();
    if (!value)
        return regularChecksTimer.stop();

    if (!getSetting(setting::recoveryKeyValidate).toBool())
        emit showRecoveryKeyPopup();
    regularChecksTimer.start();
    sendCrashReports();
}

void LoginManager::onEvent(const corvane::EventData& event) {
    using corvane::EventType;
    if (event.getType() == EventType::ConnectivityChanged) {
        setOffline(event.getState() == corvane::Connectivity::Lost);
    } else if (event.getType() == EventType::AccountReady && loggedIn) {
        restoreDevice();
    } else if (event.getType() == EventType::LoggedOut && loggedIn) {
        // The data folder stays: it may hold edits that were never uploaded.
        forgetSession();
        emit sendError(tr("Your session has ended. Please log in again"));
    }
}

void LoginManager::setOffline(bool value) {
    offline = value;
    emit offlineChanged();
    if (offline)
        emit sendError(tr("The service cannot be reached. Corvane will keep trying"));
}

void LoginManager::chooseLanguage() {
    bool stored = false;
    const int language = getSetting(setting::language).toInt(&stored);
    if (stored)
        return installTranslator(language);
    if (const QStringList preferred = QLocale::system().uiLanguages(); !preferred.isEmpty())
        installTranslator(QLocale(preferred.first()).name() == "es_ES" ? Utils::ESP : Utils::ENG);
}

void LoginManager::installTranslator(int lang, bool restart) {
    QTranslator& translator = Application::instance().getTranslator();
    if (lang == Utils::ENG)
        QCoreApplication::removeTranslator(&translator);
    else if (lang == Utils::ESP && translator.load(":/i18n/Backup_es_ES"))
        QCoreApplication::installTranslator(&translator);
    setSetting(setting::language, lang);
    if (restart)
        platform::machine().restartProgram();
}

int LoginManager::getLanguage() {
    return getSetting(setting::language).toInt();
}

QString LoginManager::getVersion() {
    return version::text;
}

bool LoginManager::hasSsl() {
    return QSslSocket::supportsSsl();
}

QString LoginManager::getSession() {
    return getSetting(setting::session).toString();
}

QString LoginManager::getWebSession() {
    QString session = getSession();
    session.chop(masterKeyTextSize);
    return session;
}
