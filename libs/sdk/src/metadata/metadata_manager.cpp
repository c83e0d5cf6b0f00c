#include "metadata/metadata_manager.h"

#include "data/mutable_action_data.h"
#include "metadata/metadata_processor.h"

namespace corvane {
namespace {

constexpr std::size_t processorLimit = 10;

Transfer describeTransfer(const MutableActionData& action) {
    const bool isUpload = action.getType() == ActionType::UploadMetadata;
    auto transfer = std::make_shared<MutableTransferData>();
    transfer->setType(isUpload ? TransferDirection::Upload : TransferDirection::Download);
    transfer->setTag(action.getId());
    transfer->setFile(action.getName());
    transfer->setNodeHandle(isUpload ? action.getParentHandle() : action.getNodeHandle());
    transfer->setSize(action.getSize());
    transfer->setCrypto(static_cast<uint8_t>(action.getCrypto()));
    transfer->setKey(action.getLinkKey());
    transfer->setRequestText(action.getText());
    return transfer;
}

} // namespace

MetadataManager::MetadataManager(ApiManager& api) : api(api) {}

MetadataManager::~MetadataManager() = default;

void MetadataManager::processTransfer(MutableActionData& action, Callback done) {
    const Transfer transfer = describeTransfer(action);
    action.setTransfer(transfer);
    Lane& lane = lanes.at(toNumber(transfer->getType()));
    lane.waiting.push_back({transfer, std::move(done)});
    checkPendingTransfers(lane);
}

void MetadataManager::checkPendingTransfers(Lane& lane) {
    if (lane.waiting.empty() || lane.running.size() == processorLimit)
        return;
    const Job job = std::move(lane.waiting.front());
    lane.waiting.pop_front();

    const auto place = lane.running.emplace(lane.running.end());
    *place = std::make_unique<MetadataProcessor>(api, job.transfer, [this, &lane, place, job] {
        lane.running.erase(place);
        job.done(job.transfer);
        checkPendingTransfers(lane);
    });
    (*place)->start();
}

} // namespace corvane
