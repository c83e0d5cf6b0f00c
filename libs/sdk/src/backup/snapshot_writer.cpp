#include "backup/snapshot_writer.h"

#include "cloud/cloud.h"
#include "cloud/encrypted_node_data.h"
#include "request/node_requests.h"

#include <fmt/chrono.h>

namespace corvane {
namespace {

/// The extra number by which the service knows a cancelled snapshot.
constexpr int32_t cancelledMark = 1;

std::string makeName(const NodeData& backup, std::time_t startTime) {
    return fmt::format("{} - {:%Y_%m_%d %H_%M_%S}", backup.getName(), fmt::localtime(startTime));
}

} // namespace

void SnapshotWriter::create(const NodeData& backup, int64_t startTime, Callback done) {
    pending = std::move(done);
    auto snapshot = std::make_shared<MutableNodeData>();
    snapshot->setType(NodeType::Snapshot);
    snapshot->setName(makeName(backup, startTime));
    snapshot->setCronExpression(backup.getCronExpression());
    snapshot->setLocalPath(backup.getLocalPath());
    snapshot->setParentHandle(backup.getHandle());
    snapshot->setStartTime(startTime);
    snapshot->setStatus(Error::Incomplete);
    api.getCloud().encryptNodeList(
        std::make_shared<NodeList>(1, snapshot),
        std::bind_front(&SnapshotWriter::sendNew, shared_from_this(), backup.getHandle()));
}

void SnapshotWriter::sendNew(Handle backup, EncryptedNodeListPtr nodes) {
    if (isCancelled())
        return;
    if (!nodes)
        return complete(Error::Cryptographic);
    const auto request = std::make_shared<MutableActionData>(ActionType::AddNodes);
    request->setParentHandle(backup);
    api.sendRequest(std::make_shared<AddNodesRequest>(request, nodes, api.getInstanceId()),
                    std::bind_front(&SnapshotWriter::takeNew, shared_from_this(), request));
}

void SnapshotWriter::takeNew(const Action& request) {
    node = request->getNode();
    if (node && isCancelled())
        write();
    complete(request->getError());
}

void SnapshotWriter::countFile(uint64_t fileSize) {
    ++fileCount;
    size += fileSize;
}

void SnapshotWriter::countFailure(Error error) {
    ++failureCount;
    outcome = error.is(Error::QuotaExceeded) ? Error::QuotaExceeded : Error::InputOutput;
}

void SnapshotWriter::close(int64_t time, Callback done) {
    pending = std::move(done);
    finishTime = time;
    write();
}

void SnapshotWriter::cancel(int64_t time) {
    pending = nullptr;
    outcome = Error::Cancelled;
    finishTime = time;
    if (node)
        write();
}

void SnapshotWriter::write() {
    auto changed = std::make_shared<MutableNodeData>(*node);
    changed->setFolderCount(folderCount);
    changed->setFileCount(fileCount);
    changed->setTransferErrorCount(failureCount);
    changed->setSize(size);
    changed->setFinishTime(finishTime);
    changed->setStatus(static_cast<uint8_t>(outcome.getCode()));
    api.getCloud().encryptNode(
        changed, std::bind_front(&SnapshotWriter::sendAttributes, shared_from_this(), isCancelled()));
}

void SnapshotWriter::sendAttributes(bool cancels, EncryptedNodePtr encrypted) {
    if (isCancelled() && !cancels)
        return;
    if (!encrypted)
        return complete(Error::Cryptographic);
    const auto request = std::make_shared<MutableActionData>(ActionType::RenameNode);
    request->setNodeHandle(node->getHandle());
    request->setAttributes(encrypted->getEncryptedAttributes());
    request->setNumber(cancels ? cancelledMark : 0);
    api.sendRequest(std::make_shared<RenameNodeRequest>(request, api.getInstanceId()),
                    std::bind_front(&SnapshotWriter::takeWritten, shared_from_this(), request));
}

void SnapshotWriter::takeWritten(const Action& request) {
    if (request->getError().isFailure())
        return complete(request->getError());
    node = request->getNode();
    complete(outcome);
}

void SnapshotWriter::complete(Error error) {
    if (pending)
        std::exchange(pending, nullptr)(error);
}

} // namespace corvane
