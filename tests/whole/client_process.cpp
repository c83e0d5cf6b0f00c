#include "whole/client_process.h"

#include "support/test_cloud.h"

#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace corvane::test {

void ClientProcess::start() {
    // A killed process neither tidies up nor has an exit code that tells of a data race.
    std::vector<std::string> words{"env",
                                   "TMPDIR=" + folder.path().string(),
                                   "TSAN_OPTIONS=halt_on_error=1",
                                   buildFolder() / "tests" / "soak-client",
                                   deploymentFile,
                                   folder.path()};
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throw std::runtime_error("no socket pair");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    // It must not hold the service's connections open.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    const int failure = posix_spawnp(&process, arguments.front(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    close(ends[1]);
    socket = ends[0];
    if (failure != 0)
        throw std::runtime_error("cannot start the client");
}

void ClientProcess::kill() {
    if (process == 0)
        return;
    ::kill(process, SIGKILL);
    waitpid(std::exchange(process, 0), nullptr, 0);
    close(socket);
}

bool ClientProcess::quit() {
    shutdown(socket, SHUT_WR);
    if (!isReadable(patience))
        return false;
    int status = -1;
    waitpid(std::exchange(process, 0), &status, 0);
    close(socket);
    return status == 0;
}

void ClientProcess::send(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words)
        line += word + '\t';
    line.back() = '\n';
    if (::send(socket, line.data(), line.size(), MSG_NOSIGNAL) != std::ssize(line))
        throw std::runtime_error("the client has ended");
}

bool ClientProcess::isReadable(std::chrono::milliseconds limit) const {
    pollfd wanted{.fd = socket, .events = POLLIN};
    return poll(&wanted, 1, static_cast<int>(limit.count())) == 1;
}

std::optional<ClientProcess::Answer> ClientProcess::receive(std::chrono::milliseconds limit) {
    if (!isReadable(limit))
        return std::nullopt;
    std::string line;
    while (!line.ends_with('\n')) {
        std::array<char, BUFSIZ> buffer{};
        const ssize_t count = read(socket, buffer.data(), buffer.size());
        if (count <= 0)
            throw std::runtime_error("the client has ended");
        line.append(buffer.data(), count);
    }
    line.pop_back();
    return Answer{Error{std::stoi(line)}, line.substr(line.find(' ') + 1)};
}

} // namespace corvane::test
