#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace corvane::test {

/// A folder of one test's own, removed with all it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return root; }
    std::string operator/(std::string_view name) const { return root / name; }

    /// Writes a file, and the folders above it; returns its path.
    std::string write(std::string_view name, std::string_view content) const;

private:
    std::filesystem::path root;
};

/// Throws if the file cannot be opened.
std::string readFile(const std::filesystem::path& path);

/// Bytes that do not compress, the same for the same seed.
std::string noise(std::size_t size, unsigned seed = 1);

} // namespace corvane::test
