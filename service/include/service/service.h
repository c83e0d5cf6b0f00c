#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::service {

struct Options {
    std::filesystem::path dataFolder; ///< Made if it is missing.
    int port = 0;                     ///< On loopback; 0 takes a free one.
    bool printMail = false;           ///< Whether the outbox also goes to the console.
};

/// What a real service would have sent by e-mail.
struct Mail {
    std::string to;
    std::string subject;
    std::string text;
};

inline constexpr int always = std::numeric_limits<int>::max();

/// A way for HTTP exchanges to go wrong.
struct Fault {
    enum class Kind {
        Status,      ///< Answered with `status` and not carried out.
        Delay,       ///< Carried out after `delay`, or as soon as the faults are cleared.
        DropRequest, ///< The connection closes and nothing is carried out.
        DropAnswer,  ///< Carried out, then the connection closes without an answer.
        CutBody,     ///< The connection closes after half of the announced body.
        ShortBody,   ///< A well-formed answer that holds only the first half of the body.
        CorruptBody, ///< Every byte of the body after the first four is changed.
    };

    Kind kind = Kind::Status;
    std::string endpoint = "api"; ///< The first segment of the paths that it strikes.
    std::string command;          ///< If not empty, only batches that hold a message with this identifier.
    int status = 500;
    std::chrono::milliseconds delay{};
    int skip = 0;  ///< Matching exchanges to let pass first.
    int times = 1; ///< Matching exchanges to strike.
};

/// The local service. It listens from construction on; every method may be called from any thread.
class Service {
public:
    /// Throws std::runtime_error if the data folder or the port cannot be used.
    explicit Service(Options options);
    ~Service();

    /// Closes every connection and refuses new ones, until `start` listens again on the same port.
    void stop();
    void start();

    int port() const;
    std::string url() const;

    /// The file that configures a client for this service.
    std::filesystem::path deploymentFile() const;
    std::filesystem::path certificateFile() const;

    /// The mail sent since construction, oldest first.
    std::vector<Mail> outbox() const;

    /// The PIN in the last mail to that address. Throws if there is none.
    int mailedPin(std::string_view address) const;

    /// Seconds since the Unix epoch. A clock that was set stands still; without a value it is the system's.
    std::int64_t time() const;
    void setTime(std::optional<std::int64_t> time);

    /// Answers messages that have this identifier with an error code, without carrying them out.
    void failCommand(std::string_view identifier, int error, int times = 1);
    void addFault(Fault fault);
    /// Answers the next GetEvents messages with the complete state.
    void forceFullReload(int times = 1);
    /// Leaves the user's own e-mail out of the next sign-in answers, which need not carry it.
    void omitSignInEmail(int times = 1);
    void clearFaults();

    /// How many messages with this identifier, or exchanges with this endpoint, have arrived.
    int count(std::string_view identifierOrEndpoint) const;
    /// Waits until that many have arrived. False if they do not within a minute.
    bool waitForCount(std::string_view identifierOrEndpoint, int count) const;

    /// Overrides the storage that the account's plan gives.
    void setQuota(std::uint64_t account, std::uint64_t bytes);
    /// A suspended account has no credit, and signing in to it reports an invoicing problem.
    void setSuspended(std::uint64_t account, bool suspended);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace corvane::service
