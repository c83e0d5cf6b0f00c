#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace corvane::test {

/// The files below a folder by their relative paths, with their contents. An empty folder is a path that ends
/// in "/".
using LocalTree = std::map<std::string, std::string>;

void writeTree(const std::filesystem::path& folder, const LocalTree& tree);
LocalTree readTree(const std::filesystem::path& folder);

/// Whether the folder holds exactly that tree. A failure names the paths that differ, not their contents.
testing::AssertionResult holdsTree(const std::filesystem::path& folder, const LocalTree& expected);

} // namespace corvane::test
