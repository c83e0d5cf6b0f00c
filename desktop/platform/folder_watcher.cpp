#include "platform/folder_watcher.h"

#include "corvane/log.h"

#include <atomic>
#include <cstring>
#include <deque>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr uint32_t watchedEvents = IN_CREATE | IN_CLOSE_WRITE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                   IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_EXCL_UNLINK;

/// How long the first half of a move waits for the second, before it counts as having left the folder.
constexpr int pairingMilliseconds = 50;

/// The halves of a move are adjacent, but for what other processors queue at that moment.
constexpr std::ptrdiff_t pairingDistance = 256;

constexpr int forEver = -1;
constexpr std::size_t bufferSize = 64UL * 1024;

struct Descriptor {
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(number); }

    const int number;
};

struct Notice {
    int watch = 0;
    uint32_t mask = 0;
    uint32_t cookie = 0;
    std::string name;
};

using Identity = std::optional<std::pair<dev_t, ino_t>>;

Identity identityOf(const fs::path& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? Identity({status.st_dev, status.st_ino}) : std::nullopt;
}

/// A link is whole once it is made: no writer will close it.
bool isLink(const fs::path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && (S_ISLNK(status.st_mode) || status.st_nlink > 1);
}

bool liesIn(const std::string& path, const std::string& folder) {
    return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

} // namespace

class FolderWatcher::Reader {
public:
    Reader(FolderWatcher& owner, fs::path root) : owner(owner), root(std::move(root)) {}

    void run() {
        watchTree({});
        post(&FolderWatcher::ready);
        while (!stopped) {
            if (notices.empty())
                receive(forEver);
            else
                handleNext();
        }
    }

    void stop() {
        stopped = true;
        eventfd_write(wakeUp.number, 1);
    }

    bool isIntact() const { return identity && identityOf(root) == identity; }

private:
    template <class Signal, class... Arguments>
    void post(Signal signal, Arguments... arguments) {
        QMetaObject::invokeMethod(
            &owner, [target = &owner, signal, arguments...] { (target->*signal)(arguments...); },
            Qt::QueuedConnection);
    }

    void report(FileChange::Action action, const fs::path& path, const fs::path& oldPath = {}) {
        post(&FolderWatcher::changed, FileChange{action, path, oldPath});
    }

    void receive(int timeout) {
        std::array<pollfd, 2> sources{{{inotify.number, POLLIN, 0}, {wakeUp.number, POLLIN, 0}}};
        poll(sources.data(), sources.size(), timeout);
        const ssize_t length = read(inotify.number, buffer.data(), buffer.size());
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + offset);
            notices.push_back({event->wd, event->mask, event->cookie, event->len ? event->name : ""});
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }

    void handleNext() {
        const Notice notice = std::move(notices.front());
        notices.pop_front();
        if (notice.mask & IN_Q_OVERFLOW)
            return post(&FolderWatcher::overflowed);
        const auto folder = folders.find(notice.watch);
        if (folder == folders.end())
            return;
        if (notice.mask & IN_IGNORED)
            folders.erase(folder);
        else if (!notice.name.empty())
            handleEntry(notice, fs::path(folder->second) / notice.name);
        else if ((notice.mask & IN_UNMOUNT) || folder->second.empty())
            post(&FolderWatcher::lost);
    }

    void handleEntry(const Notice& notice, const fs::path& path) {
        if (notice.mask & IN_MOVED_FROM)
            return handleMove(notice, path);
        if (notice.mask & IN_DELETE)
            return report(FileChange::Delete, path);
        if (notice.mask & IN_CLOSE_WRITE)
            return report(FileChange::Modify, path);
        if (notice.mask & IN_ISDIR)
            watchTree(path);
        if ((notice.mask & (IN_ISDIR | IN_MOVED_TO)) || isLink(root / path))
            report(FileChange::Add, path);
    }

    void handleMove(const Notice& notice, const fs::path& oldPath) {
        auto path = takeDestination(notice.cookie);
        if (!path && std::ssize(notices) < pairingDistance) {
            receive(notices.empty() ? pairingMilliseconds : 0);
            path = takeDestination(notice.cookie);
        }
        if (notice.mask & IN_ISDIR)
            moveWatches(oldPath, path);
        path ? report(FileChange::Moved, *path, oldPath) : report(FileChange::Delete, oldPath);
    }

    std::optional<fs::path> takeDestination(uint32_t cookie) {
        const auto end = notices.begin() + std::min(pairingDistance, std::ssize(notices));
        const auto arrival = std::ranges::find(notices.begin(), end, cookie, &Notice::cookie);
        if (arrival == end || !folders.contains(arrival->watch))
            return std::nullopt;
        fs::path path = fs::path(folders[arrival->watch]) / arrival->name;
        notices.erase(arrival);
        return path;
    }

    void moveWatches(const std::string& from, const std::optional<fs::path>& to) {
        for (auto folder = folders.begin(); folder != folders.end();) {
            if (!liesIn(folder->second, from)) {
                ++folder;
            } else if (to) {
                (folder++)->second.replace(0, from.size(), to->native());
            } else {
                inotify_rm_watch(inotify.number, folder->first);
                folder = folders.erase(folder);
            }
        }
        // What was made just before the move could not be watched under its old path.
        if (to)
            watchTree(*to);
    }

    /// A folder is watched before it is listed, so that nothing slips in between.
    void watchTree(const fs::path& folder) {
        const fs::path full = root / folder;
        const int watch = inotify_add_watch(inotify.number, full.c_str(), watchedEvents);
        if (watch < 0)
            return LOG_WARN("Unable to watch {}: {}", full.native(), std::strerror(errno));
        folders[watch] = folder;

        std::error_code error;
        for (fs::directory_iterator entry(full, error), end; !stopped && entry != end;
             entry.increment(error)) {
            if (!entry->is_symlink(error) && entry->is_directory(error))
                watchTree(folder / entry->path().filename());
        }
    }

    FolderWatcher& owner;
    const fs::path root;
    const Identity identity = identityOf(root);
    const Descriptor inotify{inotify_init1(IN_NONBLOCK | IN_CLOEXEC)};
    const Descriptor wakeUp{eventfd(0, EFD_CLOEXEC)};
    std::atomic<bool> stopped = false;
    std::unordered_map<int, std::string> folders; ///< The relative path of each watch.
    std::deque<Notice> notices;
    alignas(inotify_event) std::array<char, bufferSize> buffer{};
};

FolderWatcher::FolderWatcher(fs::path folder)
    : reader(std::make_unique<Reader>(*this, std::move(folder))), thread(&Reader::run, reader.get()) {}

FolderWatcher::~FolderWatcher() {
    reader->stop();
    thread.join();
}

bool FolderWatcher::isIntact() const {
    return reader->isIntact();
}

} // namespace platform
