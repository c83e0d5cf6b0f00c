#include "client.h"

#include <fmt/format.h>

#include <fstream>

namespace corvane::bench {
namespace {

CorvaneSettings settingsFor(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    const auto deployment = Deployment::fromEnvironment();
    if (!deployment)
        throw std::runtime_error("The deployment file cannot be read");
    CorvaneSettings settings(folder);
    settings.setDeployment(*deployment);
    return settings;
}

} // namespace

ActionPtr succeeded(ActionPtr action) {
    if (action->getError().isFailure())
        throw std::runtime_error(fmt::format("{}: {}", action->getTypeName(), action->getErrorMessage()));
    return action;
}

Client::Client(std::filesystem::path given) : folder(std::move(given)), sdk(nullptr, settingsFor(folder)) {
    sdk.addEventListener(&listener);
    sdk.addActionListener(&listener);
}

void Client::signIn(const std::string& email, const std::string& password) {
    std::ofstream(sessionFile()) << run(&Corvane::login, email, password)->getSessionString();
    loadCloud();
}

void Client::resume() {
    std::string session;
    std::ifstream(sessionFile()) >> session;
    run(&Corvane::resumeSession, session);
    loadCloud();
}

void Client::loadCloud() {
    run(&Corvane::getNodes);
    listener.accountReady.get_future().wait();
}

Handle Client::find(const std::string& path) {
    return run(&Corvane::getNodeByPath, path)->getNode()->getHandle();
}

ActionPtr Client::awaitBackup() {
    return succeeded(listener.backupFinished.get_future().get());
}

void Client::Listener::onEvent(std::shared_ptr<EventData> event) {
    if (event->getType() == EventType::AccountReady)
        accountReady.set_value();
}

void Client::Listener::onActionFinish(ActionPtr action) {
    if (action->getType() == ActionType::Backup)
        backupFinished.set_value(std::move(action));
}

} // namespace corvane::bench
