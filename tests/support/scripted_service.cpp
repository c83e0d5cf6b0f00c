#include "support/scripted_service.h"

#include "protocol/events.h"
#include "protocol/test.h"

namespace corvane::test {

ScriptedService::ScriptedService() : server([this](const auto& post, std::size_t) { return serve(post); }) {}

ScriptedService::~ScriptedService() {
    // The server ends only when no poll waits, and one may still be on its way.
    constexpr int morePollsThanCanWait = 64;
    for (int i = 0; i < morePollsThanCanWait; ++i)
        answerPoll({"0"});
}

Deployment ScriptedService::deployment() const {
    return {.apiUrl = server.url("/api"),
            .apiQueryValue = "scripted",
            .pinnedKey = server.pin(),
            .caFile = server.caFile()};
}

void ScriptedService::answer(const std::string& identifier, std::string bytes) {
    const std::lock_guard lock(mutex);
    answers.emplace(identifier, std::move(bytes));
}

TlsServer::Answer ScriptedService::serve(const TlsServer::Post& post) {
    if (post.target.starts_with("/poll")) {
        polls.put(post);
        return pollAnswers.take();
    }
    TlsServer::Answer answer{.status = batchStatus};
    for (std::string_view rest = post.body; !rest.empty();) {
        const auto size = protocol::prefixSize + flatbuffers::ReadScalar<std::uint32_t>(rest.data());
        std::vector<std::uint8_t> message(rest.begin(), rest.begin() + size);
        rest.remove_prefix(size);
        answer.body += respond(protocol::identifierOf(std::span(message).subspan(protocol::prefixSize)));
        messages.put(std::move(message));
    }
    batches.put(post);
    return answer;
}

std::string ScriptedService::respond(std::string_view identifier) {
    const std::lock_guard lock(mutex);
    if (const auto [first, last] = answers.equal_range(identifier); first != last)
        return answers.extract(first).mapped();
    if (identifier == protocol::Root<GetEventsMessage>::identifier)
        return record(GetEventsResponseT{});
    if (identifier == protocol::Root<GetStatusMessage>::identifier)
        return record(GetStatusResponseT{.accountStatus = status, .link = pollLink()});
    return record(TestResponseT{});
}

} // namespace corvane::test
