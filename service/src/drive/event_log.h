#pragma once

#include "core/context.h"
#include "drive/drive.h"

namespace corvane::service {

/// Creates the log's table and adds GetEvents, GetStatus and the long poll.
void installEventLog(Context& context);

/// Advances by one with each event of the account, and is never 0.
std::uint64_t statusOf(Database& database, Handle account);

/// The address that answers "1" as soon as the caller's account has moved on from `status`.
std::string pollLink(const Context& context, std::uint64_t status);

/// Tells accounts of a change, by the response that its command gave.
template <class ResponseObject>
void publish(Call& call, const std::vector<Handle>& accounts, const ResponseObject& response) {
    flatbuffers::FlatBufferBuilder builder;
    const ByteView record =
        protocol::finishRecord(builder, ResponseObject::TableType::Pack(builder, &response));
    for (const Handle account : accounts)
        publishEvent(call, account, record);
}

} // namespace corvane::service
