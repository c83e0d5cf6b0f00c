#pragma once

#include <QString>

#include <chrono>
#include <optional>
#include <spawn.h>
#include <string>

class QCryptographicHash;

namespace platform {

/// Stores a crash report, and passes its text on to a fresh copy of the program. The constructor prepares all
/// that takes memory or locks, so the other two steps are safe in a signal handler. Each is for one use.
class CrashHandover {
public:
    CrashHandover();
    ~CrashHandover();

    /// Into the crash report folder, named by its SHA-224.
    bool storeReport(std::string_view message);
    const std::string& getReportPath() const { return reportPath; }

    void startSuccessor(std::string_view text);

    /// In a copy started that way: waits until the crashed process is gone, and gives its text. No value in
    /// any other copy.
    static std::optional<QString> receive(const QStringList& arguments);

private:
    std::string program;
    std::string reportFolder;
    std::string reportPath;
    std::unique_ptr<QCryptographicHash> digest;
    int textOutlet = -1;
    int textInlet = -1;
    posix_spawn_file_actions_t successorFiles;
    posix_spawnattr_t successorSignals;
};

/// Ends the process with exit code 1 if it is still there after `delay`. Safe in a signal handler.
void exitAfter(std::chrono::seconds delay);

} // namespace platform
