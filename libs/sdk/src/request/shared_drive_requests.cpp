#include "request/shared_drive_requests.h"

#include "cloud/cloud.h"
#include "cloud/encrypted_node_data.h"
#include "request/node_messages.h"

namespace corvane {

NewSharedDriveRequest::NewSharedDriveRequest(const Action& action, const EncryptedNodePtr& drive,
                                             uint64_t clientId)
    : NodeChangeRequest(action) {
    Message message;
    message.clientId = clientId;
    message.driveKey = action->getPrivateKey().value_or(Bytes{});
    message.node = buildNodeMessage(*drive);
    setMessage(message);
}

void NewSharedDriveRequest::apply(ApiManager& api, const Response& response) {
    if (!response.filesystem() || !response.node())
        return report(api, nullptr);
    auto filesystems =
        std::make_shared<std::vector<FilesystemPtr>>(1, parseFilesystemMessage(*response.filesystem()));
    api.getCloud().addFilesystems(std::move(filesystems),
                                  step(&NewSharedDriveRequest::storeDrive, std::ref(api)));
}

void NewSharedDriveRequest::storeDrive(ApiManager& api, bool) {
    EncryptedNodePtr drive = parseNodeMessage(*getResponse()->node());
    if (action)
        drive->setName(action->getName());
    api.getCloud().addNode(std::move(drive), step(&NewSharedDriveRequest::report, std::ref(api)), true);
}

void NewSharedDriveRequest::report(ApiManager& api, MutableNodePtr drive) {
    if (!drive)
        return giveUp("Error adding shared drive");
    announce(api, makeNodeEvent(EventType::NodesAdded, 0, std::move(drive)));
}

} // namespace corvane
