#include "service/service.h"

#include "accounts/accounts.h"
#include "drive/drive.h"
#include "http/batch.h"
#include "http/router.h"
#include "sharing/sharing.h"
#include "utility/utility.h"

#include <fmt/format.h>

namespace corvane::service {

struct Service::Parts {
    explicit Parts(const Options& options)
        : context(options),
          identity(context.dataFolder),
          server(identity, options.port, [this](Post& post) { return route(context, post); }) {}

    Context context;
    Identity identity;
    Server server;
    std::mutex startStop;
};

Service::Service(Options options) : parts(std::make_unique<Parts>(options)) {
    Context& context = parts->context;
    context.url = fmt::format("https://127.0.0.1:{}", port());
    context.endpoints.emplace(batchEndpoint, [&context](Post& post) { return answerBatch(context, post); });
    installAccounts(context);
    installDrive(context);
    installSharing(context);
    installUtilities(context);
    start();
    parts->identity.writeDeployment(context.url);
}

Service::~Service() {
    stop();
}

void Service::stop() {
    const std::scoped_lock lock(parts->startStop);
    parts->server.stop([this] { parts->context.setStopping(true); });
}

void Service::start() {
    const std::scoped_lock lock(parts->startStop);
    parts->context.setStopping(false);
    parts->server.start();
}

int Service::port() const {
    return parts->server.port();
}

std::string Service::url() const {
    return parts->context.url;
}

std::filesystem::path Service::deploymentFile() const {
    return parts->identity.deploymentFile;
}

std::filesystem::path Service::certificateFile() const {
    return parts->identity.certificateFile;
}

std::vector<Mail> Service::outbox() const {
    return parts->context.outbox.sent();
}

int Service::mailedPin(std::string_view address) const {
    const auto mails = outbox();
    for (auto mail = mails.rbegin(); mail != mails.rend(); ++mail)
        if (mail->to == address && mail->text.starts_with(pinPreamble))
            return std::stoi(mail->text.substr(pinPreamble.size()));
    throw std::runtime_error(fmt::format("No PIN was mailed to {}", address));
}

std::int64_t Service::time() const {
    return parts->context.switches.now();
}

void Service::setTime(std::optional<std::int64_t> time) {
    parts->context.switches.setTime(time);
}

void Service::failCommand(std::string_view identifier, int error, int times) {
    parts->context.switches.failCommand(identifier, error, times);
}

void Service::addFault(Fault fault) {
    parts->context.switches.addFault(std::move(fault));
}

void Service::forceFullReload(int times) {
    parts->context.switches.forceFullReload(times);
}

void Service::omitSignInEmail(int times) {
    parts->context.switches.omitSignInEmail(times);
}

void Service::clearFaults() {
    parts->context.switches.clear();
}

int Service::count(std::string_view identifierOrEndpoint) const {
    return parts->context.switches.count(identifierOrEndpoint);
}

bool Service::waitForCount(std::string_view identifierOrEndpoint, int count) const {
    return parts->context.switches.waitForCount(identifierOrEndpoint, count);
}

void Service::setQuota(std::uint64_t account, std::uint64_t bytes) {
    parts->context.transact([&](Database& database) {
        database.run("UPDATE accounts SET storageTotal = ? WHERE handle = ?", bytes, account);
    });
}

void Service::setSuspended(std::uint64_t account, bool suspended) {
    parts->context.transact([&](Database& database) {
        database.run("UPDATE accounts SET suspended = ? WHERE handle = ?", suspended, account);
    });
}

} // namespace corvane::service
