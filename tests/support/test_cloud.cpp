#include "support/test_cloud.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <fstream>

#include <sys/file.h>

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

constexpr int sessionsPerUser = 6;
constexpr std::array names = {"Alice", "Bob", "Carol"};

TestUser person(const std::string& name) {
    std::string email = name + "@example.org";
    email.front() = static_cast<char>(std::tolower(email.front()));
    return {
        .firstName = name, .lastName = "Example", .email = email, .password = "Secret of " + name + " 1!"};
}

void signUp(service::Service& service, const TestUser& user, const fs::path& file) {
    CorvaneSettings settings;
    settings.setDeployment(Deployment::fromFile(service.deploymentFile()).value());
    Client client(settings);
    const auto id =
        client.ok(&Corvane::verifyEmail, user.email, user.firstName, user.lastName)->getTextString();
    client.ok(&Corvane::createAccountBasic, id, user.firstName, user.lastName, user.email, user.password,
              service.mailedPin(user.email));

    const auto info = client.ok(&Corvane::getUserInfo);
    std::ofstream out(file);
    out << info->getUserHandle() << ' ' << info->getAccountHandle() << '\n';
    for (int count = 0; count < sessionsPerUser; ++count)
        out << client.ok(&Corvane::newSession)->getSessionString() << '\n';
}

void makeSeed(const fs::path& seed) {
    service::Service service({seed / "service"});
    std::vector<std::future<void>> signUps;
    for (const char* name : names)
        signUps.push_back(
            std::async(std::launch::async, signUp, std::ref(service), person(name), seed / name));
    for (auto& signedUp : signUps)
        signedUp.get();
}

/// Tests run in parallel: the first to get the lock makes the seed.
fs::path findOrMakeSeed() {
    const fs::path seed = buildFolder() / "tests" / "seed";
    const fs::path stamp = seed / "complete";
    const std::unique_ptr<FILE, int (*)(FILE*)> lock(std::fopen((seed.string() + ".lock").c_str(), "we"),
                                                     std::fclose);
    if (!lock || flock(fileno(lock.get()), LOCK_EX) != 0)
        throw std::runtime_error("cannot lock " + seed.string());

    const auto built = fs::last_write_time(buildFolder() / "service" / "libcorvane_service.a");
    if (!fs::exists(stamp) || fs::last_write_time(stamp) != built) {
        fs::remove_all(seed);
        makeSeed(seed);
        std::ofstream{stamp};
        fs::last_write_time(stamp, built);
    }
    return seed;
}

const fs::path& seedFolder() {
    static const fs::path seed = [] {
        const char* level = std::getenv("CORVANE_TEST_LOG");
        spdlog::set_level(spdlog::level::from_str(level ? level : "off"));
        Corvane::globalInit("CorvaneTests", 1);
        return findOrMakeSeed();
    }();
    return seed;
}

service::Options seeded(const fs::path& folder) {
    fs::copy(seedFolder() / "service", folder, fs::copy_options::recursive);
    return {folder};
}

TestUser seededUser(const std::string& name) {
    TestUser user = person(name);
    std::ifstream in(seedFolder() / name);
    in >> user.user >> user.account;
    for (std::string session; in >> session;)
        user.sessions.push_back(session);
    return user;
}

} // namespace

fs::path buildFolder() {
    return fs::canonical("/proc/self/exe").parent_path().parent_path();
}

TestCloud::TestCloud()
    : service(seeded(dataFolder.path())),
      alice(seededUser(names[0])),
      bob(seededUser(names[1])),
      carol(seededUser(names[2])) {}

Client& TestCloud::signIn(TestUser& user, CorvaneSettings settings) {
    Client& client = newClient(std::move(settings));
    if (user.sessions.empty())
        user.sessions.push_back(client.ok(&Corvane::login, user.email, user.password)->getSessionString());
    client.resume(user.sessions.back());
    user.sessions.pop_back();
    return client;
}

Client& TestCloud::newClient(CorvaneSettings settings) {
    if (settings.getDeployment().apiUrl.empty())
        settings.setDeployment(deployment());
    return clients.emplace_back(std::move(settings));
}

Client& TestCloud::join(Client& host, TestUser& guest, AccessLevel level) {
    const auto link = host.ok(&Corvane::createJoinLink, guest.email, level)->getLinkString();
    Client& client = signIn(guest);
    const auto checked = client.ok(&Corvane::checkJoinLink, link, guest.email);
    client.session =
        client.ok(&Corvane::joinAccount, checked->getAccountHandle(), checked->getSessionString())
            ->getSessionString();
    client.loadCloud();
    return client;
}

Deployment TestCloud::deployment() const {
    return Deployment::fromFile(service.deploymentFile()).value();
}

} // namespace corvane::test
