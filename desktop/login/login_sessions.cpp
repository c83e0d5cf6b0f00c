#include "corvane/corvane.h"
#include "corvane/log.h"
#include "login/login_manager.h"
#include "shell/application.h"
#include "shell/settings.h"
#include "sync/kept_edits.h"

#include <QRegularExpression>

// Signing in, resuming the stored session, and signing out.

using corvane::Error;

namespace {

/// The service asks for the second factor by cancelling the sign-in.
constexpr Error secondFactorNeeded = Error::Cancelled;

QList<corvane::Handle> syncedFolders() {
    QList<corvane::Handle> folders;
    for (const QString& key : Manager::settings().allKeys()) {
        if (!key.startsWith(setting::syncPrefix))
            continue;
        if (const auto folder = parseHandle(key.sliced(setting::syncPrefix.size())))
            folders << *folder;
    }
    return folders;
}

} // namespace

void LoginManager::login(QString email, QString password) {
    if (refusesSignIn())
        return;
    setLoading(true);
    setReportStatus(true, false);
    sendLogin(email, password, true);
}

void LoginManager::sendLogin(const QString& email, const QString& password, bool mayRepeat) {
    sdk->login(email.toStdString(), password.toStdString(),
               onFinish([this, email, password, mayRepeat](const Action& action) {
                   const bool startedNoSession = !failed(action) && toQString(action->getSession()).isEmpty();
                   if (startedNoSession && mayRepeat)
                       return signInAfresh(email, password);
                   answerLogin(action);
               }));
}

/// The service takes a sign-in by the user whose session the SDK still holds, such as one left at the choice
/// of a device, for a check of the password, and answers without a session. That one is ended and the sign-in
/// sent once more, so that the session stored is the one in use.
void LoginManager::signInAfresh(const QString& email, const QString& password) {
    LOG_INFO("The sign-in confirmed the session left open; it is ended and sent again");
    sdk->logout(onFinish([this, email, password](const Action&) { sendLogin(email, password, false); }));
}

void LoginManager::answerLogin(const Action& action) {
    if (action->getError() != secondFactorNeeded)
        return finishLogin(action);
    setLoggedIn(false);
    setLoading(false);
    emit request2fa();
}

void LoginManager::login2fa(QString email, QString password, QString code) {
    if (refusesSignIn())
        return;
    static const QRegularExpression sixDigits(QRegularExpression::anchoredPattern("[0-9]{6}"));
    if (!sixDigits.match(code).hasMatch()) {
        setLoggedIn(false);
        emit sendError(tr("The authentication code must be a 6-digit numeric code"));
        return;
    }
    setLoading(true);
    sdk->login2fa(email.toStdString(), password.toStdString(), code.toInt(),
                  onFinish(std::bind_front(&LoginManager::finishLogin, this)));
}

/// The login page is hidden while signed in, so only a stray key can ask; moving between accounts goes
/// another way.
bool LoginManager::refusesSignIn() const {
    if (loggedIn)
        LOG_WARN("A sign-in was asked for while signed in; it is not sent");
    return loggedIn;
}

void LoginManager::finishLogin(const Action& action) {
    if (!failed(action)) {
        // Only a session that the sign-in started replaces the one stored.
        if (const QString session = toQString(action->getSession()); !session.isEmpty())
            setSetting(setting::session, session);
        setupStartup(true);
        return getDevices();
    }
    // A failed sign-in starts no session: one that is stored is another's, and keeps its device, backups and
    // settings. An invoicing problem is the exception, since the SDK has started the new session all the
    // same.
    const bool invoicingProblem = action->getError().is(Error::InvoicingProblem);
    if (getSession().isEmpty() || invoicingProblem)
        forgetSession();
    else
        setLoading(false);
    showActionError(action);
    if (invoicingProblem) {
        emit showInvoicingAlert();
        logout();
    }
}

void LoginManager::resumeSession() {
    setLoading(hasSession());
    if (isLoading())
        sdk->resumeSession(getSession().toStdString(),
                           onFinish(std::bind_front(&LoginManager::resumeAccount, this)));
}

void LoginManager::resumeAccount(const Action& action) {
    if (failed(action))
        return abandonSession();
    sdk->getNodes(orAbandon([this](const Action&) {
        sdk->getAccountInfo(orAbandon([this](const Action&) { resumeDevice(); }));
    }));
}

void LoginManager::resumeDevice() {
    sdk->selectDevice(getSetting(setting::device).toULongLong(),
                      orAbandon(std::bind_front(&LoginManager::enterWithDevice, this)));
}

void LoginManager::verifyPassword(QString password) {
    sdk->checkPassword(password.toStdString(), onFinish([this](const Action& action) {
                           if (failed(action))
                               emit logoutError();
                           else
                               emit logoutSuccess();
                       }));
}

void LoginManager::logout() {
    stopEverySync([this] { logoutProcess(); });
}

/// Runs `next` once all have stopped; if one could not be, signs out instead.
void LoginManager::stopEverySync(Step next) {
    const auto folders = syncedFolders();
    if (folders.isEmpty())
        return next();

    struct Progress {
        qsizetype pending;
        Step next;
    };
    const auto progress = std::make_shared<Progress>(Progress{folders.size(), std::move(next)});
    for (const corvane::Handle folder : folders) {
        sdk->manageFolderSync(folder, onFinish([this, folder, progress](const Action& action) {
                                  if (failed(action)) {
                                      showActionError(action);
                                      progress->next = [this] { logoutProcess(); };
                                  } else {
                                      // The call inverts a flag: a second one would switch it on again.
                                      settings().remove(setting::syncPrefix + toDecimal(folder));
                                  }
                                  if (--progress->pending == 0)
                                      progress->next();
                              }));
    }
}

void LoginManager::logoutProcess() {
    setLoading(true);
    // Edits that were never uploaded would go with the data folder.
    Application::instance().beforeSignOut([this, alive = QPointer(this)] {
        if (alive)
            sdk->logout(onFinish(std::bind_front(&LoginManager::finishLogout, this)));
    });
}

/// Whatever the service answers, the SDK has dropped its session by now.
void LoginManager::finishLogout(const Action& action) {
    const bool hadNoSession = action->getError().is(Error::Forbidden);
    if (hadNoSession && getSession().isEmpty())
        return setLoading(false);

    forgetSession();
    if (keepUnsavedEdits())
        cleanDataFolder();
    if (!failed(action))
        emit sendMessage(tr("Logout successfully"));
    else if (!hadNoSession)
        showActionError(action);
}

bool LoginManager::keepUnsavedEdits() {
    const kept_edits::Outcome kept = kept_edits::moveToDocuments();
    if (!kept.folder.isEmpty())
        emit sendError(tr("The changes that could not be uploaded are kept in %1").arg(kept.folder));
    if (kept.unmoved.isEmpty())
        return true;
    emit sendError(tr("The application data were kept, as they hold changes that could not be uploaded"));
    return false;
}

void LoginManager::accountExit() {
    forgetSession();
    emit sendMessage(tr("Account deleted successfully"));
}

void LoginManager::forgetSession() {
    settings().clear();
    setLoggedIn(false);
    setLoading(false);
}

void LoginManager::abandonSession() {
    sdk->logout();
    forgetSession();
}

corvane::ActionListener* LoginManager::orAbandon(Completion next) {
    return onFinish([this, next = std::move(next)](const Action& action) {
        if (!failed(action))
            return next(action);
        abandonSession();
        showActionError(action);
    });
}
