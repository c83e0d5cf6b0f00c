#include "request/shared_drive_requests.h"

#include "action/link_text.h"
#include "cloud/cloud.h"
#include "cloud/encrypted_node_data.h"
#include "corvane/deployment.h"
#include "data/mutable_account_data.h"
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

ShareFilesystemRequest::ShareFilesystemRequest(const Action& action, Bytes driveKey, uint64_t clientId)
    : ServiceRequest(action, {.node = action->getNodeHandle(),
                              .account = action->getAccountHandle(),
                              .delete_ = action->getNumber() != 0,
                              .accessLevel = static_cast<uint8_t>(action->getNumber3()),
                              .nodekey = std::move(driveKey),
                              .clientId = clientId}) {}

SharedDriveInfoRequest::SharedDriveInfoRequest(const Action& action)
    : ServiceRequest(action, {.node = action->getNodeHandle()}) {}

void SharedDriveInfoRequest::apply(ApiManager& api, const Response& response) {
    const Bytes key = api.getCloud().getFilesystemNodeKey(filesystemStartedBy(action->getNodeHandle()));
    const auto permissions = std::make_shared<std::vector<std::shared_ptr<PermissionInfoData>>>();
    for (flatbuffers::uoffset_t i = 0; i < flatbuffers::VectorLength(response.accesses()); ++i) {
        const DriveAccessMessage& access = *response.accesses()->Get(i);
        const LinkText link{LinkForm::Drive, toBytes(access.pubhandle()), key};
        const auto entry = std::make_shared<MutablePermissionInfoData>();
        entry->setHandle(access.account());
        entry->setName(access.account() ? toText(access.name()) : link.toText(api.getDeployment().webUrl));
        entry->setAccessLevel(AccessLevel{access.accessLevel()});
        entry->setCreationTime(access.ctime());
        permissions->push_back(entry);
    }
    action->setPermissions(permissions);
    notifyFinished();
}

GetMeetingAccessRequest::GetMeetingAccessRequest(const Action& action)
    : ServiceRequest(action, {.drive = action->getNodeHandle()}) {}

void GetMeetingAccessRequest::read(const Response& response) {
    action->setText(toText(response.room()));
    action->setSession(toText(response.jwt()));
}

} // namespace corvane
