#include "support/command.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace corvane::test {
namespace {

std::string quotedForShell(const std::string& argument) {
    std::string quoted = "'";
    for (const char character : argument)
        quoted += character == '\'' ? std::string("'\\''") : std::string(1, character);
    return quoted + "' ";
}

} // namespace

CommandResult runCommand(const std::vector<std::string>& arguments) {
    std::string line;
    for (const auto& argument : arguments)
        line += quotedForShell(argument);

    CommandResult result;
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, BUFSIZ> buffer{};
    while (const auto count = std::fread(buffer.data(), 1, buffer.size(), pipe))
        result.output.append(buffer.data(), count);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace corvane::test
