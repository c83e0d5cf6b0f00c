#pragma once

#include <string>
#include <vector>

namespace corvane::test {

struct CommandResult {
    int status = -1;
    std::string output;
};

/// Runs an independent tool, such as {"unzip", "-t", path}, and collects its standard output.
CommandResult runCommand(const std::vector<std::string>& arguments);

} // namespace corvane::test
