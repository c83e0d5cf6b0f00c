// One step of the benchmark in a process of its own; scripts/bench puts the steps together and times them.

#include "client.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <iostream>
#include <regex>

namespace corvane::bench {
namespace {

using Arguments = std::span<const std::string>;

constexpr const char* email = "bench@example.org";
constexpr const char* deviceName = "Bench";
constexpr const char* backupName = "Files";
constexpr const char* onLeapDays = "0 0 0 29 2 *";
constexpr std::size_t listingsAtOnce = 32;

std::string password() {
    const char* given = std::getenv("CORVANE_BENCH_PASSWORD");
    if (!given)
        throw std::runtime_error("CORVANE_BENCH_PASSWORD is not set");
    return given;
}

int32_t mailedPin(const std::string& outbox) {
    std::ifstream mail(outbox);
    const std::string text(std::istreambuf_iterator<char>(mail), {});
    std::smatch pin;
    if (!std::regex_search(text, pin, std::regex(R"(\b\d{6}\b)")))
        throw std::runtime_error("No PIN in " + outbox);
    return std::stoi(pin.str());
}

void signUp(Client& client, Arguments arguments) {
    const std::string id = client.run(&Corvane::verifyEmail, email, "Bench", "Mark")->getTextString();
    client.run(&Corvane::createAccountBasic, id, "Bench", "Mark", email, password(), mailedPin(arguments[0]));
}

void upload(Client& client, Arguments arguments) {
    client.signIn(email, password());
    client.run(&Corvane::upload, arguments[0], client.find("/"));
}

void download(Client& client, Arguments arguments) {
    client.signIn(email, password());
    client.run(&Corvane::download, client.find(arguments[0]), arguments[1]);
}

void takeSnapshot(Client& client, Handle backup) {
    client.run(&Corvane::changeBackupStatus, backup, BackupStatus::Pending);
    client.awaitBackup();
}

void createBackup(Client& client, Arguments arguments) {
    constexpr int64_t fromNow = 0;
    constexpr int32_t keepAll = 0;
    client.signIn(email, password());
    client.run(&Corvane::registerDevice, deviceName);
    const ActionPtr created = client.run(&Corvane::createBackup, backupName, fromNow, onLeapDays,
                                         arguments[0], keepAll, BackupStatus::Enabled);
    takeSnapshot(client, created->getNode()->getHandle());
}

Handle resumeBackup(Client& client) {
    client.resume();
    const Handle device = client.run(&Corvane::getDeviceByName, deviceName)->getNode()->getHandle();
    client.run(&Corvane::selectDevice, device);
    return client.run(&Corvane::getBackupByName, device, backupName)->getNode()->getHandle();
}

void repeatBackup(Client& client, Arguments) {
    const Handle backup = resumeBackup(client);
    client.run(&Corvane::authorizeBackup, backup);
    takeSnapshot(client, backup);
}

void restoreBackup(Client& client, Arguments arguments) {
    const NodeListPtr last =
        client.run(&Corvane::getLastSnapshotsByBackup, resumeBackup(client), 1)->getNodes();
    client.run(&Corvane::download, last->at(0)->getHandle(), arguments[0]);
}

void multiply(Client& client, Arguments arguments) {
    client.signIn(email, password());
    const Handle original = client.find(arguments[0]);
    const Handle root = client.find("/");
    for (int copy = std::stoi(arguments[1]); copy <= std::stoi(arguments[2]); ++copy) {
        const ActionPtr folder = client.run(&Corvane::createFolder, root, "copy " + std::to_string(copy));
        client.run(&Corvane::copyNode, original, folder->getNode()->getHandle());
    }
}

/// A sign-in alone fetches only the top of the tree, so this goes on to list every folder.
void load(Client& client, Arguments) {
    client.signIn(email, password());
    std::vector<Handle> unlisted{client.find("/")};
    std::deque<std::future<ActionPtr>> listings;
    std::size_t nodes = 0;
    while (!unlisted.empty() || !listings.empty()) {
        for (; !unlisted.empty() && listings.size() < listingsAtOnce; unlisted.pop_back())
            listings.push_back(client.start(&Corvane::getChildren, unlisted.back()));
        const NodeListPtr children = succeeded(listings.front().get())->getNodes();
        listings.pop_front();
        nodes += children->size();
        for (const NodePtr& child : *children) {
            if (!child->isFile())
                unlisted.push_back(child->getHandle());
        }
    }
    std::cout << nodes << '\n';
}

void list(Client& client, Arguments arguments) {
    client.resume();
    std::cout << client.run(&Corvane::getChildren, client.find(arguments[0]))->getNodes()->size() << '\n';
}

struct Command {
    std::string_view name;
    std::vector<std::string_view> parameters;
    void (*run)(Client&, Arguments);
};

const std::array<Command, 9> commands{{
    {"sign-up", {"OUTBOX_FILE"}, signUp},
    {"upload", {"LOCAL_PATH"}, upload},
    {"download", {"CLOUD_PATH", "LOCAL_PATH"}, download},
    {"create-backup", {"LOCAL_PATH"}, createBackup},
    {"repeat-backup", {}, repeatBackup},
    {"restore-backup", {"LOCAL_PATH"}, restoreBackup},
    {"multiply", {"CLOUD_PATH", "FIRST_COPY", "LAST_COPY"}, multiply},
    {"load", {}, load},
    {"list", {"CLOUD_PATH"}, list},
}};

int printUsage() {
    for (const Command& command : commands)
        fmt::print(stderr, "corvane-bench CLIENT_DIR {} {}\n", command.name,
                   fmt::join(command.parameters, " "));
    return 2;
}

int run(Arguments words) {
    constexpr std::size_t leadingWords = 2;
    if (words.size() < leadingWords)
        return printUsage();
    const auto command = std::ranges::find(commands, words[1], &Command::name);
    const Arguments arguments = words.subspan(leadingWords);
    if (command == commands.end() || arguments.size() != command->parameters.size())
        return printUsage();

    Corvane::setLogLevel(log::Level::Off);
    Corvane::globalInit("CorvaneBench", 1);
    Client client(words[0]);
    command->run(client, arguments);
    return 0;
}

} // namespace
} // namespace corvane::bench

int main(int count, char** words) try {
    return corvane::bench::run(std::vector<std::string>(words + 1, words + count));
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
