#pragma once

#include "service/service.h"

#include <mutex>

namespace corvane::service {

/// Takes the place of e-mail: appends to a file and, if asked, to the console. Safe on any thread.
class Outbox {
public:
    Outbox(std::filesystem::path file, bool print) : file(std::move(file)), print(print) {}

    void send(Mail mail);
    std::vector<Mail> sent() const;

private:
    const std::filesystem::path file;
    const bool print;
    mutable std::mutex mutex;
    std::vector<Mail> mails;
};

} // namespace corvane::service
