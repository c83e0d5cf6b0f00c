#include "accounts/command_log.h"

#include "accounts/accounts.h"
#include "protocol/command_log.h"

namespace corvane::service {
namespace {

constexpr int entriesPerPage = 50;

void readLog(Call& call, const GetCommandsLogMessage& message, GetCommandsLogResponseT& response) {
    const int earlierPages = std::max(message.page() - 1, 0);
    std::string log;
    for (auto row = call.database.query("SELECT record FROM commandLog WHERE account = ? ORDER BY id DESC "
                                        "LIMIT ? OFFSET ?",
                                        call.caller.account, entriesPerPage, earlierPages * entriesPerPage);
         row.next();)
        protocol::appendRecord(log, row.get<ByteView>(0));
    response.log.assign(log.begin(), log.end());
}

} // namespace

void logCommand(Call& call, Handle account, CommandLogMessageT entry) {
    entry.commandId = call.identifier;
    entry.user = call.caller.user;
    entry.ctime = static_cast<std::uint32_t>(call.now);
    entry.ip = call.caller.ip;
    entry.userAgent = call.caller.userAgent;
    flatbuffers::FlatBufferBuilder builder;
    call.database.run("INSERT INTO commandLog (account, record) VALUES (?, ?)", account,
                      protocol::finishRecord(builder, CommandLogMessage::Pack(builder, &entry)));
}

void addLogCommands(Commands& commands) {
    commands.add(Access::Member, readLog);
}

} // namespace corvane::service
