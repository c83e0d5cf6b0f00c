#include "transfer/download_transfer_processor.h"

#include "crypto/crypto_manager.h"
#include "data/mutable_node_data.h"
#include "filesystem/filesystem_module.h"
#include "request/storage_requests.h"

namespace corvane {

void DownloadTransferProcessor::begin() {
    // In a task of its own, since it may fail at once.
    if (transfer->getRequestText())
        api.getMainLoop().post(step(&DownloadTransferProcessor::startChunks));
    else
        requestUrl();
}

void DownloadTransferProcessor::requestUrl() {
    const Action request = makeAction(ActionType::Download);
    request->setNodeHandle(transfer->getNodeHandle());
    request->setSession(transfer->getSession());
    if (const Action& owner = transfer->getActionData();
        owner && NodeType{owner->getNumber()} == NodeType::File) {
        request->setNumber(owner->getNumber());
        request->setPublicKey(owner->getPublicKey());
    }
    api.sendRequest(std::make_shared<DownloadRequest>(request),
                    step(&DownloadTransferProcessor::takeUrl, request));
}

void DownloadTransferProcessor::takeUrl(const Action& request) {
    MutableNodeData node;
    node.setType(NodeType::File);
    node.setKey(transfer->getKey());
    const CryptoScheme* scheme = api.getCryptoManager().getScheme(request->getCrypto());
    if (!scheme || !request->getAttributes() || !scheme->decryptAttributes(*request->getAttributes(), node)) {
        LOG_ERROR("Error decrypting attributes");
        return finish(Error::Cryptographic);
    }
    if (transfer->getEndPosition() == 0 || transfer->getEndPosition() == transfer->getSize())
        transfer->setEndPosition(request->getSize());
    transfer->setSize(request->getSize());
    transfer->setCrypto(static_cast<uint8_t>(request->getCrypto()));
    transfer->setFileHash(node.getFullHash());
    transfer->setRequestText(request->getText());
    transfer->getListener()->onTransferProgress(transfer);
    if (!hasEnded())
        startChunks();
}

void DownloadTransferProcessor::startChunks() {
    const CryptoScheme* scheme = api.getCryptoManager().getScheme(transfer->getCrypto());
    if (!scheme || !transfer->getKey() || !scheme->canCipherData(*transfer->getKey()))
        return finish(Error::Cryptographic);
    nextOffset = transfer->getStartPosition();
    if (nextOffset > transfer->getEndPosition() || transfer->getEndPosition() > transfer->getSize())
        return finish(Error::RangeNotSatisfiable);

    sink = std::make_shared<DownloadSink>(*transfer, *scheme, api.getFilesystem().getDisk());
    if (nextOffset < transfer->getEndPosition())
        return advance();
    heldChunks = 1;
    store({nextOffset, nextOffset}, {});
}

void DownloadTransferProcessor::advance() {
    const uint64_t end = transfer->getEndPosition();
    for (; sink && nextOffset < end && hasIdleSlot() && hasRoomFor(heldChunks); ++heldChunks) {
        const Chunk chunk = Chunk::startingAt(nextOffset, end);
        nextOffset = chunk.end;
        exchange(chunk);
    }
}

void DownloadTransferProcessor::onChunkAnswered(Chunk chunk, HttpRequest& request) {
    // No other limit ends a chunk's exchange without an answer.
    if (request.status == HttpStatus::noResponse) {
        LOG_ERROR("[trproc] Chunk {}-{} was cut off each time it was sent", chunk.offset, chunk.end);
        return finish(Error::Incomplete);
    }
    if (request.status != HttpStatus::ok || request.buffer.available() != chunk.size()) {
        LOG_ERROR("[trproc] Chunk {}-{} was answered with status {} and {} bytes", chunk.offset, chunk.end,
                  request.status, request.buffer.available());
        return finish(Error::InputOutput);
    }
    store(chunk, request.buffer.take());
    advance();
    addProgress(chunk.size());
}

void DownloadTransferProcessor::store(Chunk chunk, Bytes bytes) {
    ++storingChunks;
    // Not a `step`: an attempt that has ended still counts its workers.
    api.getFilesystem().runInParallel(
        [sink = sink, chunk, bytes = std::move(bytes)]() mutable {
            return sink->store(chunk, std::move(bytes));
        },
        [weak = weak_from_this(), chunk](DownloadSink::Outcome outcome) {
            if (const auto self = weak.lock())
                static_cast<DownloadTransferProcessor&>(*self).onStored(chunk, std::move(outcome));
        });
}

void DownloadTransferProcessor::onStored(Chunk chunk, DownloadSink::Outcome outcome) {
    --storingChunks;
    if (hasEnded())
        return discardOnceIdle();
    if (outcome.openFailed) {
        LOG_ERROR("Unable to open file {}", transfer->getFileString());
        return failFile(outcome.error);
    }
    if (outcome.error.isFailure())
        return finish(outcome.error);

    if (outcome.plain.empty()) {
        confirmedBytes += chunk.size();
        --heldChunks;
    } else {
        pendingChunks.emplace(chunk.offset, std::move(outcome.plain));
        deliverInOrder();
    }
    if (hasEnded())
        return;
    if (transfer->getStartPosition() + confirmedBytes < transfer->getEndPosition())
        return advance();
    sink.reset();
    finish();
}

void DownloadTransferProcessor::deliverInOrder() {
    while (!hasEnded()) {
        auto next = pendingChunks.extract(transfer->getStartPosition() + confirmedBytes);
        if (!next)
            return;
        confirmedBytes += next.mapped().size();
        --heldChunks;
        transfer->getListener()->onTransferData(transfer, std::move(next.mapped()));
    }
}

void DownloadTransferProcessor::release(std::function<void()> done) {
    if (!sink || !transfer->getFile())
        return done();
    released = std::move(done);
    discardOnceIdle();
}

void DownloadTransferProcessor::discardOnceIdle() {
    if (storingChunks != 0 || !released)
        return;
    api.getFilesystem().runInParallel(
        [sink = std::move(sink)] {
            sink->discard();
            return true;
        },
        [done = std::exchange(released, {})](bool) { done(); });
}

} // namespace corvane
