#include "transfer/upload_read_ahead.h"

#include "transfer/upload_preparation.h"

#include <algorithm>

namespace corvane {
namespace {

/// Those ahead, and room for those that have left the queue and are about to start.
constexpr std::size_t mostPreparations = UploadReadAhead::distance * 3 / 2;

} // namespace

void UploadReadAhead::read(const Transfer& transfer) {
    if (integrity::blockCount(transfer->getSize()) != 1 ||
        std::ranges::count(preparations, transfer, &UploadPreparation::getTransfer) != 0)
        return;
    if (preparations.size() == mostPreparations)
        preparations.pop_front();
    preparations.emplace_back(std::make_shared<UploadPreparation>(api, transfer))->start();
}

std::shared_ptr<UploadPreparation> UploadReadAhead::take(const Transfer& transfer) {
    const auto found = std::ranges::find(preparations, transfer, &UploadPreparation::getTransfer);
    if (found == preparations.end())
        return nullptr;
    auto preparation = std::move(*found);
    preparations.erase(found);
    return preparation;
}

} // namespace corvane
