#pragma once

#include "cloud/cloud_types.h"
#include "protocol/command_log.h"
#include "request/service_request.h"

namespace corvane {

class MutableCommandLogData;

/// Reads one page of the account's log, and decrypts the nodes that it names. A damaged entry is left out.
class GetCommandsLogRequest final : public ServiceRequest<GetCommandsLogMessage, GetCommandsLogResponse> {
public:
    explicit GetCommandsLogRequest(const Action& action)
        : ServiceRequest(action, {.page = static_cast<uint16_t>(action->getNumber())}) {}

private:
    struct Entry {
        std::shared_ptr<MutableCommandLogData> record;
        EncryptedNodePtr node; ///< Null if the entry names none.
    };

    void read(const Response& response) override;
    void readEntry(ByteView item);

    void apply(ApiManager& api, const Response&) override;
    void decryptNodes(Cloud& cloud, bool);
    void attachNode(const std::shared_ptr<MutableCommandLogData>& record, MutableNodePtr node);
    void countDown();

    std::vector<Entry> entries;
    const FilesystemListPtr filesystems = listOrEmpty(FilesystemListPtr{});
    std::size_t pending = 0;
};

} // namespace corvane
