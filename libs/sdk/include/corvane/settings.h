#pragma once

#include "corvane/deployment.h"

#include <chrono>
#include <memory>
#include <string>

namespace corvane {

class Clock;
class Disk;

/// The configuration of one SDK object, which keeps a copy of its own.
class CorvaneSettings {
public:
    CorvaneSettings() = default;
    explicit CorvaneSettings(std::string basePath) : basePath(std::move(basePath)) {}

    /// The folder of the local cache.
    const std::string& getBasePath() const { return basePath; }
    void setBasePath(std::string given) { basePath = std::move(given); }

    /// The client's part of the HTTP user agent. If it is empty, the application's name and version serve.
    const std::string& getUserAgent() const { return userAgent; }
    void setUserAgent(std::string given) { userAgent = std::move(given); }

    const Deployment& getDeployment() const { return deployment; }
    void setDeployment(Deployment given) { deployment = std::move(given); }

    /// What files are read and written through; null for the operating system. Tests inject faults here.
    const std::shared_ptr<Disk>& getDisk() const { return disk; }
    void setDisk(std::shared_ptr<Disk> given) { disk = std::move(given); }

    /// What backups are scheduled by; null for the system's clock. Tests set the time here.
    const std::shared_ptr<Clock>& getClock() const { return clock; }
    void setClock(std::shared_ptr<Clock> given) { clock = std::move(given); }

    /// How long a failed upload waits for its next attempt.
    std::chrono::milliseconds getTransferRetryDelay() const { return transferRetryDelay; }
    void setTransferRetryDelay(std::chrono::milliseconds given) { transferRetryDelay = given; }

private:
    std::string basePath;
    std::string userAgent;
    Deployment deployment;
    std::shared_ptr<Disk> disk;
    std::shared_ptr<Clock> clock;
    std::chrono::milliseconds transferRetryDelay = std::chrono::seconds{10};
};

} // namespace corvane
