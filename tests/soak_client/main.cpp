// One client of the soak: `soak-client DEPLOYMENT CACHE_FOLDER`. It reads a command from each line of its
// input, with tabs between the words, and answers with a line: the error code, a blank and the result.

#include "support/client.h"
#include "support/mailbox.h"
#include "whole/cloud_listing.h"

#include <iostream>
#include <sstream>

namespace corvane::test {
namespace {

using Words = std::vector<std::string>;

constexpr const char* onLeapDays = "0 0 0 29 2 *";
constexpr std::chrono::milliseconds transferRetryDelay{50};

/// Hears how backup runs end. Null stands for a reload, which disarms a backup that has not run yet.
struct RunListener : MultiListener {
    void onActionFinish(ActionPtr action) override {
        if (action->getType() == ActionType::Backup)
            ends.put(std::move(action));
    }

    void onEvent(EventPtr event) override {
        if (event->getType() == EventType::ReloadFinished)
            ends.put(nullptr);
    }

    Mailbox<ActionPtr> ends;
};

std::string answer(Error error, const std::string& result = {}) {
    return std::to_string(error.getCode()) + ' ' + result;
}

std::string answer(const ActionPtr& action) {
    return answer(action->getError(), std::to_string(action->getNode() ? action->getNode()->getHandle() : 0));
}

class SoakClient {
public:
    explicit SoakClient(CorvaneSettings settings) : client(std::move(settings)) {
        client->addActionListener(&runs);
        client->addEventListener(&runs);
    }

    std::string carryOut(const Words& words) {
        const std::string& command = words.at(0);
        const auto handle = [&](std::size_t index) { return Handle{std::stoull(words.at(index))}; };
        if (command == "resume")
            return resume(words.at(1));
        if (command == "upload")
            return answer(client.call(&Corvane::upload, words.at(1), handle(2)));
        if (command == "download")
            return answer(client.call(&Corvane::download, handle(1), words.at(2)));
        if (command == "move")
            return answer(client.call(&Corvane::moveNode, handle(1), handle(2)));
        if (command == "delete")
            return answer(client.call(&Corvane::deleteNodeByHandle, handle(1)));
        if (command == "backup")
            return backUp(words.at(1), handle(2));
        if (command == "list")
            return list();
        throw std::runtime_error("unknown command " + command);
    }

private:
    std::string resume(const std::string& session) {
        Error error = client.error(&Corvane::resumeSession, session);
        if (error.isSuccess())
            error = client.error(&Corvane::getNodes);
        if (error.isSuccess())
            client.events.take(EventType::AccountReady);
        return answer(error);
    }

    std::string backUp(const std::string& path, Handle device) {
        while (!runs.ends.empty())
            runs.ends.take();
        if (const auto selection = client.call(&Corvane::selectDevice, device);
            selection->getError().isFailure())
            return answer(selection);
        const auto creation = client.call(&Corvane::createBackup, std::filesystem::path(path).filename(), 0,
                                          onLeapDays, path, 0, BackupStatus::Pending);
        if (creation->getError().isFailure())
            return answer(creation);
        while (const ActionPtr run = runs.ends.take()) {
            if (run->getNodeHandle() == creation->getNode()->getHandle())
                return answer(run);
        }
        return answer(Error::Cancelled);
    }

    std::string list() {
        // Every batch brings the events so far.
        if (const Error error = client.error(&Corvane::ping); error.isFailure())
            return answer(error);
        const auto listing = listCloud(client);
        return listing ? answer(Error::Success, *listing) : answer(Error::Incomplete);
    }

    RunListener runs;
    Client client;
};

Words splitAtTabs(const std::string& line) {
    Words words;
    std::istringstream stream(line);
    for (std::string word; std::getline(stream, word, '\t');)
        words.push_back(word);
    return words;
}

} // namespace
} // namespace corvane::test

int main(int argumentCount, char** arguments) {
    using namespace corvane;
    if (argumentCount != 3)
        return EXIT_FAILURE;

    // The log goes where the answers would, so these get a descriptor of their own.
    const std::unique_ptr<FILE, int (*)(FILE*)> answers(fdopen(dup(STDOUT_FILENO), "w"), std::fclose);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    Corvane::setLogLevel(std::getenv("CORVANE_TEST_LOG") ? log::Level::Debug : log::Level::Off);
    Corvane::globalInit("CorvaneSoak", 1);

    CorvaneSettings settings(arguments[2]);
    settings.setDeployment(Deployment::fromFile(arguments[1]).value());
    settings.setTransferRetryDelay(test::transferRetryDelay);
    test::SoakClient client(std::move(settings));
    for (std::string line; std::getline(std::cin, line);) {
        std::fprintf(answers.get(), "%s\n", client.carryOut(test::splitAtTabs(line)).c_str());
        std::fflush(answers.get());
    }
}
