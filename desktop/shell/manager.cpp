#include "shell/manager.h"

#include "corvane/log.h"
#include "platform/private_folders.h"
#include "shell/action_error_text.h"
#include "shell/application.h"
#include "shell/tray_notifier.h"

Manager::Manager(QObject* parent) : QObject(parent) {
    platform::dataFolder();
}

Manager::SdkPtr Manager::getSdk() {
    return Application::instance().getSdk(Application::Sdk::Main);
}

Manager::SdkPtr Manager::getLinkSdk() {
    return Application::instance().getSdk(Application::Sdk::Link);
}

Manager::SdkPtr Manager::getOutboxSdk() {
    return Application::instance().getSdk(Application::Sdk::Outbox);
}

const corvane::Deployment& Manager::getDeployment() {
    return Application::instance().getDeployment();
}

Settings& Manager::settings() {
    return Application::instance().getSettings();
}

QVariant Manager::getSetting(const QString& key) {
    return settings().value(key);
}

void Manager::setSetting(const QString& key, const QVariant& value) {
    settings().setValue(key, value);
}

bool Manager::hasSession() {
    return !getSetting(setting::session).toString().isEmpty() &&
           getSetting(setting::device).toULongLong() != 0;
}

void Manager::setLoading(bool busy) {
    loading = busy;
    if (!busy)
        emit setLoaderText({});
    emit loadingChanged();
}

void Manager::showActionError(const Action& action) {
    LOG_ERROR("Error in action {}: {}", action->getTypeName(), action->getError().getMessage());
    if (const QString text = actionErrorText(*action); !text.isEmpty())
        emit sendError(text);
}

corvane::ActionListener* Manager::onFinish(Completion completion) const {
    return whenFinished(this, std::move(completion));
}

corvane::ActionListener* Manager::onSuccess(Completion next) {
    return onFinish([this, next = std::move(next)](const Action& action) {
        if (!failed(action))
            return next(action);
        setLoading(false);
        showActionError(action);
    });
}

void Manager::showTrayMessage(const QString& title, const QString& message) {
    TrayNotifier::instance().showMessage(title, message);
}
