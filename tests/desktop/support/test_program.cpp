#include "desktop/support/test_program.h"

#include "login/login_manager.h"
#include "shell/utils.h"

namespace corvane::test {

void TestProgram::open() {
    window.emplace(programDeployment);
}

void TestProgram::openSignedIn() {
    openSession(client.ok(&Corvane::newSession)->getSessionString(), client);
}

void TestProgram::openSignedInAs(Client& other) {
    openSession(other.session, other);
}

void TestProgram::openSession(const std::string& session, Client& registrar) {
    quit();
    // If the device exists, the refusal names it. Who may not register one uses alice's.
    NodePtr laptop = registrar.call(&Corvane::registerDevice, "Laptop")->getNode();
    if (!laptop)
        laptop = client.call(&Corvane::registerDevice, "Laptop")->getNode();
    device = laptop->getHandle();

    store(setting::session, toQString(session));
    store(setting::device, qulonglong{device});
    store(setting::deviceName, "Laptop");
    store(setting::recoveryKeyValidate, true);
    reopen();
}

void TestProgram::reopen() {
    quit();
    open();
    const auto& login = window->manager<LoginManager>();
    waitUntil([&] { return !login.isLoading(); }, "the session to be resumed");
}

void TestProgram::reopenInSpanish() {
    store(setting::language, Utils::ESP);
    reopen();
}

void TestProgram::store(const QString& key, const QVariant& value) {
    std::optional<Application> standIn;
    if (!window)
        standIn.emplace(programDeployment);
    Manager::setSetting(key, value);
}

} // namespace corvane::test
