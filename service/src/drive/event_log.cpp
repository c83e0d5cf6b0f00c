#include "drive/event_log.h"

#include "accounts/accounts.h"
#include "drive/listing.h"
#include "protocol/events.h"

#include <fmt/format.h>

#include <thread>

namespace corvane::service {
namespace {

constexpr const char* schema = R"(
    CREATE TABLE IF NOT EXISTS events (
        account INTEGER NOT NULL REFERENCES accounts (handle) ON DELETE CASCADE, status INTEGER NOT NULL,
        record BLOB NOT NULL, PRIMARY KEY (account, status));
)";

constexpr std::uint64_t firstStatus = 1;
/// A client that is further behind gets the complete state.
constexpr std::uint64_t eventsKept = 10'000;
/// Clients give a poll up after 40 seconds.
constexpr std::chrono::seconds pollTime{30};
/// Changes come in runs. One answer serves for all within this time, where each would cost a poll of its own.
constexpr std::chrono::milliseconds gatheringTime{25};
constexpr std::string_view pollEndpoint = "events";

flatbuffers::Offset<GetEventsResponse> getEvents(Call& call, const GetEventsMessage& message,
                                                 flatbuffers::FlatBufferBuilder& builder) {
    const std::uint64_t known = message.accountStatus();
    const std::uint64_t status = statusOf(call.database, call.caller.account);
    if (call.context.switches.takeFullReload() || known < firstStatus || known > status ||
        status - known > eventsKept) {
        const auto [filesystems, nodes] = buildFirstLoad(call, builder);
        return CreateGetEventsResponse(builder, 0, 0, status, true, filesystems, nodes);
    }

    std::string stream;
    for (Rows row =
             call.database.query("SELECT record FROM events WHERE account = ? AND status > ? ORDER BY status",
                                 call.caller.account, known);
         row.next();)
        protocol::appendRecord(stream, row.get<ByteView>(0));
    const ByteView events = bytesOf(stream);
    return CreateGetEventsResponse(builder, 0, builder.CreateVector(events.data(), events.size()), status);
}

void getStatus(Call& call, const GetStatusMessage&, GetStatusResponseT& response) {
    response.accountStatus = statusOf(call.database, call.caller.account);
    response.link = pollLink(call.context, response.accountStatus);
}

Reply poll(Context& context, const Post& post) {
    std::optional<Caller> caller;
    const bool behindOrEnded = context.waitUntil(pollTime, [&](Database& database) {
        caller = findSession(database, post.session);
        return !caller || std::to_string(statusOf(database, caller->account)) != post.path;
    });
    if (behindOrEnded && !caller)
        return {Status::Forbidden, {}};
    if (behindOrEnded)
        std::this_thread::sleep_for(gatheringTime);
    return {Status::Ok, behindOrEnded ? "1" : "0"};
}

} // namespace

void installEventLog(Context& context) {
    context.transact([](Database& database) { database.execute(schema); });
    context.commands.add(Access::Member, getEvents);
    context.commands.add(Access::Member, getStatus);
    context.endpoints.emplace(pollEndpoint, [&context](Post& post) { return poll(context, post); });
}

std::uint64_t statusOf(Database& database, Handle account) {
    return database
        .value<std::uint64_t>("SELECT status FROM events WHERE account = ? ORDER BY status DESC", account)
        .value_or(firstStatus);
}

std::string pollLink(const Context& context, std::uint64_t status) {
    return fmt::format("{}/{}/{}", context.url, pollEndpoint, status);
}

void publishEvent(Call& call, Handle account, ByteView record) {
    const std::uint64_t status = statusOf(call.database, account) + 1;
    call.database.run("INSERT INTO events VALUES (?, ?, ?)", account, status, record);
    if (status > eventsKept)
        call.database.run("DELETE FROM events WHERE account = ? AND status <= ?", account,
                          status - eventsKept);
}

} // namespace corvane::service
