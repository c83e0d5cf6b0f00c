#include "service/service.h"

#include <malloc.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <iostream>

namespace {

using corvane::service::Service;

/// The port of the last run if it is still free, so that running clients find the service again.
std::unique_ptr<Service> startIn(const std::filesystem::path& folder) {
    const auto portFile = folder / "port";
    int lastPort = 0;
    std::ifstream(portFile) >> lastPort;

    const auto startOn = [&](int port) {
        return std::make_unique<Service>(corvane::service::Options{folder, port, /*printMail=*/true});
    };
    std::unique_ptr<Service> service;
    try {
        service = startOn(lastPort);
    } catch (const std::runtime_error&) {
        service = startOn(0);
    }
    std::ofstream(portFile) << service->port() << '\n';
    return service;
}

/// Otherwise the heap of each connection's thread grows page by page, and shrinks after each chunk.
void keepHeapReserve() {
    constexpr int reserve = 64 << 20;
    mallopt(M_TOP_PAD, reserve);
    mallopt(M_MMAP_THRESHOLD, reserve / 2);
}

} // namespace

int main(int count, char** arguments) {
    if (count != 2 || arguments[1][0] == '-') {
        std::cerr << "Usage: corvane-service DATA_DIR\n";
        return 2;
    }

    keepHeapReserve();
    umask(S_IRWXG | S_IRWXO); // PINs and two-factor secrets stay private also in a folder that is not.

    // Blocked before any thread starts, so that only sigwait takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const auto service = startIn(arguments[1]);
        std::cout << "Listening on " << service->url()
                  << "\nCORVANE_DEPLOYMENT=" << service->deploymentFile().string() << std::endl;
        int signal = 0;
        sigwait(&stopSignals, &signal);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
