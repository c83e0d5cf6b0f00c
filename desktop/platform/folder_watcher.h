#pragma once

#include <QObject>

#include <filesystem>
#include <memory>
#include <thread>

namespace platform {

/// Paths are relative to the watched folder, and keep their bytes whatever the encoding.
struct FileChange {
    enum Action { Add = 1, Delete = 2, Modify = 3, Moved = 4 };

    Action action = Add;
    std::filesystem::path path;
    std::filesystem::path oldPath; ///< Only of a move.
};

/// Watches one folder with all that is or comes to be below it, on a thread of its own. Links are not
/// followed. A file is reported when its writer closes it, and a new folder once, whatever it holds by then.
class FolderWatcher : public QObject {
    Q_OBJECT

public:
    explicit FolderWatcher(std::filesystem::path folder);
    ~FolderWatcher() override;

    /// Whether the path still leads to the folder that it led to at first.
    bool isIntact() const;

signals:
    // These come from the event loop of this object's thread, and never after its destruction.

    /// Every change from now on is reported, as far as the system's limit on watches allows.
    void ready();
    void changed(const platform::FileChange& change);

    /// Changes were lost, and new folders may have gone unwatched.
    void overflowed();

    /// The folder itself was deleted or moved, or a disk was unmounted at or below it.
    void lost();

private:
    class Reader;

    std::unique_ptr<Reader> reader;
    std::thread thread;
};

} // namespace platform
