#include "platform/crash_handover.h"

#include "platform/private_folders.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

#include <fmt/format.h>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr auto successorArgument = "--after-crash";
constexpr auto algorithm = QCryptographicHash::Sha224;

bool writeAll(int file, std::string_view bytes) {
    return write(file, bytes.data(), bytes.size()) == std::ssize(bytes);
}

} // namespace

CrashHandover::CrashHandover()
    : program(QCoreApplication::applicationFilePath().toStdString()),
      reportFolder(crashReportFolder().toStdString()),
      reportPath(reportFolder + '/' + std::string(2 * QCryptographicHash::hashLength(algorithm), '0')),
      digest(std::make_unique<QCryptographicHash>(algorithm)) {
    if (int ends[2]; pipe2(ends, O_CLOEXEC) == 0) {
        textOutlet = ends[0];
        textInlet = ends[1];
    }
    posix_spawn_file_actions_init(&successorFiles);
    posix_spawn_file_actions_adddup2(&successorFiles, textOutlet, STDIN_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&successorFiles, STDERR_FILENO + 1);

    // The thread that fails may have signals blocked.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_init(&successorSignals);
    posix_spawnattr_setsigmask(&successorSignals, &none);
    posix_spawnattr_setflags(&successorSignals, POSIX_SPAWN_SETSIGMASK);
}

CrashHandover::~CrashHandover() {
    posix_spawnattr_destroy(&successorSignals);
    posix_spawn_file_actions_destroy(&successorFiles);
    close(textOutlet);
    close(textInlet);
}

bool CrashHandover::storeReport(std::string_view message) {
    digest->addData(QByteArrayView(message.data(), std::ssize(message)));
    char* name = &reportPath[reportFolder.size() + 1];
    for (const char byte : digest->resultView())
        name = fmt::format_to(name, "{:02x}", static_cast<std::uint8_t>(byte));

    mkdir(reportFolder.c_str(), S_IRWXU);
    const int file = open(reportPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        return false;
    const bool isWhole = writeAll(file, message);
    close(file);
    // Half a report would be refused at every sign-in.
    if (!isWhole)
        unlink(reportPath.c_str());
    return isWhole;
}

void CrashHandover::startSuccessor(std::string_view text) {
    char* const arguments[] = {program.data(), const_cast<char*>(successorArgument), nullptr};
    // The inlet stays open: its closing tells the successor that this process has ended.
    if (posix_spawn(nullptr, program.c_str(), &successorFiles, &successorSignals, arguments, environ) == 0)
        writeAll(textInlet, text);
}

std::optional<QString> CrashHandover::receive(const QStringList& arguments) {
    if (arguments.value(1) != successorArgument)
        return std::nullopt;
    QFile input;
    return input.open(stdin, QFile::ReadOnly) ? QString::fromUtf8(input.readAll()) : QString();
}

void exitAfter(std::chrono::seconds delay) {
    std::signal(SIGALRM, [](int) { _exit(EXIT_FAILURE); });
    alarm(static_cast<unsigned>(delay.count()));
}

} // namespace platform
