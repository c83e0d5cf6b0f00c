#include "transfer/upload_read_ahead.h"

#include "crypto/integrity.h"
#include "data/mutable_transfer_data.h"
#include "transfer/sending_slots.h"
#include "transfer/upload_preparation.h"

#include <algorithm>

namespace corvane {
namespace {

/// Those ahead, and room for those that have left the queue and are about to start.
constexpr std::size_t mostPreparations = UploadReadAhead::distance * 3 / 2;

/// Files of a chunk each may be large: this bounds the memory that their contents take.
constexpr uint64_t mostHeldBytes = 16 * integrity::blockSize;

} // namespace

UploadReadAhead::UploadReadAhead(ApiManager& api)
    : api(api), slots(std::make_shared<SendingSlots>(sendingAtOnce)) {}

UploadReadAhead::~UploadReadAhead() {
    clear();
}

void UploadReadAhead::read(const Transfer& transfer) {
    if (integrity::blockCount(transfer->getSize()) != 1 ||
        std::ranges::count(preparations, transfer, &UploadPreparation::getTransfer) != 0)
        return;
    if (preparations.size() == mostPreparations)
        drop(preparations.begin());
    if (heldBytes + transfer->getSize() > mostHeldBytes)
        return;
    heldBytes += transfer->getSize();
    preparations.emplace_back(std::make_shared<UploadPreparation>(api, transfer, slots))->start();
}

std::shared_ptr<UploadPreparation> UploadReadAhead::take(const Transfer& transfer) {
    const auto found = std::ranges::find(preparations, transfer, &UploadPreparation::getTransfer);
    if (found == preparations.end())
        return nullptr;
    auto preparation = *found;
    drop(found);
    return preparation;
}

void UploadReadAhead::drop(std::deque<std::shared_ptr<UploadPreparation>>::iterator preparation) {
    heldBytes -= (*preparation)->getTransfer()->getSize();
    preparations.erase(preparation);
}

void UploadReadAhead::forget(int32_t actionId) {
    std::erase_if(preparations, [&](const std::shared_ptr<UploadPreparation>& preparation) {
        const bool isOfAction = preparation->getTransfer()->getTag() == actionId;
        if (isOfAction)
            heldBytes -= preparation->getTransfer()->getSize();
        return isOfAction;
    });
}

void UploadReadAhead::clear() {
    // Those that wait for a slot would otherwise take it while the others go.
    slots->clear();
    preparations.clear();
    heldBytes = 0;
}

} // namespace corvane
