#include "platform/private_file.h"

#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane::platform {

namespace {

constexpr mode_t folderMode = 0700;
constexpr mode_t fileMode = 0600;

bool isOwn(const char* path, struct stat& status) {
    return ::lstat(path, &status) == 0 && status.st_uid == ::geteuid();
}

bool preparePrivateFolder(const std::filesystem::path& path) {
    ::mkdir(path.c_str(), folderMode);
    // The name may be a link; then both the link and the folder behind it must be the user's.
    struct stat status {};
    return isOwn(path.c_str(), status) && isOwn((path / ".").c_str(), status) &&
           (status.st_mode & S_ISVTX) == 0 && ::chmod(path.c_str(), folderMode) == 0;
}

} // namespace

bool preparePrivateFile(const std::string& path) {
    const auto folder = std::filesystem::path(path).parent_path();
    if (!preparePrivateFolder(folder.empty() ? "." : folder))
        return false;
    // An existing file is not opened: closing it would drop the locks that this process holds on it.
    if (const int created = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, fileMode);
        created >= 0)
        ::close(created);
    struct stat status {};
    return isOwn(path.c_str(), status) && S_ISREG(status.st_mode) && ::chmod(path.c_str(), fileMode) == 0;
}

} // namespace corvane::platform
