#include "request/account/commands_log_request.h"

#include "cloud/cloud.h"
#include "data/mutable_node_data.h"
#include "request/account/records.h"
#include "request/node_messages.h"

#include <cstring>

namespace corvane {

void GetCommandsLogRequest::read(const Response& response) {
    for (ByteView log = toView(response.log()); log.size() > protocol::prefixSize;) {
        uint32_t length = 0;
        std::memcpy(&length, log.data(), protocol::prefixSize);
        length = flatbuffers::EndianScalar(length);
        log = log.subspan(protocol::prefixSize);
        if (length > log.size())
            return LOG_ERROR("Corrupt command log");
        readEntry(log.first(length));
        log = log.subspan(length);
    }
}

void GetCommandsLogRequest::readEntry(ByteView item) {
    if (protocol::identifierOf(item) != protocol::Root<CommandLogMessage>::identifier)
        return LOG_ERROR("Error CommandLogMessageBufferHasIdentifier");
    const Bytes aligned(item.begin(), item.end());
    const auto* message = protocol::readRecord<CommandLogMessage>(aligned);
    if (!message)
        return LOG_ERROR("Error verifying command log message");

    const auto record = std::make_shared<MutableCommandLogData>();
    record->setCommandId(toShownText(message->commandId()));
    record->setUserId(message->user());
    record->setHandle(message->handle());
    record->setParent(message->parent());
    record->setCreationTime(message->ctime());
    record->setIp(toShownText(message->ip()));
    record->setUserAgent(toShownText(message->userAgent()));
    entries.push_back({record, message->node() ? parseNodeMessage(*message->node()) : nullptr});
    if (message->filesystem())
        filesystems->push_back(parseFilesystemMessage(*message->filesystem()));
}

void GetCommandsLogRequest::apply(ApiManager& api, const Response&) {
    if (entries.empty())
        return notifyFinished();
    Cloud& cloud = api.getCloud();
    cloud.addFilesystems(filesystems, step(&GetCommandsLogRequest::decryptNodes, std::ref(cloud)));
}

void GetCommandsLogRequest::decryptNodes(Cloud& cloud, bool) {
    // This loop holds one count of its own, since a node may be decrypted at once.
    pending = 1;
    for (const Entry& entry : entries) {
        if (entry.node) {
            ++pending;
            cloud.decryptNode(entry.node, nullptr, step(&GetCommandsLogRequest::attachNode, entry.record));
        }
    }
    countDown();
}

void GetCommandsLogRequest::attachNode(const std::shared_ptr<MutableCommandLogData>& record,
                                       MutableNodePtr node) {
    record->setDetails(std::move(node));
    countDown();
}

void GetCommandsLogRequest::countDown() {
    if (--pending != 0)
        return;
    const auto page = listOrEmpty(SharedList<CommandLogData>{});
    for (const Entry& entry : entries)
        page->push_back(entry.record);
    action->setCommandsLog(page);
    notifyFinished();
}

} // namespace corvane
