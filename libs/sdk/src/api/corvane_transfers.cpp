#include "api/corvane_slots.h"

namespace corvane {
namespace {

/// A length too great to add reaches to the greatest offset.
uint64_t endOf(uint64_t offset, uint64_t length) {
    return offset + std::min(length, UINT64_MAX - offset);
}

} // namespace

void Corvane::upload(const std::string& localPath, Handle parent, ActionListener* listener) {
    send(ActionType::Upload, listener, {.parent = parent, .name = localPath});
}

void Corvane::uploadWithName(const std::string& localPath, Handle parent, const std::string& fileName,
                             ActionListener* listener) {
    send(ActionType::Upload, listener, {.parent = parent, .name = localPath, .fileName = fileName});
}

void Corvane::download(Handle node, const std::string& localPath, ActionListener* listener) {
    sendAfterTreeLoad(ActionType::Download, listener, {.node = node, .name = localPath});
}

void Corvane::downloadWithName(Handle node, const std::string& localPath, const std::string& fileName,
                               ActionListener* listener) {
    send(ActionType::Download, listener, {.node = node, .name = localPath, .fileName = fileName});
}

void Corvane::downloadLink(const std::string& link, const std::string& localPath, ActionListener* listener) {
    send(ActionType::Download, listener, {.name = localPath, .link = link});
}

void Corvane::downloadLinkAs(const std::string& link, const std::string& localPath,
                             const std::string& fileName, ActionListener* listener) {
    send(ActionType::Download, listener, {.name = localPath, .link = link, .fileName = fileName});
}

void Corvane::downloadZip(Handle node, const std::string& localPath, ActionListener* listener) {
    sendAfterTreeLoad(ActionType::DownloadZip, listener, {.node = node, .name = localPath});
}

void Corvane::downloadZipWithName(Handle node, const std::string& localPath, const std::string& fileName,
                                  ActionListener* listener) {
    sendAfterTreeLoad(ActionType::DownloadZip, listener,
                      {.node = node, .name = localPath, .fileName = fileName});
}

void Corvane::readStream(Handle node, uint64_t offset, uint64_t length, ActionListener* listener) {
    send(ActionType::Stream, listener, {.node = node, .startOffset = offset, .value = endOf(offset, length)});
}

void Corvane::readLinkStream(const std::string& link, uint64_t offset, uint64_t length,
                             ActionListener* listener) {
    send(ActionType::Stream, listener, {.link = link, .startOffset = offset, .value = endOf(offset, length)});
}

void Corvane::uploadMetadata(const std::string& localPath, Handle node, int32_t kind,
                             ActionListener* listener) {
    send(ActionType::UploadMetadata, listener, {.node = node, .name = localPath, .number = kind});
}

void Corvane::downloadMetadata(Handle node, int32_t kind, const std::string& localPath,
                               ActionListener* listener) {
    send(ActionType::DownloadMetadata, listener, {.node = node, .name = localPath, .number = kind});
}

void Corvane::downloadMetadataByText(const std::string& access, int32_t kind, const std::string& localPath,
                                     ActionListener* listener) {
    send(ActionType::DownloadMetadata, listener, {.text = access, .name = localPath, .number = kind});
}

void Corvane::getTransfers(ActionListener* listener) {
    send(ActionType::GetTransfers, listener, {.number = TransferSelection::All, .number3 = bothDirections});
}

void Corvane::getTransfersWithFilter(TransferDirection direction, TransferSelection selection,
                                     ActionListener* listener) {
    send(ActionType::GetTransfers, listener, {.number = selection, .number3 = direction});
}

void Corvane::getTransfersOfDirection(TransferDirection direction, ActionListener* listener) {
    send(ActionType::GetTransfers, listener, {.number = TransferSelection::All, .number3 = direction});
}

void Corvane::getUnfinishedTransfersOfDirection(TransferDirection direction, ActionListener* listener) {
    send(ActionType::GetTransfers, listener, {.number = TransferSelection::Unfinished, .number3 = direction});
}

void Corvane::cancelTransfer(int32_t tag, ActionListener* listener) {
    send(ActionType::CancelTransfers, listener, {.number = tag, .number3 = bothDirections});
}

void Corvane::cancelTransfers(ActionListener* listener) {
    send(ActionType::CancelTransfers, listener, {.number3 = bothDirections});
}

void Corvane::cancelTransfersOfType(TransferDirection direction, ActionListener* listener) {
    send(ActionType::CancelTransfers, listener, {.number3 = direction});
}

void Corvane::clearFinishedTransfer(int32_t tag, ActionListener* listener) {
    send(ActionType::ClearFinishedTransfers, listener, {.number = tag, .number3 = bothDirections});
}

void Corvane::clearFinishedTransfers(ActionListener* listener) {
    send(ActionType::ClearFinishedTransfers, listener, {.number3 = bothDirections});
}

void Corvane::clearFinishedTransfersOfType(TransferDirection direction, ActionListener* listener) {
    send(ActionType::ClearFinishedTransfers, listener, {.number3 = direction});
}

void Corvane::setUploadSpeedLimit(int32_t limit, ActionListener* listener) {
    send(ActionType::SetTransferSpeedLimit, listener, {.number = limit, .value = TransferDirection::Upload});
}

void Corvane::setDownloadSpeedLimit(int32_t limit, ActionListener* listener) {
    send(ActionType::SetTransferSpeedLimit, listener,
         {.number = limit, .value = TransferDirection::Download});
}

void Corvane::getUploadSpeedLimit(ActionListener* listener) {
    send(ActionType::GetTransferSpeedLimit, listener, {.value = TransferDirection::Upload});
}

void Corvane::getDownloadSpeedLimit(ActionListener* listener) {
    send(ActionType::GetTransferSpeedLimit, listener, {.value = TransferDirection::Download});
}

} // namespace corvane
