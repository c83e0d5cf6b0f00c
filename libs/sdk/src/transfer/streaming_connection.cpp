#include "transfer/streaming_connection.h"

#include "corvane/log.h"
#include "transfer/transfer_processor.h"

namespace corvane {

StreamingConnection::StreamingConnection(ApiManager& api, Transfer transfer, Callback done)
    : done(std::move(done)) {
    transfer->setListener(this);
    processor = TransferProcessor::create(api, std::move(transfer));
    processor->start();
}

void StreamingConnection::onTransferFinish(const Transfer& transfer) {
    LOG_DEBUG("[stconn][{}] Streaming connection finished", transfer->getTag());
    std::exchange(done, nullptr)(std::move(transfer->getChunks()), transfer->getError());
}

} // namespace corvane
