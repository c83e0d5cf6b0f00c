#include "core/outbox.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>

namespace corvane::service {

void Outbox::send(Mail mail) {
    const auto text = fmt::format("To: {}\nSubject: {}\n\n{}\n\n", mail.to, mail.subject, mail.text);
    const std::scoped_lock lock(mutex);
    std::ofstream(file, std::ios::app) << text;
    if (print)
        std::cout << text << std::flush;
    mails.push_back(std::move(mail));
}

std::vector<Mail> Outbox::sent() const {
    const std::scoped_lock lock(mutex);
    return mails;
}

} // namespace corvane::service
